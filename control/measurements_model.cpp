/*
 * Keeps the last state handed over and answers each call with the parts that differ from it, so a
 * front end redraws those alone. Update compares the new values and slider positions with the
 * stored ones, then moves the prediction's lock, then lists a run at contact; that order lets a
 * return to rest close one run before another can be listed. The scattering curve is only marked
 * stale there and computed in curve(). Table and angle texts are built from values_ on each call
 * and not stored.
 */
#include "control/measurements_model.h"

#include <cmath>
#include <utility>

#include "appearance/language.h"
#include "appearance/translatable.h"
#include "numbers/measurement_text.h"

namespace control {

bool RunHasEnded(const sim::SimState& s) { return s.hit == 1 && s.out2 == 1 && (s.out1 == 1 || s.u1 == 0.0); }

MeasurementsModel::MeasurementsModel(std::string decimalSeparator) : decimalSeparator_(std::move(decimalSeparator)) {}

// A const call may refill the mutable cache. The reference stays valid with the model, but its
// contents are replaced by the first call after speed or mass changes.
const std::vector<sim::ScatteringPoint>& MeasurementsModel::curve() const {
    if (curveStale_) {
        curve_ = sim::ScatteringCurve(speedPosition_, massPosition_);
        curveStale_ = false;
    }
    return curve_;
}

// Must see each state in turn: a skipped return to rest would leave runRecorded_ set, and the next
// run would not be listed.
MeasurementsModel::Changes MeasurementsModel::Update(const sim::SimState& state, int speedPosition, int massPosition,
                                                     int impactPosition) {
    Changes changes;
    const sim::CollisionValues values = sim::MeasureCollision(state);
    // haveValues_ makes the first call report a change even when the first values equal the
    // default ones in values_.
    if (!haveValues_ || values != values_) {
        values_ = values;
        haveValues_ = true;
        changes.values = true;
    }
    // Compared before the members are overwritten below. They start at -1, so a first call with
    // real slider positions reports the plot as changed.
    if (speedPosition != speedPosition_ || massPosition != massPosition_) {
        curveStale_ = true;
        changes.plot = true;
    }
    // The impact position only moves the marker along the curve, so the curve itself stays valid.
    if (impactPosition != impactPosition_) changes.plot = true;
    speedPosition_ = speedPosition;
    massPosition_ = massPosition;
    impactPosition_ = impactPosition;

    // A zero time step means the experiment is at rest; any other value means a run has begun and
    // locks the prediction.
    if (state.dt == 0.0) {
        // Back at rest: a prediction that went with its run is done with.
        if (runRecorded_ && prediction_) {
            prediction_.reset();
            predictedRunOnShow_ = false;
            changes.prediction = true;
        }
        // A run abandoned before contact was never recorded, so its prediction stays in place and
        // is merely unlocked for the next attempt.
        runRecorded_ = false;
        if (predictionLocked_) changes.prediction = true;
        predictionLocked_ = false;
    } else if (!predictionLocked_) {
        predictionLocked_ = true;
        changes.prediction = true;
    }
    // hit stays 1 on the ticks after the contact; runRecorded_ keeps those from listing the same
    // run again.
    if (!runRecorded_ && state.hit == 1) {
        FinishedRun run = FinishedRunFrom(state, speedPosition, massPosition, impactPosition);
        // The prediction goes into the run before Add, so the listed run keeps its own when
        // prediction_ is emptied later.
        run.prediction = prediction_;
        predictedRunOnShow_ = prediction_.has_value();
        if (predictedRunOnShow_) changes.prediction = true;
        runs_.Add(run);
        runRecorded_ = true;
        // A newly listed run ends the chance to undo a clearing, since undoing replaces the whole
        // list and would drop this run.
        cleared_.clear();
        changes.runs = true;
        changes.plot = true;
    }
    return changes;
}

MeasurementsModel::Changes MeasurementsModel::EnterPrediction(const Prediction& prediction) {
    Changes changes;
    const Prediction bounded = Bounded(prediction);
    // The bounded value is what gets compared, so an angle entered a whole turn away from the
    // stored one reports no change.
    if (predictionLocked_ || prediction_ == bounded) return changes;
    prediction_ = bounded;
    changes.prediction = true;
    return changes;
}

MeasurementsModel::Changes MeasurementsModel::ClearPrediction() {
    Changes changes;
    if (predictionLocked_ || !prediction_) return changes;
    prediction_.reset();
    changes.prediction = true;
    return changes;
}

// The pointer leads into the list itself, so it must not be kept across a call that adds, clears
// or replaces runs. Null when the run on show had no prediction or is no longer listed.
const FinishedRun* MeasurementsModel::PredictedRunOnShow() const {
    if (!predictedRunOnShow_ || runs_.runs().empty()) return nullptr;
    return &runs_.runs().back();
}

MeasurementsModel::Changes MeasurementsModel::ClearRuns() {
    Changes changes;
    // Read before the flag is reset: the view has errors to remove only if a predicted run was on
    // show.
    changes.prediction = predictedRunOnShow_;
    predictedRunOnShow_ = false;
    changes.runs = changes.plot = !runs_.runs().empty();
    // Clearing an already empty list leaves cleared_ alone, so pressing the button twice does not
    // lose the runs that can still be had back.
    if (changes.runs) cleared_ = runs_.runs();
    runs_.Clear();
    return changes;
}

MeasurementsModel::Changes MeasurementsModel::UndoClearRuns() {
    Changes changes;
    if (cleared_.empty()) return changes;
    // The list is still empty: a run listed since would have ended the
    // chance to take the clearing back.
    runs_.Replace(std::move(cleared_));
    // A moved-from vector need not be empty, and canUndoClear() relies on this one being so.
    cleared_.clear();
    changes.runs = changes.plot = true;
    return changes;
}

MeasurementsModel::Changes MeasurementsModel::RestoreRuns(std::vector<FinishedRun> runs) {
    Changes changes;
    // Runs waiting to be taken back count too: dropping them changes whether undo is offered even
    // if the list is empty before and after.
    changes.runs = changes.plot = !runs.empty() || !runs_.runs().empty() || !cleared_.empty();
    changes.prediction = predictedRunOnShow_;
    predictedRunOnShow_ = false;
    cleared_.clear();
    runs_.Replace(std::move(runs));
    return changes;
}

std::vector<FinishedRun> MeasurementsModel::runsAtThisMass() const {
    std::vector<FinishedRun> runs;
    for (const FinishedRun& run : runs_.runs()) {
        if (run.massPosition == massPosition_) runs.push_back(run);
    }
    return runs;
}

// The plot takes angles without their sign, so -30° and 30° give dots at the same height; a ball
// with no direction keeps an empty angle.
std::vector<sim::ScatteringDot> MeasurementsModel::DotsAtThisMass() const {
    auto magnitude = [](const std::optional<double>& degrees) {
        return degrees ? std::optional(std::fabs(*degrees)) : std::nullopt;
    };
    std::vector<sim::ScatteringDot> dots;
    for (const FinishedRun& run : runsAtThisMass()) {
        dots.push_back({run.impactPosition, magnitude(run.theta1), magnitude(run.theta2)});
    }
    return dots;
}

const std::vector<std::string>& MeasurementsModel::ColumnNames() {
    // The first heading is empty because that column holds the row names. The number of headings
    // also sets the width of the rows for values not known yet.
    static const std::vector<std::string> names{"", "v", "vx", "vy", "θ (°)", "px", "py", "Ek"};
    return names;
}

// TableCells picks these names by index, so the order is fixed: 0 to 2 before the collision, 3 to
// 5 after it, 6 the change.
std::vector<std::string> MeasurementsModel::RowNames() {
    std::vector<std::string> names;
    for (std::string_view polish :
         {KOLIDAR_TEXT("Measurements", "Kula 1 przed"), KOLIDAR_TEXT("Measurements", "Kula 2 przed"),
          KOLIDAR_TEXT("Measurements", "Razem przed"), KOLIDAR_TEXT("Measurements", "Kula 1 po"),
          KOLIDAR_TEXT("Measurements", "Kula 2 po"), KOLIDAR_TEXT("Measurements", "Razem po"),
          KOLIDAR_TEXT("Measurements", "Zmiana")}) {
        names.push_back(appearance::Translated("Measurements", polish));
    }
    return names;
}

std::vector<std::vector<std::string>> MeasurementsModel::TableCells() const {
    const std::string& sep = decimalSeparator_;
    auto ball = [&](const std::string& name, const sim::BallMotion& m) {
        return std::vector<std::string>{name,
                                        numbers::FormatFixed(m.speed, 2, sep),
                                        numbers::FormatFixed(m.vx, 2, sep),
                                        numbers::FormatFixed(m.vy, 2, sep),
                                        numbers::FormatFixedOrDash(m.directionDegrees, 1, sep),
                                        numbers::FormatFixed(m.px, 2, sep),
                                        numbers::FormatFixed(m.py, 2, sep),
                                        numbers::FormatFixed(m.energy, 2, sep)};
    };
    // Speed, its components and direction stay blank for a total; the four empty cells keep px, py
    // and Ek under their headings.
    auto totals = [&](const std::string& name, const sim::MotionTotals& t) {
        return std::vector<std::string>{
            name, "", "", "", "", numbers::FormatFixed(t.px, 2, sep), numbers::FormatFixed(t.py, 2, sep), numbers::FormatFixed(t.energy, 2, sep)};
    };
    auto unknown = [&](const std::string& name) {
        std::vector<std::string> row(ColumnNames().size());
        row[0] = name;
        return row;
    };
    const std::vector<std::string> names = RowNames();
    std::vector<std::vector<std::string>> rows{ColumnNames(), ball(names[0], values_.before[0]),
                                               ball(names[1], values_.before[1]),
                                               totals(names[2], values_.totalBefore)};
    // totalAfter and change are read without a check of their own, so they must be set whenever
    // after is.
    if (values_.after) {
        rows.push_back(ball(names[3], (*values_.after)[0]));
        rows.push_back(ball(names[4], (*values_.after)[1]));
        rows.push_back(totals(names[5], *values_.totalAfter));
        rows.push_back(totals(names[6], *values_.change));
    } else {
        // Rows 3 to 6 appear with their names alone, so the table has eight rows, heading
        // included, before and after the contact.
        for (size_t i = 3; i < names.size(); ++i) rows.push_back(unknown(names[i]));
    }
    return rows;
}

std::string MeasurementsModel::AngleBetweenText() const {
    if (!values_.after) return "";
    // The degree sign is added only to a number, so a missing angle shows as a bare dash.
    return "|θ1| + |θ2| = " + numbers::FormatFixedOrDash(values_.angleBetweenDegrees, 1, decimalSeparator_) +
           (values_.angleBetweenDegrees ? "°" : "");
}

}  // namespace control
