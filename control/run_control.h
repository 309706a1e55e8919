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

#include "appearance/status_texts.h"
#include "control/outcome.h"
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

// While the animation runs, the timeline is due on every this many ticks
// only (about four times a second at 1x): moved on every tick it reads the
// same and costs as much as all the rest of the measurements view.  Paused
// or stepped, it shows the tick exactly.
inline constexpr int kTimelineEveryTicks = 8;

// The tempo a front end's choice stands for: 0 1x, 1 1/2x, 2 1/4x, and
// anything else the nearest of them.
Tempo TempoFromIndex(int index);

class RunControl {
public:
    // Starts Idle with the sliders at their design positions and the
    // experiment reset from them and stepped once, ready for the first frame,
    // as the window's creation handler leaves it.
    explicit RunControl(std::string decimalSeparator);

    // Every event answers with what the front end must show anew.

    // Menu commands.
    Outcome Start();
    Outcome Stop();
    Outcome Restart();
    // A slider's move notification, also when the position did not change.
    // Positions outside a slider's range are clamped to it.
    Outcome SpeedChanged(int position);
    Outcome MassChanged(int position);
    Outcome ImpactChanged(int position);
    // A timer tick: advances the experiment by one step of dt (nothing moves
    // while idle) and switches the timer off when the run has ended.
    Outcome Tick();

    // The time controls.  From Idle, "Krok" and "Do zderzenia" start the run
    // and leave it paused; "Krok wstecz" and the timeline have no run to
    // walk through there and do nothing.
    Outcome StepForward();           // one tick on; nothing once no ball can move
    Outcome StepBack();              // one tick back; nothing at tick 0
    Outcome GoToContact();           // to the first tick at which the balls touch
    Outcome GoToTick(int64_t tick);  // any tick reached so far (clamped to them)
    // "Tempo": the choice's index, see TempoFromIndex.
    Outcome TempoChosen(int index);
    void SetTempo(Tempo tempo) { tempo_ = tempo; }
    // "Pauza przy zderzeniu": a running tick that reaches the contact tick
    // pauses the animation there; Start goes on from it.
    Outcome PauseAtContactChosen(bool pause);
    bool pauseAtContact() const { return pauseAtContact_; }
    Tempo tempo() const { return tempo_; }
    int timerIntervalMs() const;

    // The timeline's end: the furthest tick of this run computed so far.
    int64_t ticksReached() const { return reached_; }
    // The first tick at which the balls touched, once the run has reached it.
    std::optional<int64_t> contactTick() const { return contact_; }
    // The run has ended: both balls stopped at an edge.  The timer goes off
    // then, and no step can go further.
    bool runEnded() const { return state_.out1 == 1 && state_.out2 == 1; }
    TimeControls timeControls() const;

    RunState runState() const;
    bool timerOn() const { return timerOn_; }
    // The sliders can be moved only while idle.
    bool slidersEnabled() const { return runState() == RunState::Idle; }
    std::string_view statusText() const { return status_; }
    // The picture's words for screen readers as of the last frame, in the
    // language they were composed in (control/picture_description.h).
    const std::string& pictureWords() const { return pictureWords_; }
    // The same words composed anew, in the language now set, without
    // announcing them: nothing happened to the run.
    const std::string& DescribeAnew();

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
    // What moves the run between Idle, Running and Paused (see the table in
    // run_control.cpp).
    enum class Event { Start, Stop, Restart, Slider, Tick, RunEnds, Contact, StepOn, StepBack };

    // The run state, status text and timer as `event` leaves them, and what
    // of that changed.
    Outcome Enter(Event event);
    // What every event's answer says besides: the timeline's throttle and
    // the picture's words.
    Outcome Finish(Outcome outcome);
    // A step of the experiment asked for by a frame that is not one of the
    // run's ticks.
    Outcome StepForFrame(Outcome outcome);
    void BeginRecord();
    // One tick of the run on record, from state() at ticks().
    void StepRun();
    // Shows `tick` of the run on record, paused.
    Outcome ShowTick(int64_t tick);

    std::string decimalSeparator_;
    sim::SimState state_;
    // checkpoints_[i] is the state at tick i * kCheckpointInterval.
    std::vector<sim::SimState> checkpoints_;
    int64_t ticks_ = 0;
    int64_t reached_ = 0;
    std::optional<int64_t> contact_;
    Tempo tempo_ = Tempo::Full;
    bool pauseAtContact_ = false;
    int speedPosition_ = sim::kSpeedDefault;
    int massPosition_ = sim::kMassDefault;
    int impactPosition_ = sim::kImpactDefault;
    bool timerOn_ = false;
    std::string_view status_ = kStatusAtStartUp;
    std::string pictureWords_;
};

}  // namespace control
