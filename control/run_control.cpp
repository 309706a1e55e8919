#include "control/run_control.h"

#include <algorithm>
#include <utility>

#include "numbers/number_text.h"

namespace control {

RunControl::RunControl(std::string decimalSeparator) : decimalSeparator_(std::move(decimalSeparator)) {
    sim::Restart(state_, speedPosition_, massPosition_, impactPosition_);
    // The window's first frame.
    StepForFrame();
}

void RunControl::BeginRecord() {
    checkpoints_.assign(1, state_);
    ticks_ = 0;
    reached_ = 0;
    contact_.reset();
}

bool RunControl::StepRun() {
    const bool bothStopped = sim::Step(state_);
    ++ticks_;
    // A tick reached before has its checkpoint already, and the same state.
    if (ticks_ > reached_) {
        reached_ = ticks_;
        if (ticks_ % kCheckpointInterval == 0) checkpoints_.push_back(state_);
    }
    if (state_.hit == 1 && !contact_) contact_ = ticks_;
    return bothStopped;
}

void RunControl::PauseForStepping() {
    if (runState() == RunState::Idle) Start();
    timerOn_ = false;
}

Redraw RunControl::StepForFrame() {
    sim::Step(state_);
    BeginRecord();
    return Redraw::Yes;
}

void RunControl::Start() {
    // From Paused this continues: nothing of the experiment is reset, and
    // the run on record goes on.
    const bool begins = runState() == RunState::Idle;
    timerOn_ = true;
    state_.dt = sim::kRunningDt;
    slidersEnabled_ = false;
    status_ = kStatusRunning;
    if (begins) BeginRecord();
}

TickReport RunControl::Tick() {
    if (runState() == RunState::Idle) {
        // dt is 0: the step only recomputes what the frame shows.
        StepForFrame();
        return {};
    }
    const bool bothStopped = StepRun();
    if (bothStopped) timerOn_ = false;
    return {Redraw::Yes, bothStopped};
}

Redraw RunControl::StepForward() {
    PauseForStepping();
    if (runEnded()) return Redraw::No;
    StepRun();
    return Redraw::Yes;
}

Redraw RunControl::StepBack() {
    if (runState() == RunState::Idle) return Redraw::No;
    timerOn_ = false;
    return GoToTick(ticks_ - 1);
}

Redraw RunControl::GoToContact() {
    PauseForStepping();
    if (contact_) return GoToTick(*contact_);
    // Ball 1 moves right at 20 pixels per time unit at least, so it reaches
    // ball 2 within a few hundred ticks; the bound only guards the loop.
    constexpr int kMostTicksToContact = 100000;
    for (int n = 0; n < kMostTicksToContact && !contact_; ++n) StepRun();
    return Redraw::Yes;
}

Redraw RunControl::GoToTick(int64_t tick) {
    if (runState() == RunState::Idle) return Redraw::No;
    timerOn_ = false;
    tick = std::clamp<int64_t>(tick, 0, reached_);
    if (tick == ticks_) return Redraw::No;
    state_ = *StateAtTick(tick);
    ticks_ = tick;
    return Redraw::Yes;
}

TimeControls RunControl::timeControls() const {
    const bool idle = runState() == RunState::Idle;
    const bool atContact = contact_ && *contact_ == ticks_;
    return {ticks_, reached_, !idle && ticks_ > 0, !runEnded(), !atContact};
}

int RunControl::timerIntervalMs() const {
    switch (tempo_) {
        case Tempo::Half: return 2 * kTimerIntervalMs;
        case Tempo::Quarter: return 4 * kTimerIntervalMs;
        case Tempo::Full: break;
    }
    return kTimerIntervalMs;
}

std::optional<sim::SimState> RunControl::StateAtTick(int64_t tick) const {
    if (tick < 0 || tick > reached_) return std::nullopt;
    const int64_t nearest = tick / kCheckpointInterval;
    sim::SimState state = checkpoints_[static_cast<size_t>(nearest)];
    for (int64_t at = nearest * kCheckpointInterval; at < tick; ++at) sim::Step(state);
    return state;
}

void RunControl::Stop() { timerOn_ = false; }

Redraw RunControl::Restart() {
    timerOn_ = false;
    slidersEnabled_ = true;
    status_ = kStatusAfterRestart;
    sim::Restart(state_, speedPosition_, massPosition_, impactPosition_);
    return StepForFrame();
}

Redraw RunControl::SpeedChanged(int position) {
    speedPosition_ = std::clamp(position, sim::kSpeedMin, sim::kSpeedMax);
    state_.v1 = sim::SpeedFromPosition(speedPosition_);
    return StepForFrame();
}

Redraw RunControl::MassChanged(int position) {
    massPosition_ = std::clamp(position, sim::kMassMin, sim::kMassMax);
    state_.m = sim::MassRatioFromPosition(massPosition_);
    BeginRecord();
    // The mass ratio shows in nothing drawn before the collision.
    return Redraw::No;
}

Redraw RunControl::ImpactChanged(int position) {
    impactPosition_ = std::clamp(position, sim::kImpactMin, sim::kImpactMax);
    state_.b = sim::ImpactFromPosition(impactPosition_);
    // The balls' vertical offset follows b.
    return StepForFrame();
}

RunState RunControl::runState() const {
    if (timerOn_) return RunState::Running;
    return state_.dt == 0.0 ? RunState::Idle : RunState::Paused;
}

std::string RunControl::speedLabel() const { return std::to_string(speedPosition_); }

std::string RunControl::massLabel() const { return numbers::FormatGeneral(state_.m, decimalSeparator_); }

std::string RunControl::impactLabel() const {
    return numbers::FormatGeneral(sim::ImpactFromPosition(impactPosition_), decimalSeparator_);
}

}  // namespace control
