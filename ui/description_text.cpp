#include "ui/description_text.h"

#include "appearance/description_text.h"
#include "ui/translated_text.h"

namespace kolidar {

namespace {

Qt::GlobalColor ColourOf(appearance::RunColour colour) {
    switch (colour) {
        case appearance::RunColour::Red: return Qt::red;
        case appearance::RunColour::Blue: return Qt::blue;
        case appearance::RunColour::Black: break;
    }
    return Qt::black;
}

std::optional<RunLook> LookOf(const std::optional<appearance::RunLook>& look) {
    if (!look) return std::nullopt;
    FontStyles styles;
    styles.setFlag(FontStyle::Bold, look->bold);
    styles.setFlag(FontStyle::Italic, look->italic);
    styles.setFlag(FontStyle::Underline, look->underline);
    return RunLook{ColourOf(look->colour), styles};
}

RunPlacement PlacementOf(appearance::RunPlacement placement) {
    switch (placement) {
        case appearance::RunPlacement::NewParagraph: return RunPlacement::NewParagraph;
        case appearance::RunPlacement::StyleOnly: return RunPlacement::StyleOnly;
        case appearance::RunPlacement::AtCaret: break;
    }
    return RunPlacement::AtCaret;
}

std::vector<DescriptionRun> BuildRuns() {
    std::vector<DescriptionRun> runs;
    for (const appearance::DescriptionRun& run : appearance::DescriptionRuns()) {
        runs.push_back({PlacementOf(run.placement), LookOf(run.look), TranslatedText("Description", run.text)});
    }
    return runs;
}

}  // namespace

std::vector<DescriptionRun> DescriptionRuns() {
    // Built each time in the language of the moment; a dialog asks once.
    return BuildRuns();
}

}  // namespace kolidar
