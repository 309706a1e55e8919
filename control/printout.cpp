/*
 * Gathers the text of the printed measurements page from a model that it only reads.
 * MeasurementsPrintout fills a Printout in one pass, taking the slider lines from PrintedSetup and
 * the runs table from PrintedRuns. The wording goes through the translation lookup at the moment
 * of the call, so a printout keeps the language it was built in. The model's decimal separator is
 * handed to each part that formats numbers, so they agree across the page.
 */
#include "control/printout.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "appearance/language.h"
#include "appearance/measurements_texts.h"
#include "appearance/window_layout.h"
#include "control/measurement_words.h"
#include "numbers/number_text.h"
#include "sim/simulation.h"

namespace control {

namespace {

std::string Shown(std::string_view polish) { return appearance::Translated("Measurements", polish); }

// `text` with its first "%1" (and "%2") replaced, as the translations keep them.
std::string Filled(std::string text, const std::string& first, const std::string& second = {}) {
    // Each mark is replaced once, at its first occurrence, and a mark the text lacks is skipped.
    // With `second` left out, a "%2" in the text would be replaced by nothing.
    for (auto [mark, value] : {std::pair<std::string_view, const std::string&>{"%1", first}, {"%2", second}}) {
        const size_t at = text.find(mark);
        if (at != std::string::npos) text.replace(at, mark.size(), value);
    }
    return text;
}

// A heading over a slider, as the main window shows it.
std::string SliderHeading(std::string_view name) {
    for (const appearance::StaticTextSettings& label : appearance::kStaticTexts) {
        if (label.name == name) return appearance::Translated("MainWindow", label.caption);
    }
    // An unknown name gives an empty heading, not an error, so a renamed label would leave a setup
    // line starting with ": ".
    return {};
}

}  // namespace

std::vector<std::string> PrintedSetup(int speedPosition, int massPosition, int impactPosition,
                                      const std::string& separator) {
    // The values as the main window's labels show them ("v1 =", "m =",
    // "b ="), each after the heading over its slider.
    const std::string mass = numbers::FormatGeneral(sim::MassRatioFromPosition(massPosition), separator);
    const std::string impact = numbers::FormatGeneral(sim::ImpactFromPosition(impactPosition), separator);
    return {
        SliderHeading("opis1") + ": v1 = " + std::to_string(speedPosition),
        "m = m1/m2 = " + mass + " (m2 = 1)",
        SliderHeading("opis4") + ": b = " + impact + " " + Shown(appearance::kInBallRadii),
    };
}

PrintedSection PrintedRuns(const RunList& runs, const std::string& separator) {
    PrintedSection section;
    section.heading = Shown(appearance::kRunsBox);
    // The prediction's columns only where a run printed was predicted.
    const bool predictions = runs.HasPredictions();
    // The header and every row take the same flag, so that their columns line up.
    section.table.header = RunList::Header(predictions);
    const std::vector<FinishedRun>& all = runs.runs();
    const size_t shown = std::min(all.size(), static_cast<size_t>(kPrintedRunsAtMost));
    // Of 40 runs, `shown` is 25 and the loop prints indices 15 to 39, in list order. As `shown`
    // never exceeds the size, the subtraction can't wrap below zero, and an empty list gives no
    // rows.
    for (size_t i = all.size() - shown; i < all.size(); ++i) {
        section.table.rows.push_back(RunList::Cells(all[i], separator, predictions));
    }
    // The note stays empty when every run is printed; with 40 runs it is filled with 25 and 40.
    if (shown < all.size()) {
        section.note = Filled(Shown(appearance::kLatestRuns), std::to_string(shown), std::to_string(all.size()));
    }
    return section;
}

Printout MeasurementsPrintout(const MeasurementsModel& model, std::string date) {
    Printout page;
    page.title = "Kolidar 2D: " + Shown(appearance::kMeasurementsTitle);
    page.setup = PrintedSetup(model.speedPosition(), model.massPosition(), model.impactPosition(),
                              model.decimalSeparator());
    page.date = Filled(Shown(appearance::kPrintedDate), date);
    std::vector<std::vector<std::string>> cells = model.TableCells();
    // The first row of cells is the header and the rest are values. Without this check, front()
    // and begin() + 1 would be undefined on an empty table. The strings are moved out of the local
    // `cells`, which isn't read again.
    if (!cells.empty()) {
        page.values.header = std::move(cells.front());
        page.values.rows.assign(std::make_move_iterator(cells.begin() + 1), std::make_move_iterator(cells.end()));
    }
    page.angleBetween = model.AngleBetweenText();
    page.units = UnitsLegendText(model.decimalSeparator());
    page.captions = {Shown(appearance::kMomentumDiagramCaption), Shown(appearance::kEnergyBarsCaption)};
    page.sections.push_back(PrintedRuns(model.runs(), model.decimalSeparator()));
    return page;
}

}  // namespace control
