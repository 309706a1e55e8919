/*
 * Turns the user's actions in the lab into changes of the setup, the run and the pupil's guess,
 * and answers each with an Outcome saying what the screen must refresh. The setup and the guess
 * change only while Idle, through EditSetup and EditPrediction; a changed setup starts a new
 * recording through RestartRun. StepRun extends the run together with its log and its history of
 * ball states, Enter moves the run state, and Shown finishes a change of what is on show by
 * working out which tables and words are out of date. Walking back keeps the log and history, so
 * readers limit themselves to the run's current tick.
 */
#include "lab_control/lab_screen_control.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "appearance/lab_texts.h"
#include "appearance/language.h"
#include "lab/setup_file.h"
#include "lab/shortest_number.h"
#include "lab_control/collision_log.h"
#include "lab_control/lab_presets.h"
#include "lab_control/lab_words.h"
#include "lab_control/shown_words.h"

namespace lab_control {

// RestartRun completes the object: it gives the history its entry for tick 0, which the path
// readers count on, and an empty guess for each ball.
LabScreenControl::LabScreenControl(std::string decimalSeparator)
    : decimalSeparator_(std::move(decimalSeparator)), setup_(PresetSetup(0)), start_(setup_), run_(setup_) {
    RestartRun();
}

// Starts a new recording of setup_ at tick 0. It leaves the run state alone, so callers must be
// Idle or have entered Idle first. Guesses are kept, since Restart should not wipe them; the
// resize only drops those of removed balls and adds empty ones for new balls.
void LabScreenControl::RestartRun() {
    start_ = lab::World(setup_);
    run_ = LabRun(setup_);
    log_.clear();
    // history_[n] holds the balls at tick n, so the list starts with tick 0 and StepRun adds one
    // entry for each new tick.
    history_.assign(1, BallsNow(start_));
    prediction_.balls.resize(setup_.balls.size());
    ++pathsRecording_;
    // The selected ball may have been removed: with index 2 selected and two balls left, the
    // selection falls to index 1. The clamp needs at least one ball in the setup.
    selected_ = std::clamp(selected_, 0, static_cast<int>(setup_.balls.size()) - 1);
}

// The table of states × events:
//
//   event      Idle              Running           Paused
//   Start      Running           -                 Running
//   Stop       -                 Paused            -
//   Restart    -                 Idle              Idle
//   StepOn     Paused            Paused            -
//   StepBack   -                 Paused            -
//   RunEnds    -                 Paused, ended     -
//
// "-" keeps the state.  StepOn is "Krok" and "Do następnego zderzenia";
// StepBack is "Krok wstecz", "Do poprzedniego zderzenia" and the timeline,
// none of which has a run to walk while Idle (the caller does nothing then).
Outcome LabScreenControl::Enter(Event event) {
    const LabRunState before = state_;
    switch (event) {
        case Event::Start: state_ = LabRunState::Running; break;
        case Event::Stop:
        case Event::StepBack:
        case Event::RunEnds:
            if (state_ == LabRunState::Running) state_ = LabRunState::Paused;
            break;
        case Event::StepOn: state_ = LabRunState::Paused; break;
        case Event::Restart: state_ = LabRunState::Idle; break;
    }
    Outcome outcome;
    outcome.runStateChanged = state_ != before;
    // Leaving Idle or coming back locks or frees the setup's controls.
    outcome.slidersChanged = (before == LabRunState::Idle) != (state_ == LabRunState::Idle);
    // A change of state moves the timeline by itself; callers that change the tick without a
    // change of state set this flag themselves.
    outcome.timelineDue = outcome.runStateChanged;
    outcome.ended = event == Event::RunEnds;
    return outcome;
}

// Call this last, once the run, the state and the setup are as they should appear, because it
// reads them all. It compares what the tables depend on with what was last reported and flags only
// the tables that differ. With `announce` it also puts into words the contacts of the tick on
// show.
Outcome LabScreenControl::Shown(Outcome outcome, bool announce) {
    outcome.redraw = control::Redraw::Yes;
    const std::vector<ShownBall> balls = ShownBalls();
    TableInputs inputs;
    inputs.frame = frame_;
    inputs.e = setup_.e;
    // The log is in tick order, so the first later contact ends the count: contacts at ticks 40,
    // 40 and 90 count as two when tick 60 is on show.
    for (const LoggedCollision& logged : log_) {
        if (logged.tick > run_.tick()) break;
        ++inputs.contacts;
    }
    // Positions are left out on purpose: a ball in free flight keeps its mass and velocity, so
    // such a tick flags no table and only the picture is redrawn.
    auto massesAndVelocities = [](const std::vector<ShownBall>& shown, std::vector<double>& into) {
        for (const ShownBall& ball : shown) into.insert(into.end(), {ball.m, ball.vx, ball.vy});
    };
    massesAndVelocities(balls, inputs.now);
    massesAndVelocities(ShownStart(), inputs.start);
    const bool first = !reportedTables_.has_value();
    outcome.measurements.values = first || inputs.frame != reportedTables_->frame ||
                                  inputs.now != reportedTables_->now || inputs.start != reportedTables_->start;
    outcome.measurements.runs = first || inputs.frame != reportedTables_->frame || inputs.e != reportedTables_->e ||
                                inputs.contacts != reportedTables_->contacts || inputs.start != reportedTables_->start;
    reportedTables_ = std::move(inputs);
    // The words describe the previous picture; pictureWords() builds them again when they are next
    // asked for.
    pictureWords_.clear();
    // Tick 0 is the setup itself, and logged contacts begin at tick 1, so there is nothing to
    // announce there.
    if (announce && run_.tick() > 0) {
        std::vector<lab::Collision> now;
        for (const LoggedCollision& logged : log_) {
            if (logged.tick == run_.tick()) now.push_back(logged.collision);
        }
        outcome.announcement = CollisionAnnouncement(now, balls, decimalSeparator_);
        if (!now.empty() && !log_.empty() && log_.front().tick == run_.tick() && !prediction_.Empty()) {
            // The guess is judged the moment the first collision is seen.
            outcome.announcement += ' ' + PredictionWordsNow();
        }
    }
    return outcome;
}

// Advances one tick and keeps the log and the history in step with the run. Returns false, with
// nothing changed, when the run is at its longest.
bool LabScreenControl::StepRun() {
    if (run_.tick() >= kLabMaxTicks) return false;
    // This must be read before the step. With ticks recorded up to 10, stepping from 9 to 10 also
    // ends with the two equal, and asking afterwards would log tick 10 a second time.
    const bool fresh = run_.tick() == run_.ticksReached();
    std::vector<lab::Collision> collisions;
    run_.StepForward(&collisions);
    if (fresh) {
        for (const lab::Collision& c : collisions) log_.push_back({c, run_.tick()});
        history_.push_back(BallsNow(run_.world()));
    }
    return true;
}

// Shows a tick already on record. The StepBack event pauses a running run, as otherwise the next
// timer tick would carry it off again; callers rule out Idle first.
Outcome LabScreenControl::ShowTick(int64_t tick, bool announce) {
    run_.GoToTick(tick);
    Outcome outcome = Enter(Event::StepBack);
    outcome.timelineDue = true;
    return Shown(outcome, announce);
}

Outcome LabScreenControl::Start() {
    if (state_ == LabRunState::Running) return {};
    // A run at its last tick cannot go on; the user has to walk back or restart first.
    if (run_.tick() >= kLabMaxTicks) return {};
    ticksSinceTimeline_ = 0;
    return Enter(Event::Start);
}

Outcome LabScreenControl::Stop() {
    if (state_ != LabRunState::Running) return {};
    return Enter(Event::Stop);
}

// One beat of the timer while Running. The step that reaches the last tick ends the run in the
// same call, so the final picture and the Paused state arrive together; the StepRun check covers a
// run that is already at the limit.
Outcome LabScreenControl::Tick() {
    if (state_ != LabRunState::Running) return {};
    if (!StepRun()) return Enter(Event::RunEnds);
    Outcome outcome;
    if (run_.tick() >= kLabMaxTicks) outcome = Enter(Event::RunEnds);
    // The timeline follows the run a few times a second, and exactly once
    // it stops.
    if (++ticksSinceTimeline_ >= control::kTimelineEveryTicks) {
        ticksSinceTimeline_ = 0;
        outcome.timelineDue = true;
    }
    return Shown(outcome, true);
}

// A single step pauses a running run and takes an Idle one to Paused, which locks the setup's
// controls.
Outcome LabScreenControl::StepForward() {
    if (run_.tick() >= kLabMaxTicks) return {};
    Outcome outcome = Enter(Event::StepOn);
    StepRun();
    outcome.timelineDue = true;
    return Shown(outcome, true);
}

Outcome LabScreenControl::StepBack() {
    if (state_ == LabRunState::Idle || run_.tick() == 0) return {};
    return ShowTick(run_.tick() - 1, false);
}

// Looks first among the recorded contacts, then computes new ticks up to a limit. The state
// changes only once a contact is found, so a search in vain from Idle leaves the setup open to
// editing.
Outcome LabScreenControl::GoToNextCollision() {
    const int64_t from = run_.tick();
    // A contact already on record, or the run computed on until one comes.
    for (const LoggedCollision& logged : log_) {
        if (logged.tick > from) {
            Outcome outcome = Enter(Event::StepOn);
            run_.GoToTick(logged.tick);
            outcome.timelineDue = true;
            return Shown(outcome, true);
        }
    }
    // The limit counts from the furthest tick reached, not the one on show, so repeating a search
    // that found nothing looks further each time, until kLabMaxTicks.
    const int64_t limit = std::min(kLabMaxTicks, run_.ticksReached() + kNextCollisionSearchTicks);
    // The loop above found no contact between here and the end of the record, so the search can
    // begin at that end, where each StepRun enters a new tick and logs what it finds.
    run_.GoToTick(run_.ticksReached());
    const size_t known = log_.size();
    while (log_.size() == known && run_.tick() < limit) StepRun();
    // The log grows only when a new tick had a contact, so an unchanged size means the search
    // reached its limit. The ticks computed stay on record and are replayed when the run gets to
    // them.
    if (log_.size() == known) {
        // None within reach: back where it was, the timeline longer.
        run_.GoToTick(from);
        Outcome outcome;
        outcome.timelineDue = true;
        return outcome;
    }
    Outcome outcome = Enter(Event::StepOn);
    outcome.timelineDue = true;
    return Shown(outcome, true);
}

Outcome LabScreenControl::GoToPreviousCollision() {
    if (state_ == LabRunState::Idle) return {};
    const int64_t from = run_.tick();
    // Searching from the back with a strict comparison skips all contacts of the tick on show:
    // with contacts at 40, 90 and 90, tick 90 goes back to 40.
    const auto previous =
        std::find_if(log_.rbegin(), log_.rend(), [from](const LoggedCollision& logged) { return logged.tick < from; });
    if (previous == log_.rend()) return {};
    return ShowTick(previous->tick, true);
}

Outcome LabScreenControl::GoToTick(int64_t tick) {
    if (state_ == LabRunState::Idle) return {};
    return ShowTick(std::clamp<int64_t>(tick, 0, run_.ticksReached()), false);
}

// Goes back to the setup with an empty record but keeps the guess, so the same prediction can be
// run again. The controls are flagged even when the lab was Idle already, where Enter reports no
// change.
Outcome LabScreenControl::FromStart() {
    Outcome outcome = Enter(Event::Restart);
    RestartRun();
    outcome.timelineDue = true;
    outcome.slidersChanged = true;
    return Shown(outcome, false);
}

Outcome LabScreenControl::TempoChosen(int index) {
    const control::Tempo chosen = control::TempoFromIndex(index);
    Outcome outcome;
    outcome.tempoChanged = chosen != tempo_;
    tempo_ = chosen;
    return outcome;
}

// A slower tempo lengthens the pause between ticks and not the tick itself, so the run computes
// the same states at any tempo.
int LabScreenControl::timerIntervalMs() const {
    switch (tempo_) {
        case control::Tempo::Full: return control::kTimerIntervalMs;
        case control::Tempo::Half: return 2 * control::kTimerIntervalMs;
        case control::Tempo::Quarter: return 4 * control::kTimerIntervalMs;
    }
    return control::kTimerIntervalMs;
}

LabTimeControls LabScreenControl::timeControls() const {
    LabTimeControls controls;
    controls.tick = run_.tick();
    controls.reached = run_.ticksReached();
    controls.canStepBack = state_ != LabRunState::Idle && run_.tick() > 0;
    controls.canStep = run_.tick() < kLabMaxTicks;
    controls.canGoToNext = controls.canStep;
    // The first log entry has the lowest tick, so it alone decides whether any contact lies before
    // the tick on show.
    controls.canGoToPrevious = state_ != LabRunState::Idle && !log_.empty() && log_.front().tick < run_.tick();
    return controls;
}

// The common route of every setup change. `edit` runs only while Idle and returns the reason for a
// refusal, or an empty string once setup_ is changed. A refusal is kept for the status line and
// the run stays as it was; a success records the run anew.
template <typename Edit>
Outcome LabScreenControl::EditSetup(int ball, std::optional<BallField> field, Edit edit) {
    Outcome outcome;
    Refusal refusal{ball, field, {}};
    if (state_ != LabRunState::Idle) {
        refusal.message = Words(appearance::lab::kOnlyWhileSettingUp);
    } else {
        refusal.message = edit();
    }
    // Compared before refusal_ is overwritten. A success after a refusal counts as a change too,
    // as the old message then has to disappear.
    outcome.statusChanged =
        refusal.message != refusal_.message || refusal.ball != refusal_.ball || refusal.field != refusal_.field;
    refusal_ = refusal;
    if (!refusal_.message.empty() || state_ != LabRunState::Idle) {
        // The controls show the setup as it stays.
        outcome.slidersChanged = true;
        return outcome;
    }
    // Must follow the edit, since the starting world and the run are built from setup_.
    RestartRun();
    outcome.slidersChanged = true;
    outcome.timelineDue = true;
    return Shown(outcome, false);
}

Outcome LabScreenControl::PresetChosen(int index) {
    return EditSetup(-1, std::nullopt, [&] {
        setup_ = PresetSetup(index);
        // The old guesses belong to other balls; RestartRun then sizes the emptied list to the new
        // setup.
        prediction_ = {};
        return std::string();
    });
}

Outcome LabScreenControl::SetupOpened(std::string_view fileText) {
    return EditSetup(-1, std::nullopt, [&] {
        const lab::SetupOrRefusal read = lab::ReadSetupFile(fileText);
        // Returns before anything is assigned, so a refused file leaves both the setup and the
        // guess as they were.
        if (const std::string* refused = std::get_if<std::string>(&read)) return *refused;
        setup_ = std::get<lab::Setup>(read);
        prediction_ = {};
        return std::string();
    });
}

Outcome LabScreenControl::BallCountChosen(int count) {
    return EditSetup(-1, std::nullopt, [&] { return SetBallCount(setup_, count); });
}

Outcome LabScreenControl::BallTyped(int ball, BallField field, std::string_view text) {
    return EditSetup(ball, field, [&] { return SetBallText(setup_, ball, field, text); });
}

Outcome LabScreenControl::RestitutionChosen(int percent) {
    return EditSetup(-1, std::nullopt, [&] {
        SetRestitutionPercent(setup_, percent);
        return std::string();
    });
}

Outcome LabScreenControl::WallsChosen(bool walls) {
    return EditSetup(-1, std::nullopt, [&] { return SetWalls(setup_, walls); });
}

Outcome LabScreenControl::OneDimensionChosen(bool oneDimension) {
    return EditSetup(-1, std::nullopt, [&] { return SetDimensions(setup_, oneDimension ? 1 : 2); });
}

Outcome LabScreenControl::BallDragged(int ball, double x, double y) {
    // The selection moves before the edit is tried, so grabbing a ball selects it even when the
    // run has locked the setup.
    selected_ = std::clamp(ball, 0, static_cast<int>(setup_.balls.size()) - 1);
    return EditSetup(-1, std::nullopt, [&] {
        DragBall(setup_, ball, x, y);
        return std::string();
    });
}

Outcome LabScreenControl::VelocityTipDragged(int ball, double vx, double vy) {
    selected_ = std::clamp(ball, 0, static_cast<int>(setup_.balls.size()) - 1);
    return EditSetup(-1, std::nullopt, [&] {
        SetVelocity(setup_, ball, vx, vy);
        return std::string();
    });
}

// Keyboard moves become a drag to the position so many steps away, so they follow the same rules
// as the mouse.
Outcome LabScreenControl::BallNudged(int ball, int stepsX, int stepsY) {
    if (ball < 0 || ball >= static_cast<int>(setup_.balls.size())) return {};
    const lab::BallSetup& moved = setup_.balls[static_cast<size_t>(ball)];
    return BallDragged(ball, moved.x + stepsX * kNudgeDistance, moved.y + stepsY * kNudgeDistance);
}

Outcome LabScreenControl::VelocityNudged(int ball, int stepsX, int stepsY) {
    if (ball < 0 || ball >= static_cast<int>(setup_.balls.size())) return {};
    const lab::BallSetup& changed = setup_.balls[static_cast<size_t>(ball)];
    return VelocityTipDragged(ball, changed.vx + stepsX * kNudgeVelocity, changed.vy + stepsY * kNudgeVelocity);
}

Outcome LabScreenControl::BallSelected(int ball) {
    if (ball < 0 || ball >= static_cast<int>(setup_.balls.size()) || ball == selected_) return {};
    selected_ = ball;
    Outcome outcome;
    outcome.redraw = control::Redraw::Yes;
    outcome.slidersChanged = true;
    return outcome;
}

// A frame changes only how the run is shown, so it can be chosen in any state. Shown then flags
// both kinds of table, because the frame is among the inputs it compares.
Outcome LabScreenControl::FrameChosen(ReferenceFrame frame) {
    if (frame == frame_) return {};
    frame_ = frame;
    Outcome outcome;
    outcome.statusChanged = true;  // the frame's name on screen
    return Shown(outcome, false);
}

Outcome LabScreenControl::OptionsChosen(LabOptions options) {
    if (options == options_) return {};
    options_ = options;
    Outcome outcome;
    outcome.redraw = control::Redraw::Yes;
    return outcome;
}

// The guess's counterpart of EditSetup. It does not restart the run, since a guess has no effect
// on the physics. A ball out of range skips `edit` without a refusal, which PredictionCleared
// relies on when it passes -1.
template <typename Edit>
Outcome LabScreenControl::EditPrediction(int ball, std::optional<BallField> field, Edit edit) {
    Outcome outcome;
    // The last value marks a refusal typed into the guess's table, so that it is not taken for one
    // about the same ball and field of the setup.
    Refusal refusal{ball, field, {}, field.has_value()};
    if (state_ != LabRunState::Idle) {
        refusal.message = Words(appearance::lab::kOnlyWhileSettingUp);
    } else if (ball >= 0 && ball < static_cast<int>(prediction_.balls.size())) {
        refusal.message = edit(prediction_.balls[static_cast<size_t>(ball)]);
    }
    outcome.statusChanged = refusal.message != refusal_.message || refusal.ball != refusal_.ball ||
                            refusal.field != refusal_.field || refusal.prediction != refusal_.prediction;
    refusal_ = refusal;
    // The table shows the guess as it stands, refused or not.
    outcome.slidersChanged = true;
    if (!refusal_.message.empty()) return outcome;
    outcome.redraw = control::Redraw::Yes;
    // The collision table carries the guess in columns of its own, so it changes with the guess.
    outcome.measurements.runs = true;
    pictureWords_.clear();
    return outcome;
}

// While Idle the guesses themselves are read out; later their errors are, which gives no words
// until the first collision is on show.
void LabScreenControl::AddPredictionWords() const {
    if (prediction_.Empty()) return;
    if (!pictureWords_.empty() && pictureWords_.back() != ' ') pictureWords_ += ' ';
    if (state_ == LabRunState::Idle) {
        pictureWords_ += GuessWords(ShownPrediction(), decimalSeparator_);
    } else {
        pictureWords_ += PredictionWordsNow();
    }
}

// What to add to a laboratory velocity to get the one on show. The shift is the same for every
// ball, so ball 0 is enough: at 1.5 m/s, with the centre of mass moving at 0.75 m/s, it shows as
// 0.75 and the shift is -0.75.
lab::Velocity LabScreenControl::FrameVelocityShift() const {
    if (frame_ == ReferenceFrame::Laboratory || run_.world().ballCount() == 0) return {};
    const ShownBall shown = ShownBalls().front();
    const lab::Ball real = run_.world().BallNow(0);
    return {shown.vx - real.vx, shown.vy - real.vy};
}

namespace {

// A guessed velocity from the mouse or the keyboard: to the hundredth of a
// m/s (no pupil guesses finer, and the table stays readable), each
// component within the allowed speed, none across the line in 1D.
lab::Velocity ClampedGuess(const lab::Setup& setup, double vx, double vy) {
    const double most = lab::kMaxSpeedComponent;
    // Rounds first and limits afterwards: 1.234 becomes 1.23, and a value beyond the limit ends
    // exactly on it.
    auto hundredths = [most](double value) { return std::clamp(std::round(value * 100.0) / 100.0, -most, most); };
    return {hundredths(vx), setup.dimensions == 1 ? 0.0 : hundredths(vy)};
}

}  // namespace

Outcome LabScreenControl::PredictionModeChosen(bool on) {
    if (on == predicting_) return {};
    predicting_ = on;
    Outcome outcome;
    outcome.redraw = control::Redraw::Yes;
    outcome.slidersChanged = true;
    return outcome;
}

Outcome LabScreenControl::PredictionDragged(int ball, double vx, double vy) {
    if (ball >= 0 && ball < static_cast<int>(setup_.balls.size())) selected_ = ball;
    const lab::Velocity shift = FrameVelocityShift();
    return EditPrediction(ball, std::nullopt, [&](std::optional<lab::Velocity>& guess) {
        // The arrow is dragged in the frame on show but the guess is kept in the laboratory frame.
        // With a shift of -0.75 a tip dragged to 0.25 is stored as 1.0.
        guess = ClampedGuess(setup_, vx - shift.vx, vy - shift.vy);
        return std::string();
    });
}

// Typed values are laboratory velocities, as the table shows them, so no frame shift applies, and
// they are kept as typed without rounding to hundredths.
Outcome LabScreenControl::PredictionTyped(int ball, BallField component, std::string_view text) {
    const BallField field = component == BallField::Vy ? BallField::Vy : BallField::Vx;
    return EditPrediction(ball, field, [&](std::optional<lab::Velocity>& guess) {
        std::string_view trimmed = text;
        while (!trimmed.empty() && trimmed.front() == ' ') trimmed.remove_prefix(1);
        while (!trimmed.empty() && trimmed.back() == ' ') trimmed.remove_suffix(1);
        // Clearing either cell removes the ball's whole guess, both components.
        if (trimmed.empty()) {
            guess.reset();
            return std::string();
        }
        double value = 0.0;
        if (!ReadTypedNumber(trimmed, value)) return Words(appearance::lab::kNotANumber);
        // Written as a negated comparison so that a value that is not a number is refused as well.
        if (!(std::fabs(value) <= lab::kMaxSpeedComponent)) {
            return Filled(Words(appearance::lab::kOutOfRange),
                          {lab::ShortestText(-lab::kMaxSpeedComponent), lab::ShortestText(lab::kMaxSpeedComponent)});
        }
        if (field == BallField::Vy && setup_.dimensions == 1 && value != 0.0) {
            return Words(appearance::lab::kOneDimensionVy);
        }
        // The component not typed keeps its value, or is 0 in a new guess: typing 1.2 for vx first
        // gives (1.2, 0).
        lab::Velocity changed = guess.value_or(lab::Velocity{});
        (field == BallField::Vx ? changed.vx : changed.vy) = value;
        guess = changed;
        return std::string();
    });
}

Outcome LabScreenControl::PredictionNudged(int ball, int stepsX, int stepsY) {
    if (ball < 0 || ball >= static_cast<int>(setup_.balls.size())) return {};
    selected_ = ball;
    return EditPrediction(ball, std::nullopt, [&](std::optional<lab::Velocity>& guess) {
        const lab::BallSetup& start = setup_.balls[static_cast<size_t>(ball)];
        // Without a guess the first nudge starts from the ball's velocity at the start, so the
        // arrow moves on from the one already drawn.
        const lab::Velocity from = guess.value_or(lab::Velocity{start.vx, start.vy});
        guess = ClampedGuess(setup_, from.vx + stepsX * kNudgeVelocity, from.vy + stepsY * kNudgeVelocity);
        return std::string();
    });
}

Outcome LabScreenControl::PredictionCleared() {
    // Refused, as any edit of the guess, unless Idle.
    if (state_ == LabRunState::Idle) {
        for (auto& guess : prediction_.balls) guess.reset();
    }
    // Ball -1 edits nothing; the call is there for the refusal message outside Idle and for the
    // refresh flags.
    return EditPrediction(-1, std::nullopt, [](std::optional<lab::Velocity>&) { return std::string(); });
}

// Depends on the tick on show and not on the record, so walking back before the first contact
// hides the comparison again.
std::optional<FirstCollision> LabScreenControl::FirstCollisionShown() const {
    if (log_.empty() || log_.front().tick > run_.tick()) return std::nullopt;
    return FirstCollisionOf(log_, start_);
}

std::vector<std::optional<lab::Velocity>> LabScreenControl::ShownPrediction() const {
    std::vector<std::optional<lab::Velocity>> shown = prediction_.balls;
    const lab::Velocity shift = FrameVelocityShift();
    for (auto& guess : shown) {
        if (guess) *guess = {guess->vx + shift.vx, guess->vy + shift.vy};
    }
    return shown;
}

TextTable LabScreenControl::PredictionTableNow() const {
    return PredictionTable(prediction_, FirstCollisionShown(), decimalSeparator_);
}

std::string LabScreenControl::PredictionWordsNow() const {
    const std::optional<FirstCollision> first = FirstCollisionShown();
    return first ? PredictionWords(prediction_, *first, decimalSeparator_) : std::string();
}

std::vector<ShownBall> LabScreenControl::ShownBalls() const { return BallsInFrame(run_.world(), start_, frame_); }

std::vector<ShownBall> LabScreenControl::ShownStart() const { return BallsInFrame(start_, start_, frame_); }

std::vector<std::vector<ShownBall>> LabScreenControl::ShownPaths() const {
    const size_t ticks = ShownPathLength();
    // The history is ordered by tick and then ball; the result is turned round, one path for each
    // ball.
    std::vector<std::vector<ShownBall>> paths(setup_.balls.size());
    for (size_t i = 0; i < paths.size(); ++i) {
        paths[i].reserve(ticks);
        for (size_t tick = 0; tick < ticks; ++tick) paths[i].push_back(ShownPathPoint(i, tick));
    }
    return paths;
}

size_t LabScreenControl::ShownPathLength() const {
    // The history is recorded anew with every setup, so it holds the setup's
    // balls; the check only keeps a reader inside it.
    if (history_.front().size() != setup_.balls.size()) return 0;
    // Tick 0 counts as a point, so tick 60 gives 61 points; after a walk back the later history is
    // left out.
    return std::min(history_.size(), static_cast<size_t>(run_.tick()) + 1);
}

// Nothing is checked here: `tick` must be below ShownPathLength() and `ball` must be one of the
// setup's.
ShownBall LabScreenControl::ShownPathPoint(size_t ball, size_t tick) const {
    const std::vector<ShownBall>& at = history_[tick];
    ShownBall shown = at[ball];
    if (frame_ == ReferenceFrame::CentreOfMass) {
        // Each point moved back by how far the centre of mass had gone at
        // its own tick, so a path stays put as the run goes on.
        const CentreOfMass origin = CentreOfMassOf(history_.front());
        const CentreOfMass centre = CentreOfMassOf(at);
        shown.x -= centre.x - origin.x;
        shown.y -= centre.y - origin.y;
    }
    return shown;
}

// Built on first request and kept until Shown or EditPrediction clears it, so a run nobody listens
// to does not compose sentences at every tick.
const std::string& LabScreenControl::pictureWords() const {
    if (pictureWords_.empty()) {
        pictureWords_ = LabPictureWords(ShownBalls(), FrameName(), decimalSeparator_);
        AddPredictionWords();
    }
    return pictureWords_;
}

TextTable LabScreenControl::BallTableNow() const { return BallTable(ShownBalls(), ShownStart(), decimalSeparator_); }

TextTable LabScreenControl::CollisionTableNow() const {
    TextTable table = CollisionTable(log_, run_.tick(), start_, decimalSeparator_);
    // A run without a guess has the log as it always was.
    if (!prediction_.Empty()) {
        AddPredictionColumns(table, log_, run_.tick(), prediction_, FirstCollisionShown(), decimalSeparator_);
    }
    return table;
}

std::string LabScreenControl::CollisionLogFile() const {
    // Both lists are filled together because the extra columns are matched to the log row for row;
    // contacts after the tick on show go into neither.
    std::vector<lab::Collision> upToNow;
    std::vector<LoggedCollision> shown;
    for (const LoggedCollision& logged : log_) {
        if (logged.tick <= run_.tick()) {
            upToNow.push_back(logged.collision);
            shown.push_back(logged);
        }
    }
    if (prediction_.Empty()) return CollisionLogCsv(upToNow);
    const ExtraColumns columns = PredictionCsvColumns(shown, prediction_, FirstCollisionShown());
    return CollisionLogCsv(upToNow, &columns);
}

std::string LabScreenControl::FrameName() const {
    return Words(frame_ == ReferenceFrame::Laboratory ? appearance::lab::kLabFrame
                                                      : appearance::lab::kCentreOfMassFrame);
}

}  // namespace lab_control
