/*
 * Keeps the measurements model in step with the run control and gathers what changed into one
 * Outcome per action. Run control events pass through Follow, while actions on the runs list and
 * the prediction go straight to the model and report its changes alone.
 */
#include "control/session.h"

namespace control {

Session::Session(const std::string& decimalSeparator) : control_(decimalSeparator), measurements_(decimalSeparator) {
    // Brings the model up to date with the starting state before the first event; the outcome is
    // not needed.
    Follow({});
}

Outcome Session::Follow(Outcome outcome) {
    const MeasurementsChanges changes = measurements_.Update(control_.state(), control_.speedPosition(),
                                                             control_.massPosition(), control_.impactPosition());
    // The run just listed was predicted: its errors are news to read out.
    if (changes.runs && measurements_.PredictedRunOnShow() != nullptr) {
        // Read after Update, which is what lists the run.
        const std::string errors =
            PredictionErrorsText(*measurements_.PredictedRunOnShow(), measurements_.decimalSeparator());
        outcome.announcement += (outcome.announcement.empty() ? "" : " ") + errors;
    }
    // Merged, so changes the outcome already carried are kept.
    outcome.measurements |= changes;
    return outcome;
}

Outcome Session::ClearRuns() {
    Outcome outcome;
    outcome.measurements = measurements_.ClearRuns();
    return outcome;
}

Outcome Session::UndoClearRuns() {
    Outcome outcome;
    outcome.measurements = measurements_.UndoClearRuns();
    return outcome;
}

Outcome Session::RestoreRuns(const std::vector<RunSettings>& runs) {
    Outcome outcome;
    outcome.measurements = measurements_.RestoreRuns(RunsFrom(runs));
    return outcome;
}

Outcome Session::EnterPrediction(const Prediction& prediction) {
    Outcome outcome;
    outcome.measurements = measurements_.EnterPrediction(prediction);
    return outcome;
}

Outcome Session::ClearPrediction() {
    Outcome outcome;
    outcome.measurements = measurements_.ClearPrediction();
    return outcome;
}

}  // namespace control
