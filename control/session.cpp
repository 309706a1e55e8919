#include "control/session.h"

namespace control {

Session::Session(const std::string& decimalSeparator) : control_(decimalSeparator), measurements_(decimalSeparator) {
    Follow({});
}

Outcome Session::Follow(Outcome outcome) {
    outcome.measurements |= measurements_.Update(control_.state(), control_.speedPosition(), control_.massPosition(),
                                                 control_.impactPosition());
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

}  // namespace control
