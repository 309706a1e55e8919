// The description dialog's explanatory text as an ordered list of runs, each
// with the look set just before it and where it goes; plain data, drawn by
// the desktop dialog and exported for the web page.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace appearance {

enum class RunColour { Black, Red, Blue };

struct RunLook {
    RunColour colour = RunColour::Black;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

enum class RunPlacement {
    AtCaret,       // continues the current paragraph
    NewParagraph,  // appended as a new paragraph at the end
    StyleOnly,     // no text: only the look changes, for what follows
};

struct DescriptionRun {
    RunPlacement placement;
    std::optional<RunLook> look;  // empty: the look stays as it is
    std::string text;             // UTF-8
};

const std::vector<DescriptionRun>& DescriptionRuns();

}  // namespace appearance
