#include "control/run_control.h"

#include <algorithm>
#include <utility>

#include "control/picture_description.h"
#include "numbers/number_text.h"

namespace control {

namespace {

// The status line after an event: as it was, or one of the texts.
enum class Status { Keep, Running, AfterRestart };

struct Cell {
    RunState to;
    Status status;
};

constexpr RunState kIdle = RunState::Idle;
constexpr RunState kRunning = RunState::Running;
constexpr RunState kPaused = RunState::Paused;

// Every event against every state: the state it leaves the run in, and the
// status line then.  Sliders and ticks keep the state, except the tick at
// which the run ends (RunEnds) and, with "Pauza przy zderzeniu" chosen, the
// running tick that reaches the balls' contact (Contact).  StepOn is "Krok" and "Do zderzenia", which
// from Idle start the run paused; StepBack is "Krok wstecz" and the
// timeline, which have no run to walk through in Idle.  Leaving Idle begins
// the run on record.
// clang-format off
constexpr Cell kTransitions[][3] = {
    //             from Idle                       from Running                    from Paused
    /* Start    */ {{kRunning, Status::Running},    {kRunning, Status::Keep},       {kRunning, Status::Running}},
    /* Stop     */ {{kIdle, Status::Keep},          {kPaused, Status::Keep},        {kPaused, Status::Keep}},
    /* Restart  */ {{kIdle, Status::AfterRestart},  {kIdle, Status::AfterRestart},  {kIdle, Status::AfterRestart}},
    /* Slider   */ {{kIdle, Status::Keep},          {kRunning, Status::Keep},       {kPaused, Status::Keep}},
    /* Tick     */ {{kIdle, Status::Keep},          {kRunning, Status::Keep},       {kPaused, Status::Keep}},
    /* RunEnds  */ {{kIdle, Status::Keep},          {kPaused, Status::Keep},        {kPaused, Status::Keep}},
    /* Contact  */ {{kIdle, Status::Keep},          {kPaused, Status::Keep},        {kPaused, Status::Keep}},
    /* StepOn   */ {{kPaused, Status::Running},     {kPaused, Status::Keep},        {kPaused, Status::Keep}},
    /* StepBack */ {{kIdle, Status::Keep},          {kPaused, Status::Keep},        {kPaused, Status::Keep}},
};
// clang-format on

}  // namespace

Tempo TempoFromIndex(int index) { return static_cast<Tempo>(std::clamp(index, 0, 2)); }

RunControl::RunControl(std::string decimalSeparator) : decimalSeparator_(std::move(decimalSeparator)) {
    sim::Restart(state_, speedPosition_, massPosition_, impactPosition_);
    // The window's first frame.
    StepForFrame({});
    DescribeAnew();
}

Outcome RunControl::Enter(Event event) {
    const RunState from = runState();
    const Cell& cell = kTransitions[static_cast<int>(event)][static_cast<int>(from)];
    timerOn_ = cell.to == kRunning;
    if (cell.to != kIdle) state_.dt = sim::kRunningDt;
    if (from == kIdle && cell.to != kIdle) BeginRecord();
    const std::string_view status = cell.status == Status::Running        ? kStatusRunning
                                    : cell.status == Status::AfterRestart ? kStatusAfterRestart
                                                                          : status_;
    Outcome outcome;
    outcome.runStateChanged = cell.to != from;
    outcome.slidersChanged = (cell.to == kIdle) != (from == kIdle);
    outcome.statusChanged = status != status_;
    status_ = status;
    return outcome;
}

Outcome RunControl::Finish(Outcome outcome) {
    // Every change but a running tick's shows at once, and so does the tick
    // that ends the run.
    outcome.timelineDue = !timerOn_ || ticks_ % kTimelineEveryTicks == 0;
    if (outcome.redraw == Redraw::No) return outcome;
    std::string words = PictureDescription(state_, decimalSeparator_);
    // Most frames say what the one before said; only a change is news.
    // Idle, the words change only with the speed slider, whose own value
    // is voiced already.
    if (words == pictureWords_) return outcome;
    pictureWords_ = std::move(words);
    if (runState() != kIdle) outcome.announcement = pictureWords_;
    return outcome;
}

const std::string& RunControl::DescribeAnew() {
    pictureWords_ = PictureDescription(state_, decimalSeparator_);
    return pictureWords_;
}

void RunControl::BeginRecord() {
    checkpoints_.assign(1, state_);
    ticks_ = 0;
    reached_ = 0;
    contact_.reset();
}

void RunControl::StepRun() {
    sim::Step(state_);
    ++ticks_;
    // A tick reached before has its checkpoint already, and the same state.
    if (ticks_ > reached_) {
        reached_ = ticks_;
        if (ticks_ % kCheckpointInterval == 0) checkpoints_.push_back(state_);
    }
    if (state_.hit == 1 && !contact_) contact_ = ticks_;
}

Outcome RunControl::StepForFrame(Outcome outcome) {
    sim::Step(state_);
    BeginRecord();
    outcome.redraw = Redraw::Yes;
    return outcome;
}

Outcome RunControl::Start() {
    // From Paused this continues: nothing of the experiment is reset, and
    // the run on record goes on.
    return Finish(Enter(Event::Start));
}

Outcome RunControl::Stop() { return Finish(Enter(Event::Stop)); }

Outcome RunControl::Tick() {
    if (runState() == kIdle) {
        // dt is 0: the step only recomputes what the frame shows.
        return Finish(StepForFrame(Enter(Event::Tick)));
    }
    StepRun();
    // Also when the run is taken back before its contact and started again.
    const bool atContact = contact_ && *contact_ == ticks_;
    Outcome outcome = Enter(runEnded() ? Event::RunEnds : pauseAtContact_ && atContact ? Event::Contact : Event::Tick);
    outcome.ended = runEnded() && outcome.runStateChanged;
    outcome.redraw = Redraw::Yes;
    return Finish(outcome);
}

Outcome RunControl::StepForward() {
    Outcome outcome = Enter(Event::StepOn);
    if (!runEnded()) {
        StepRun();
        outcome.redraw = Redraw::Yes;
    }
    return Finish(outcome);
}

Outcome RunControl::StepBack() { return GoToTick(ticks_ - 1); }

Outcome RunControl::GoToContact() {
    Outcome outcome = Enter(Event::StepOn);
    if (contact_) {
        const Outcome shown = ShowTick(*contact_);
        outcome.redraw = shown.redraw;
        return Finish(outcome);
    }
    // Ball 1 moves right at 20 pixels per time unit at least, so it reaches
    // ball 2 within a few hundred ticks; the bound only guards the loop.
    constexpr int kMostTicksToContact = 100000;
    for (int n = 0; n < kMostTicksToContact && !contact_; ++n) StepRun();
    outcome.redraw = Redraw::Yes;
    return Finish(outcome);
}

Outcome RunControl::GoToTick(int64_t tick) {
    Outcome outcome = Enter(Event::StepBack);
    if (runState() == kIdle) return Finish(outcome);
    outcome.redraw = ShowTick(tick).redraw;
    return Finish(outcome);
}

Outcome RunControl::ShowTick(int64_t tick) {
    Outcome outcome;
    tick = std::clamp<int64_t>(tick, 0, reached_);
    if (tick == ticks_) return outcome;
    state_ = *StateAtTick(tick);
    ticks_ = tick;
    outcome.redraw = Redraw::Yes;
    return outcome;
}

Outcome RunControl::TempoChosen(int index) {
    Outcome outcome;
    const Tempo tempo = TempoFromIndex(index);
    outcome.tempoChanged = tempo != tempo_;
    tempo_ = tempo;
    return Finish(outcome);
}

Outcome RunControl::PauseAtContactChosen(bool pause) {
    pauseAtContact_ = pause;
    return Finish({});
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

Outcome RunControl::Restart() {
    Outcome outcome = Enter(Event::Restart);
    sim::Restart(state_, speedPosition_, massPosition_, impactPosition_);
    return Finish(StepForFrame(outcome));
}

Outcome RunControl::SpeedChanged(int position) {
    Outcome outcome = Enter(Event::Slider);
    speedPosition_ = std::clamp(position, sim::kSpeedMin, sim::kSpeedMax);
    state_.v1 = sim::SpeedFromPosition(speedPosition_);
    return Finish(StepForFrame(outcome));
}

Outcome RunControl::MassChanged(int position) {
    Outcome outcome = Enter(Event::Slider);
    massPosition_ = std::clamp(position, sim::kMassMin, sim::kMassMax);
    state_.m = sim::MassRatioFromPosition(massPosition_);
    BeginRecord();
    // The mass ratio shows in nothing drawn before the collision.
    return Finish(outcome);
}

Outcome RunControl::ImpactChanged(int position) {
    Outcome outcome = Enter(Event::Slider);
    impactPosition_ = std::clamp(position, sim::kImpactMin, sim::kImpactMax);
    state_.b = sim::ImpactFromPosition(impactPosition_);
    // The balls' vertical offset follows b.
    return Finish(StepForFrame(outcome));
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
