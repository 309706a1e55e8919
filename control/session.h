// One program's run control with the measurements that follow it.  Every
// event goes to the run control, and the measurements model is brought up
// to date from what it left, whether a view shows it or not (runs made with
// the view closed are listed too), so that each event's outcome says all a
// front end must show.  The desktop window and the page each hold one.
#pragma once

#include <string>
#include <vector>

#include "control/measurements_model.h"
#include "control/outcome.h"
#include "control/run_control.h"
#include "control/run_store.h"

namespace control {

class Session {
public:
    explicit Session(const std::string& decimalSeparator);

    // One event of the run control, for example
    // Handle(&RunControl::SpeedChanged, position).
    template <typename... Parameters, typename... Arguments>
    Outcome Handle(Outcome (RunControl::*event)(Parameters...), Arguments... arguments) {
        return Follow((control_.*event)(arguments...));
    }
    // "Wyczyść": the runs list emptied, and taken back (until the next run).
    Outcome ClearRuns();
    Outcome UndoClearRuns();
    // The runs kept from an earlier session in place of the list.
    Outcome RestoreRuns(const std::vector<RunSettings>& runs);
    // "Przewiduj": the prediction for the next run, refused once it runs.
    Outcome EnterPrediction(const Prediction& prediction);
    Outcome ClearPrediction();

    const RunControl& control() const { return control_; }
    RunControl& control() { return control_; }
    const MeasurementsModel& measurements() const { return measurements_; }

private:
    Outcome Follow(Outcome outcome);

    RunControl control_;
    MeasurementsModel measurements_;
};

}  // namespace control
