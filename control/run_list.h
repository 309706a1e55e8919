// The runs the measurements view lists, one row each as soon as the
// collision's values are final, and the two texts a pupil takes them away
// in: tab-separated for the clipboard (it pastes into a spreadsheet as
// columns) and CSV for a file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "control/prediction.h"
#include "sim/simulation.h"

namespace control {

struct FinishedRun {
    int speedPosition = 0;
    int massPosition = 0;
    int impactPosition = 0;
    // Shown speeds after the collision and directions in degrees (none for a
    // ball at rest), as the values table has them.
    double u1 = 0.0, u2 = 0.0;
    std::optional<double> theta1, theta2, angleBetween;
    double energyBefore = 0.0, energyAfter = 0.0;
    // Momentum components after the collision (m2 = 1, shown speeds).
    double p1x = 0.0, p1y = 0.0, p2x = 0.0, p2y = 0.0;
    // What the pupil predicted before Start ("Przewiduj"); none for a run
    // made without one.
    std::optional<Prediction> prediction;
};

// How far the run's prediction missed; none without a prediction.
std::optional<PredictionErrors> ErrorsOf(const FinishedRun& run);
// The errors in words, as the view shows them and screen readers read
// them out: "Błąd przewidywania: θ1 2,5°, θ2 —, v1′ 0,12, v2′ -0,30";
// empty without a prediction.
std::string PredictionErrorsText(const FinishedRun& run, std::string_view separator);

// The run the state shows, made with the sliders at these positions.
FinishedRun FinishedRunFrom(const sim::SimState& state, int speedPosition, int massPosition, int impactPosition);

// The run the sliders at these positions make, as listed at its contact:
// the collision's values depend on the three settings alone.  Positions
// outside a slider's range are taken as the nearest end of it.
FinishedRun FinishedRunAt(int speedPosition, int massPosition, int impactPosition);

class RunList {
public:
    void Add(const FinishedRun& run) { runs_.push_back(run); }
    void Clear() { runs_.clear(); }
    void Replace(std::vector<FinishedRun> runs) { runs_ = std::move(runs); }
    const std::vector<FinishedRun>& runs() const { return runs_; }

    // The column headings and one run's cells, numbers with `separator`.
    // With `predictions`, the prediction's columns follow (empty for a run
    // made without one); a list none of whose runs has a prediction shows
    // none of them.
    static std::vector<std::string> Header(bool predictions = false);
    static std::vector<std::string> Cells(const FinishedRun& run, std::string_view separator);
    static std::vector<std::string> Cells(const FinishedRun& run, std::string_view separator, bool predictions);
    // Whether any run listed has a prediction, so that its columns are shown.
    bool HasPredictions() const;

    // Header row and a row per run, cells separated by tabs, rows by "\n".
    std::string TabSeparatedText(std::string_view separator) const;
    // UTF-8 with a byte-order mark (so that spreadsheets read the Greek and
    // Polish letters right), a header row, rows ended by CR LF.  Fields are
    // separated by ";" when the decimal separator is ",", else by ",".
    std::string CsvText(std::string_view separator) const;
    static char CsvFieldSeparator(std::string_view decimalSeparator);

private:
    std::vector<FinishedRun> runs_;
};

}  // namespace control
