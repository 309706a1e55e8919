// The description dialog's explanatory text (appearance/description_text.h)
// in Qt's terms: an ordered list of runs, each
// with the style set just before it and where it goes.
#pragma once

#include <QFlags>
#include <QString>

#include <optional>
#include <vector>

namespace kolidar {

enum class FontStyle { Bold = 0x1, Italic = 0x2, Underline = 0x4 };
Q_DECLARE_FLAGS(FontStyles, FontStyle)

struct RunLook {
    Qt::GlobalColor colour;
    FontStyles styles;
};

enum class RunPlacement {
    AtCaret,       // continues the current paragraph
    NewParagraph,  // appended as a new paragraph at the end
    StyleOnly,     // no text: only the look changes, for what follows
};

struct DescriptionRun {
    RunPlacement placement;
    std::optional<RunLook> look;  // empty: the look stays as it is
    QString text;
};

std::vector<DescriptionRun> DescriptionRuns();

}  // namespace kolidar

Q_DECLARE_OPERATORS_FOR_FLAGS(kolidar::FontStyles)
