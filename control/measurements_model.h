// What the measurements view shows, without a toolkit: the values table's
// texts, the collision's values for the pictures, the scattering curve, and
// the finished runs.  A front end hands it the state on show after every
// event and redraws only the parts it reports changed: between the contact
// and the end of a run nothing it shows changes at all.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "control/outcome.h"
#include "control/prediction.h"
#include "control/run_list.h"
#include "sim/collision_values.h"
#include "sim/scattering_curve.h"
#include "sim/simulation.h"

namespace control {

class MeasurementsModel {
public:
    explicit MeasurementsModel(std::string decimalSeparator);

    using Changes = MeasurementsChanges;

    // The state on show and the sliders' positions.  A run is added to the
    // runs list once, at the tick its balls touch: from then on nothing of
    // its collision's values changes, though a ball may fly for minutes yet.
    // The next run is a new one once the experiment is back at rest
    // (Restart or a slider).
    Changes Update(const sim::SimState& state, int speedPosition, int massPosition, int impactPosition);
    // "Wyczyść", and taking it back: the runs cleared can be had back until
    // the next run is listed.
    Changes ClearRuns();
    Changes UndoClearRuns();
    bool canUndoClear() const { return !cleared_.empty(); }
    // The runs kept from an earlier session, in place of the list (a store
    // read at start-up); nothing to take back.
    Changes RestoreRuns(std::vector<FinishedRun> runs);

    // "Przewiduj": the pupil's prediction for the next run, entered (typed
    // or dragged) while the experiment is at rest.  It is locked from the
    // first step of the run (every edit is then refused, and changes
    // nothing) and goes with the run into the list at its contact; once the
    // experiment is back at rest after that run, the entry is empty again
    // for the next one.
    Changes EnterPrediction(const Prediction& prediction);
    Changes ClearPrediction();
    const std::optional<Prediction>& prediction() const { return prediction_; }
    bool predictionLocked() const { return predictionLocked_; }
    // The run on show, once listed, when it was made with a prediction:
    // what the view draws beside the result, with its errors.
    const FinishedRun* PredictedRunOnShow() const;

    const sim::CollisionValues& values() const { return values_; }
    // Computed when first asked for after a change of speed or mass: it
    // takes a collision for each impact position, and most changes come
    // with the view closed (the page's first frame among them).
    const std::vector<sim::ScatteringPoint>& curve() const;
    int impactPosition() const { return impactPosition_; }
    // The other two sliders' positions last handed to Update.
    int speedPosition() const { return speedPosition_; }
    int massPosition() const { return massPosition_; }
    const RunList& runs() const { return runs_; }
    // The runs made at the mass ratio shown, as the plot draws them.
    std::vector<FinishedRun> runsAtThisMass() const;
    // The same runs as the plot's dots.
    std::vector<sim::ScatteringDot> DotsAtThisMass() const;
    const std::string& decimalSeparator() const { return decimalSeparator_; }

    // The values table: a heading row, then the rows RowNames() names;
    // an empty cell is a value not known yet (after the collision, before
    // the balls touch) or one the row does not have.
    static const std::vector<std::string>& ColumnNames();
    // In the current language (appearance::Translated), so built anew each time.
    static std::vector<std::string> RowNames();
    std::vector<std::vector<std::string>> TableCells() const;
    // "|θ1| + |θ2| = 90,0°" once both balls move apart, "—" for a ball at
    // rest, empty before the contact.
    std::string AngleBetweenText() const;

private:
    std::string decimalSeparator_;
    sim::CollisionValues values_;
    mutable std::vector<sim::ScatteringPoint> curve_;
    mutable bool curveStale_ = true;
    int speedPosition_ = -1, massPosition_ = -1, impactPosition_ = -1;
    bool haveValues_ = false;
    bool runRecorded_ = false;
    RunList runs_;
    std::vector<FinishedRun> cleared_;
    std::optional<Prediction> prediction_;
    bool predictionLocked_ = false;
    // The run on show was listed with a prediction, as the list's last run.
    bool predictedRunOnShow_ = false;
};

// Whether the state shows a run that has ended: no ball will move again
// (both balls stopped, or ball 2 stopped and ball 1 left at rest, which
// never reaches an edge).
bool RunHasEnded(const sim::SimState& state);

}  // namespace control
