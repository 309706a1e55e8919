/*
 * Turns a simulation state, or three slider positions, into a FinishedRun, and a list of such runs
 * into headings, cells and two text exports. FinishedRunAt prepares a state of its own and hands
 * it to FinishedRunFrom, so both ways share one mapping of the measured values. Each export asks
 * HasPredictions once and passes the answer to Header and to the Cells call of each row, so that
 * headings and rows agree on whether the prediction columns are there. The decimal separator is
 * handed down to the number formatters as a parameter.
 */
#include "control/run_list.h"

#include <algorithm>

#include "appearance/language.h"
#include "appearance/measurements_texts.h"
#include "appearance/prediction_texts.h"
#include "appearance/translatable.h"
#include "numbers/measurement_text.h"
#include "numbers/number_text.h"
#include "sim/collision_values.h"

namespace control {

namespace {

// Puts `between` only between cells, so a row has no trailing separator: "6" and "5" with ';' and
// "\r\n" give "6;5\r\n". No cells at all give just `end`.
void AppendJoined(std::string& text, const std::vector<std::string>& cells, char between, std::string_view end) {
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) text += between;
        text += cells[i];
    }
    text += end;
}

}  // namespace

// Before the collision there are no values after it: the speeds, momenta and later energy then
// stay 0 and the angles stay empty. The prediction is left unset here; whoever has one adds it to
// the returned run.
FinishedRun FinishedRunFrom(const sim::SimState& state, int speedPosition, int massPosition, int impactPosition) {
    const sim::CollisionValues values = sim::MeasureCollision(state);
    FinishedRun run;
    run.speedPosition = speedPosition;
    run.massPosition = massPosition;
    run.impactPosition = impactPosition;
    run.energyBefore = values.totalBefore.energy;
    // This one check also covers totalAfter, which must therefore be set whenever `after` is.
    // Index 0 is the first ball, index 1 the second.
    if (values.after) {
        run.u1 = (*values.after)[0].speed;
        run.u2 = (*values.after)[1].speed;
        run.theta1 = (*values.after)[0].directionDegrees;
        run.theta2 = (*values.after)[1].directionDegrees;
        run.angleBetween = values.angleBetweenDegrees;
        run.energyAfter = values.totalAfter->energy;
        run.p1x = (*values.after)[0].px;
        run.p1y = (*values.after)[0].py;
        run.p2x = (*values.after)[1].px;
        run.p2y = (*values.after)[1].py;
    }
    return run;
}

FinishedRun FinishedRunAt(int speedPosition, int massPosition, int impactPosition) {
    // Clamped before use, because the same three numbers drive the simulation and are stored in
    // the run; the listed settings thus match the values beside them.
    speedPosition = std::clamp(speedPosition, sim::kSpeedMin, sim::kSpeedMax);
    massPosition = std::clamp(massPosition, sim::kMassMin, sim::kMassMax);
    impactPosition = std::clamp(impactPosition, sim::kImpactMin, sim::kImpactMax);
    sim::SimState state;
    sim::Restart(state, speedPosition, massPosition, impactPosition);
    // Once the balls touch, a step computes the velocities after the
    // collision from v1, m and b alone, and with dt 0 it moves nothing: the
    // very values the run has at its contact, bit for bit.
    state.hit = 1;
    sim::Step(state);
    return FinishedRunFrom(state, speedPosition, massPosition, impactPosition);
}

// The angles are handed on as optionals, since a ball at rest has no direction to compare with.
std::optional<PredictionErrors> ErrorsOf(const FinishedRun& run) {
    if (!run.prediction) return std::nullopt;
    return ErrorsOf(*run.prediction, run.theta1, run.theta2, run.u1, run.u2);
}

std::string PredictionErrorsText(const FinishedRun& run, std::string_view separator) {
    const std::optional<PredictionErrors> errors = ErrorsOf(run);
    if (!errors) return {};
    // The degree sign follows a number only, so a missing error reads as the dash alone. One
    // decimal suits angles predicted in tenths, as two decimals suit speeds predicted in
    // hundredths.
    auto degrees = [&](const std::optional<double>& value) {
        return numbers::FormatFixedOrDash(value, 1, separator) + (value ? "°" : "");
    };
    return appearance::Translated("Measurements", appearance::kPredictErrors) + " θ1 " + degrees(errors->theta1) +
           ", θ2 " + degrees(errors->theta2) + ", v1′ " + numbers::FormatFixed(errors->u1, 2, separator) + ", v2′ " +
           numbers::FormatFixed(errors->u2, 2, separator);
}

std::vector<std::string> RunList::Header(bool predictions) {
    std::vector<std::string> header;
    for (std::string_view heading : appearance::kRunsHeadings) {
        header.push_back(appearance::Translated("Measurements", heading));
    }
    if (predictions) {
        for (std::string_view heading : appearance::kPredictionHeadings) {
            header.push_back(appearance::Translated("Measurements", heading));
        }
    }
    return header;
}

// One predicted run is enough to widen the whole table; an empty list has none.
bool RunList::HasPredictions() const {
    return std::any_of(runs_.begin(), runs_.end(), [](const FinishedRun& run) { return run.prediction.has_value(); });
}

std::vector<std::string> RunList::Cells(const FinishedRun& run, std::string_view separator, bool predictions) {
    std::vector<std::string> cells = Cells(run, separator);
    if (!predictions) return cells;
    if (!run.prediction) {
        // Adds one empty cell per prediction heading, so that the row stays in line with rows that
        // have a prediction.
        cells.resize(cells.size() + std::size(appearance::kPredictionHeadings));
        return cells;
    }
    const Prediction& p = *run.prediction;
    // Dereferenced without a check: ErrorsOf gives nothing only for a run without a prediction,
    // and that case has returned above.
    const PredictionErrors errors = *ErrorsOf(run);
    // Four predicted values, then four errors, both in the order θ1, θ2, u1, u2.
    // kPredictionHeadings has to list its columns in this same order.
    for (PredictionField field :
         {PredictionField::Theta1, PredictionField::Theta2, PredictionField::U1, PredictionField::U2}) {
        cells.push_back(PredictedValueText(field, p, separator));
    }
    cells.push_back(numbers::FormatFixedOrDash(errors.theta1, 1, separator));
    cells.push_back(numbers::FormatFixedOrDash(errors.theta2, 1, separator));
    cells.push_back(numbers::FormatFixed(errors.u1, 2, separator));
    cells.push_back(numbers::FormatFixed(errors.u2, 2, separator));
    return cells;
}

// The order here has to match kRunsHeadings. The speed is shown as its slider position, while mass
// and impact are converted from positions to the quantities they stand for.
std::vector<std::string> RunList::Cells(const FinishedRun& run, std::string_view separator) {
    return {std::to_string(run.speedPosition),
            numbers::FormatGeneral(sim::MassRatioFromPosition(run.massPosition), separator),
            numbers::FormatGeneral(sim::ImpactFromPosition(run.impactPosition), separator),
            numbers::FormatFixed(run.u1, 2, separator),
            numbers::FormatFixed(run.u2, 2, separator),
            numbers::FormatFixedOrDash(run.theta1, 1, separator),
            numbers::FormatFixedOrDash(run.theta2, 1, separator),
            numbers::FormatFixedOrDash(run.angleBetween, 1, separator),
            numbers::FormatFixed(run.p1x, 2, separator),
            numbers::FormatFixed(run.p1y, 2, separator),
            numbers::FormatFixed(run.p2x, 2, separator),
            numbers::FormatFixed(run.p2y, 2, separator),
            numbers::FormatFixed(run.energyBefore, 2, separator),
            numbers::FormatFixed(run.energyAfter, 2, separator)};
}

// An empty list still gives the header row.
std::string RunList::TabSeparatedText(std::string_view separator) const {
    std::string text;
    const bool predictions = HasPredictions();
    AppendJoined(text, Header(predictions), '\t', "\n");
    for (const FinishedRun& run : runs_) AppendJoined(text, Cells(run, separator, predictions), '\t', "\n");
    return text;
}

// With a decimal comma, a cell such as "0,12" would fall into two fields if commas also parted the
// fields.
char RunList::CsvFieldSeparator(std::string_view decimalSeparator) { return decimalSeparator == "," ? ';' : ','; }

std::string RunList::CsvText(std::string_view separator) const {
    // No cell holds the field separator (that is how it is chosen), a quote
    // or a line break, so no field needs quoting.
    const char fieldSeparator = CsvFieldSeparator(separator);
    // The mark counts as one only at the very start, so it goes in ahead of the header row.
    std::string text = "\xEF\xBB\xBF";
    const bool predictions = HasPredictions();
    AppendJoined(text, Header(predictions), fieldSeparator, "\r\n");
    for (const FinishedRun& run : runs_) {
        AppendJoined(text, Cells(run, separator, predictions), fieldSeparator, "\r\n");
    }
    return text;
}

}  // namespace control
