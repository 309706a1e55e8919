// Writes the help dialogs' texts as JSON for the web page, from the same
// source the desktop dialogs use (appearance/), so the page cannot drift
// from them.
// Usage: export_help_texts OUTPUT.json
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "appearance/description_text.h"
#include "appearance/help_texts.h"
#include "tools/page_data/json_text.h"

namespace {

using page_data::Quoted;

// These names are part of the JSON format. The switch covers the three placements; another value
// would come out as an empty name.
std::string_view PlacementName(appearance::RunPlacement placement) {
    switch (placement) {
        case appearance::RunPlacement::AtCaret: return "caret";
        case appearance::RunPlacement::NewParagraph: return "paragraph";
        case appearance::RunPlacement::StyleOnly: return "style";
    }
    return {};
}

// The only colours the description uses.
std::string_view ColourName(appearance::RunColour colour) {
    switch (colour) {
        case appearance::RunColour::Red: return "#ff0000";
        case appearance::RunColour::Blue: return "#0000ff";
        // Black shares the return below with a value outside the enum, so an unknown colour is
        // written as black.
        case appearance::RunColour::Black: break;
    }
    return "#000000";
}

// A run without a look becomes a bare JSON null. Otherwise the colour is a quoted string and the
// flags are unquoted true or false, as in {"colour": "#ff0000", "bold": true, ...}.
std::string Look(const std::optional<appearance::RunLook>& look) {
    if (!look) return "null";
    auto flag = [](bool on) { return on ? "true" : "false"; };
    return std::string("{\"colour\": ") + Quoted(ColourName(look->colour)) + ", \"bold\": " + flag(look->bold) +
           ", \"italic\": " + flag(look->italic) + ", \"underline\": " + flag(look->underline) + "}";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.json\n", argv[0]);
        return 2;
    }
    // Binary mode keeps "\n" as one byte on Windows too. A failed open is not reported here: the
    // stream stays in its failed state, later writes do nothing, and the check at the end catches
    // it.
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << "{\n";
    const std::pair<std::string_view, std::string_view> texts[] = {
        {"seriesHeading", appearance::kSeriesHeading},
        {"seriesSubtitle", appearance::kSeriesSubtitle},
        {"programName", appearance::kProgramName},
        {"freeware", appearance::kFreeware},
        {"creditLine", appearance::kCreditLine},
        {"webAddressHint", appearance::kWebAddressHint},
        {"authorWebAddress", appearance::kAuthorWebAddress},
        {"freewareNotice", appearance::kFreewareNotice},
    };
    // Each pair can end in a comma because "descriptionRuns" follows them.
    for (const auto& [key, text] : texts) out << "    " << Quoted(key) << ": " << Quoted(text) << ",\n";
    out << "    \"descriptionRuns\": [";
    // The separator goes before each run but the first, as JSON allows no comma after the last
    // element.
    bool first = true;
    for (const appearance::DescriptionRun& run : appearance::DescriptionRuns()) {
        out << (first ? "\n" : ",\n") << "        {\"placement\": " << Quoted(PlacementName(run.placement))
            << ", \"look\": " << Look(run.look) << ", \"text\": " << Quoted(run.text) << "}";
        first = false;
    }
    out << "\n    ]\n}\n";
    // Closing flushes the buffer, so it has to come before the check for a failure in that last
    // write to be seen.
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
