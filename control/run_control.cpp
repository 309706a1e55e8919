#include "control/run_control.h"

#include <algorithm>
#include <utility>

#include "render/number_text.h"

namespace control {

RunControl::RunControl(std::string decimalSeparator) : decimalSeparator_(std::move(decimalSeparator)) {
    sim::restart(state_, speedPosition_, massPosition_, impactPosition_);
}

void RunControl::Start() {
    // From Paused this continues: nothing of the experiment is reset.
    timerOn_ = true;
    state_.dt = sim::kRunningDt;
    slidersEnabled_ = false;
    status_ = kStatusRunning;
}

void RunControl::Stop() { timerOn_ = false; }

Redraw RunControl::Restart() {
    timerOn_ = false;
    slidersEnabled_ = true;
    status_ = kStatusAfterRestart;
    sim::restart(state_, speedPosition_, massPosition_, impactPosition_);
    return Redraw::Yes;
}

Redraw RunControl::SpeedChanged(int position) {
    speedPosition_ = std::clamp(position, sim::kSpeedMin, sim::kSpeedMax);
    state_.v1 = sim::SpeedFromPosition(speedPosition_);
    return Redraw::Yes;
}

Redraw RunControl::MassChanged(int position) {
    massPosition_ = std::clamp(position, sim::kMassMin, sim::kMassMax);
    state_.m = sim::MassRatioFromPosition(massPosition_);
    // The mass ratio shows in nothing drawn before the collision.
    return Redraw::No;
}

Redraw RunControl::ImpactChanged(int position) {
    impactPosition_ = std::clamp(position, sim::kImpactMin, sim::kImpactMax);
    state_.b = sim::ImpactFromPosition(impactPosition_);
    // The balls' vertical offset follows b.
    return Redraw::Yes;
}

RunState RunControl::runState() const {
    if (timerOn_) return RunState::Running;
    return state_.dt == 0.0 ? RunState::Idle : RunState::Paused;
}

std::string RunControl::speedLabel() const { return std::to_string(speedPosition_); }

std::string RunControl::massLabel() const { return render::FormatGeneral(state_.m, decimalSeparator_); }

std::string RunControl::impactLabel() const {
    return render::FormatGeneral(sim::ImpactFromPosition(impactPosition_), decimalSeparator_);
}

}  // namespace control
