// What one event of a run control asks of a front end: everything it must
// show anew, in one value, so that each front end applies every event in the
// same single place and decides nothing of its own.  Any run control of the
// program answers its events with one of these.
#pragma once

#include <string>

namespace control {

// Whether an event asks for a new frame of the experiment's state.
enum class Redraw { No, Yes };

// What a measurements view must draw again.
struct MeasurementsChanges {
    bool values = false;  // the table and the two pictures drawn from it
    bool plot = false;    // the scattering curve, its marker or its dots
    bool runs = false;    // the runs list
    bool prediction = false;  // "Przewiduj": the prediction, its lock or its errors
    bool any() const { return values || plot || runs || prediction; }
    MeasurementsChanges& operator|=(const MeasurementsChanges& other) {
        values |= other.values;
        plot |= other.plot;
        runs |= other.runs;
        prediction |= other.prediction;
        return *this;
    }
};

struct Outcome {
    Redraw redraw = Redraw::No;
    // Idle, Running or Paused changed: the timer is switched on or off.
    bool runStateChanged = false;
    bool statusChanged = false;
    bool slidersChanged = false;  // their enablement
    // The time controls (the tick on show, the timeline, the step commands)
    // are to be shown anew.  Running, only every few ticks.
    bool timelineDue = false;
    // The timer's interval changed.
    bool tempoChanged = false;
    // This event ended the run: the timer went off before its frame.
    bool ended = false;
    // News for screen readers, in the current language; empty for none.
    std::string announcement;
    MeasurementsChanges measurements;
};

}  // namespace control
