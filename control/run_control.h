// The run control behind the menu commands, the three sliders and the
// animation timer, without any toolkit: the desktop window and the web page
// both hold one and only mirror what it says onto their own controls.
//
// States: Idle (timer off, dt 0, sliders enabled), Running (timer on, dt set,
// sliders disabled) and Paused (timer off, dt set, sliders disabled).  Paused
// is left only by Start, which continues, or by Restart.
#pragma once

#include <string>
#include <string_view>

#include "sim/simulation.h"

namespace control {

enum class RunState { Idle, Running, Paused };

// The status line's texts (UTF-8).  Only the text after a Restart quotes
// "Start"; the one shown at start-up never did.
inline constexpr std::string_view kStatusAtStartUp = "Ustaw parametry i nasiśnij Start";
inline constexpr std::string_view kStatusAfterRestart = "Ustaw parametry i nasiśnij \"Start\"";
inline constexpr std::string_view kStatusRunning = "Aby zmienić parametry wybierz \"Restart\"";

inline constexpr int kTimerIntervalMs = 30;

// What an event asks of the front end besides mirroring the state: whether it
// must draw a new frame (which advances the experiment by one step of dt).
enum class Redraw { No, Yes };

class RunControl {
public:
    // Starts Idle with the sliders at their design positions and the
    // experiment reset from them, as the window's creation handler leaves it.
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
    // A timer tick always draws; the draw's step reports when both balls have
    // stopped, and the front end then calls BothStopped before drawing on.
    Redraw Tick() const { return Redraw::Yes; }
    void BothStopped() { timerOn_ = false; }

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
    // The draw advances the experiment, so it needs the state itself.
    sim::SimState& stateForDrawing() { return state_; }

private:
    std::string decimalSeparator_;
    sim::SimState state_;
    int speedPosition_ = sim::kSpeedDefault;
    int massPosition_ = sim::kMassDefault;
    int impactPosition_ = sim::kImpactDefault;
    bool timerOn_ = false;
    bool slidersEnabled_ = true;
    std::string_view status_ = kStatusAtStartUp;
};

}  // namespace control
