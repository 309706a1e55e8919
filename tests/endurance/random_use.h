// Random use of the main window: a seeded sequence of what a user can do,
// a model that predicts the window's run state and picture from the
// sequence alone, and a player that runs the sequence on the real window and
// compares the two after every event.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "render/qt/qt_frame.h"
#include "sim/simulation.h"

namespace endurance {

enum class Action { Start, Stop, Restart, MoveSpeed, MoveMass, MoveImpact, Tick, OpenDescription, OpenAbout };

struct UserEvent {
    Action action;
    int position = 0;  // the slider position a move aims at
};

std::vector<UserEvent> RandomEvents(uint64_t seed, int count);

// The events as a short text, repeated ones counted ("Tick x12").
std::string Describe(std::span<const UserEvent> events);

// Counts of one command by the run state it was given in.
struct ByRunState {
    int idle = 0;
    int running = 0;
    int paused = 0;
};

// How often the sequence went through the transitions worth exercising.
struct Coverage {
    ByRunState starts;
    ByRunState restarts;
    int startsAfterTheEnd = 0;  // both balls had stopped already
    int stopsWhileRunning = 0;
    int collisions = 0;
    int runsEndedByThemselves = 0;
    int sliderMovesWhileIdle = 0;
    int sliderMovesRefused = 0;  // the slider was locked
    int dialogsWhileRunning = 0;
    int ticksBehindDialogs = 0;
};

// What the window must be in after the events so far: the same experiment
// state, stepped and drawn by the same core and renderer, with the timer,
// sliders and status line following the run-state table.
class WindowModel {
public:
    explicit WindowModel(std::string decimalSeparator);

    // `ticksBehindDialog`: the timer ticks the window had while a dialog of
    // this event was open (they depend on real time, not on the sequence).
    // Returns an error text if the event cannot happen in the model's state.
    std::optional<std::string> apply(const UserEvent& event, int ticksBehindDialog = 0);

    const sim::SimState& state() const { return state_; }
    QImage picture() const { return frame_.image().convertToFormat(QImage::Format_RGB32); }
    bool timerOn() const { return timerOn_; }
    bool slidersEnabled() const { return slidersEnabled_; }
    const QString& status() const { return status_; }
    const Coverage& coverage() const { return coverage_; }

private:
    void redraw();
    void tick();
    void start();
    void stop();
    void restartExperiment();
    void moveSlider(const UserEvent& event);
    std::optional<std::string> tickBehindDialog(int ticks);
    int& countIn(ByRunState& counts) const;

    std::string separator_;
    sim::SimState state_;
    render::QtFrame frame_;
    bool timerOn_ = false;
    bool slidersEnabled_ = true;
    QString status_;
    int speed_ = sim::kSpeedDefault;
    int mass_ = sim::kMassDefault;
    int impact_ = sim::kImpactDefault;
    Coverage coverage_;
};

struct SequenceFailure {
    size_t eventIndex;  // the event after which the window and the model disagreed
    std::string what;
};

// Plays the events on a freshly created main window and compares it with the
// model after every event; stops at the first disagreement.
std::optional<SequenceFailure> Play(std::span<const UserEvent> events);

}  // namespace endurance
