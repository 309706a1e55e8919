// The run control behind the menu commands, the three sliders and the
// animation timer, without any toolkit: the desktop window and the web page
// both hold one and only mirror what it says onto their own controls.
//
// States: Idle (timer off, dt 0, sliders enabled), Running (timer on, dt set,
// sliders disabled) and Paused (timer off, dt set, sliders disabled).  Paused
// is left only by Start, which continues, or by Restart.
//
// The control is also the only thing that advances the experiment: every
// event that asks for a new frame has stepped it first, once, exactly as the
// frame used to step it, and the front end then only draws state().  The run
// is recorded (its first state and a checkpoint every kCheckpointInterval
// ticks), so that any tick of it can be had again by replaying from the
// nearest checkpoint.
//
// The run can also be walked through a tick at a time, back and forth: the
// measurements view's "Krok", "Krok wstecz", "Do zderzenia" and timeline.
// Each of them first pauses a running animation.  A tick stepped to again
// is the very state the run had there, so Start after stepping back goes on
// exactly as the run went on from that tick.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "appearance/main_window.h"
#include "sim/simulation.h"

namespace control {

enum class RunState { Idle, Running, Paused };

// The status line's texts (UTF-8).
using appearance::kStatusAfterRestart;
using appearance::kStatusAtStartUp;
using appearance::kStatusRunning;

inline constexpr int kTimerIntervalMs = 30;

// The animation's pace: the same ticks, 30, 60 or 120 ms apart.
enum class Tempo { Full, Half, Quarter };

// What an event asks of the front end besides mirroring the state: whether it
// must draw a new frame of state().
enum class Redraw { No, Yes };

// What a timer tick did: it always asks for a frame, and it says when the
// step found both balls stopped (the timer is then already off).
struct TickReport {
    Redraw redraw = Redraw::Yes;
    bool bothStopped = false;
};

// How many ticks apart the run's checkpoints are: a replay to any tick costs
// fewer steps than this.
inline constexpr int64_t kCheckpointInterval = 256;

// The time controls as a front end shows them: the tick on show out of the
// ticks reached so far, and which of the step commands can act.
struct TimeControls {
    int64_t tick = 0;
    int64_t reached = 0;
    bool canStepBack = false;
    bool canStep = true;
    bool canGoToContact = true;
};

// While the animation runs, the front ends show the timeline anew on every
// this many ticks only (about four times a second at 1x): moved on every
// tick it reads the same and costs as much as all the rest of the
// measurements view.  Paused or stepped, it shows the tick exactly.
inline constexpr int kTimelineEveryTicks = 8;

class RunControl {
public:
    // Starts Idle with the sliders at their design positions and the
    // experiment reset from them and stepped once, ready for the first frame,
    // as the window's creation handler leaves it.
    explicit RunControl(std::string decimalSeparator);

    // Menu commands.
    void Start();
    void Stop();
    Redraw Restart();
    // A slider's move notification, also when the position did not change.
    // Positions outside a slider's range are clamped to it.
    Redraw SpeedChanged(int position);
    Redraw MassChanged(int position);
    Redraw ImpactChanged(int position);
    // A timer tick: advances the experiment by one step of dt (nothing moves
    // while idle) and switches the timer off when both balls have stopped.
    TickReport Tick();

    // The time controls.  From Idle, "Krok" and "Do zderzenia" start the run
    // and leave it paused; "Krok wstecz" and the timeline have no run to
    // walk through there and do nothing.
    Redraw StepForward();          // one tick on; nothing once no ball can move
    Redraw StepBack();             // one tick back; nothing at tick 0
    Redraw GoToContact();          // to the first tick at which the balls touch
    Redraw GoToTick(int64_t tick);  // any tick reached so far (clamped to them)
    void SetTempo(Tempo tempo) { tempo_ = tempo; }
    Tempo tempo() const { return tempo_; }
    int timerIntervalMs() const;

    // The timeline's end: the furthest tick of this run computed so far.
    int64_t ticksReached() const { return reached_; }
    // The first tick at which the balls touched, once the run has reached it.
    std::optional<int64_t> contactTick() const { return contact_; }
    // No ball will move again: both stopped at an edge.
    bool runEnded() const { return state_.out1 == 1 && state_.out2 == 1; }
    TimeControls timeControls() const;

    RunState runState() const;
    bool timerOn() const { return timerOn_; }
    bool slidersEnabled() const { return slidersEnabled_; }
    std::string_view statusText() const { return status_; }

    int speedPosition() const { return speedPosition_; }
    int massPosition() const { return massPosition_; }
    int impactPosition() const { return impactPosition_; }
    // The value labels beside the sliders: v1, m and b.
    std::string speedLabel() const;
    std::string massLabel() const;
    std::string impactLabel() const;
    const std::string& decimalSeparator() const { return decimalSeparator_; }

    const sim::SimState& state() const { return state_; }

    // The run on record: it begins when Start leaves Idle, and anything else
    // that changes the experiment (Restart, a slider, a tick while idle)
    // begins it anew from the state as it then is.  ticks() counts the ticks
    // since, so state() is the state at tick ticks().
    int64_t ticks() const { return ticks_; }
    // The state the run had at `tick`, bit for bit, replayed from the nearest
    // checkpoint at or before it; nothing for a tick outside 0..ticksReached().
    std::optional<sim::SimState> StateAtTick(int64_t tick) const;

private:
    // A step of the experiment asked for by a frame that is not one of the
    // run's ticks.
    Redraw StepForFrame();
    void BeginRecord();
    // One tick of the run on record, from state() at ticks().
    bool StepRun();
    // Pauses a running animation, or, from Idle, starts the run paused.
    void PauseForStepping();

    std::string decimalSeparator_;
    sim::SimState state_;
    // checkpoints_[i] is the state at tick i * kCheckpointInterval.
    std::vector<sim::SimState> checkpoints_;
    int64_t ticks_ = 0;
    int64_t reached_ = 0;
    std::optional<int64_t> contact_;
    Tempo tempo_ = Tempo::Full;
    int speedPosition_ = sim::kSpeedDefault;
    int massPosition_ = sim::kMassDefault;
    int impactPosition_ = sim::kImpactDefault;
    bool timerOn_ = false;
    bool slidersEnabled_ = true;
    std::string_view status_ = kStatusAtStartUp;
};

}  // namespace control
