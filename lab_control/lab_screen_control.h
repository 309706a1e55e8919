// The run control of the "Laboratorium" screen, without any toolkit: the
// desktop window and the page hold one and only show what it says.  Every
// event answers with one control::Outcome (control/outcome.h), read here as:
//   redraw           the picture (and its words) to be drawn anew;
//   runStateChanged  Idle, Running or Paused changed: the timer on or off;
//   statusChanged    the refusal beside an edited value, or its clearing;
//   slidersChanged   the setup's controls: their values and whether they
//                    can be edited;
//   timelineDue      the time controls (while running, every few ticks);
//   tempoChanged     the timer's interval;
//   ended            the run reached its longest and stopped;
//   announcement     a collision, for screen readers (polite);
//   measurements     values: the ball table; runs: the collision log.
//
// States × events (see the table in lab_screen_control.cpp):
//   Idle     the setup on show at tick 0, editable; the timer off.
//   Running  the timer on; each tick one frame on.
//   Paused   the timer off, the run kept; the time commands walk it.
// Edits are taken only while Idle: "Od początku" returns there from any
// state with the setup as it was.  Every frame on show, however it was
// reached (a tick, "Krok", "Krok wstecz", a collision command, the
// timeline), is the plain run's frame at that tick, at any e: the run is
// recorded with checkpoints (lab_control/lab_run.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "control/outcome.h"
#include "control/run_control.h"
#include "lab/setup.h"
#include "lab_control/lab_measurements.h"
#include "lab_control/lab_prediction.h"
#include "lab_control/lab_run.h"
#include "lab_control/reference_frame.h"
#include "lab_control/setup_editor.h"

namespace lab_control {

using control::Outcome;
enum class LabRunState { Idle, Running, Paused };

// The longest run: ten minutes of the lab's time.
inline constexpr int64_t kLabMaxTicks = int64_t{10} * 60 * lab::kLabTicksPerSecond;
// How far "Do następnego zderzenia" looks ahead of the time reached.
inline constexpr int64_t kNextCollisionSearchTicks = int64_t{60} * lab::kLabTicksPerSecond;
// The keyboard's steps: arrows move a ball, Shift + arrows change its
// velocity.
inline constexpr double kNudgeDistance = 0.05;  // m
inline constexpr double kNudgeVelocity = 0.1;   // m/s

struct LabOptions {
    bool momenta = false;
    bool paths = false;
    bool centreOfMass = false;
    bool operator==(const LabOptions&) const = default;
};

struct LabTimeControls {
    int64_t tick = 0;
    int64_t reached = 0;
    bool canStepBack = false;
    bool canStep = true;
    bool canGoToNext = true;
    bool canGoToPrevious = false;
};

// A refused edit: which value (a ball's field, or none for the other
// controls) and why.
struct Refusal {
    int ball = -1;
    std::optional<BallField> field;
    std::string message;
    // The field is the ball's guessed vx' or vy', not its setup's.
    bool prediction = false;
};

class LabScreenControl {
public:
    // Starts Idle on the first preset.
    explicit LabScreenControl(std::string decimalSeparator);

    // Time.
    Outcome Start();
    Outcome Stop();
    Outcome Tick();
    Outcome StepForward();
    Outcome StepBack();
    Outcome GoToNextCollision();
    Outcome GoToPreviousCollision();
    Outcome GoToTick(int64_t tick);
    Outcome FromStart();
    Outcome TempoChosen(int index);

    // Setting up (Idle only; refused otherwise).
    Outcome PresetChosen(int index);
    // A setup file's text; refused with the file's own message.
    Outcome SetupOpened(std::string_view fileText);
    Outcome BallCountChosen(int count);
    Outcome BallTyped(int ball, BallField field, std::string_view text);
    Outcome RestitutionChosen(int percent);
    Outcome WallsChosen(bool walls);
    Outcome OneDimensionChosen(bool oneDimension);
    // The picture's mouse: a ball's centre and its velocity arrow's tip, in
    // metres and metres per second.
    Outcome BallDragged(int ball, double x, double y);
    Outcome VelocityTipDragged(int ball, double vx, double vy);
    // The keyboard: steps of kNudgeDistance and kNudgeVelocity.
    Outcome BallNudged(int ball, int stepsX, int stepsY);
    Outcome VelocityNudged(int ball, int stepsX, int stepsY);
    Outcome BallSelected(int ball);

    // "Przewiduj": each ball's velocity after the first collision, guessed.
    // The guess is edited while Idle only, like the setup (refused with the
    // same message otherwise); "Od początku" keeps it, a preset or an opened
    // file drops it with the setup it was made for.  The mode, which may be
    // chosen at any time, makes the picture's mouse drag the guessed arrows'
    // tips instead of the setup's.
    Outcome PredictionModeChosen(bool on);
    // A guessed arrow's tip dragged, in the frame on show; clamped as a
    // velocity tip is.
    Outcome PredictionDragged(int ball, double vx, double vy);
    // vx' (Vx) or vy' (Vy) typed; an empty text drops the ball's guess.
    Outcome PredictionTyped(int ball, BallField component, std::string_view text);
    // Steps of kNudgeVelocity from the guess, or from the ball's velocity at
    // the start when it has none.
    Outcome PredictionNudged(int ball, int stepsX, int stepsY);
    Outcome PredictionCleared();

    // What is shown.
    Outcome FrameChosen(ReferenceFrame frame);
    Outcome OptionsChosen(LabOptions options);

    LabRunState runState() const { return state_; }
    bool timerOn() const { return state_ == LabRunState::Running; }
    bool setupEditable() const { return state_ == LabRunState::Idle; }
    control::Tempo tempo() const { return tempo_; }
    int timerIntervalMs() const;
    LabTimeControls timeControls() const;

    const lab::Setup& setup() const { return setup_; }
    const lab::World& world() const { return run_.world(); }
    const lab::World& startWorld() const { return start_; }
    int64_t tick() const { return run_.tick(); }
    double time() const { return lab::LabTickTime(run_.tick()); }
    int selectedBall() const { return selected_; }
    ReferenceFrame frame() const { return frame_; }
    const LabOptions& options() const { return options_; }
    const Refusal& refusal() const { return refusal_; }
    const std::string& decimalSeparator() const { return decimalSeparator_; }
    const LabPrediction& prediction() const { return prediction_; }
    bool predicting() const { return predicting_; }
    // The first collision once the tick on show has reached it.
    std::optional<FirstCollision> FirstCollisionShown() const;
    // The guesses in the frame on show (nothing for a ball not guessed).
    std::vector<std::optional<lab::Velocity>> ShownPrediction() const;
    TextTable PredictionTableNow() const;
    // The errors in words once the first collision is on show, else empty.
    std::string PredictionWordsNow() const;

    // The balls on show and at the start, in the chosen frame.
    std::vector<ShownBall> ShownBalls() const;
    std::vector<ShownBall> ShownStart() const;
    CentreOfMass ShownCentreOfMass() const { return CentreOfMassOf(ShownBalls()); }
    // How far the chosen frame has moved from the laboratory's.
    FrameShift ShownShift() const { return ShiftOfFrame(run_.world(), start_, frame_); }
    // Each ball's centre at every tick up to the one on show, in the frame:
    // paths[ball][tick].
    std::vector<std::vector<ShownBall>> ShownPaths() const;
    // The same paths read in place, for a picture that draws each tick's
    // step and keeps the rest: how many ticks they hold, and ball `ball`'s
    // point at `tick` (below ShownPathLength()).  A point once recorded
    // stays as it is until the run is recorded anew (a changed setup, "Od
    // początku"), which pathsRecording() counts, or the frame changes.
    size_t ShownPathLength() const;
    ShownBall ShownPathPoint(size_t ball, size_t tick) const;
    uint64_t pathsRecording() const { return pathsRecording_; }

    TextTable BallTableNow() const;
    TextTable CollisionTableNow() const;
    // The collision log up to the tick on show, as the CSV file of "Zapisz…".
    std::string CollisionLogFile() const;
    // Every contact of the run reached so far, in order.
    const std::vector<LoggedCollision>& collisionLog() const { return log_; }
    // The picture's words as of the last frame (and the guesses, while they
    // are made, or their errors once compared), put into words when first
    // asked for after it: a running picture need not be read every tick.
    const std::string& pictureWords() const;
    // The name of the frame on show, in the current language.
    std::string FrameName() const;

private:
    enum class Event { Start, Stop, Restart, StepOn, StepBack, RunEnds };
    Outcome Enter(Event event);
    // The answer to a changed frame on show: measurements, words,
    // announcement.
    Outcome Shown(Outcome outcome, bool announce);
    // One tick on; false at the run's end.
    bool StepRun();
    Outcome ShowTick(int64_t tick, bool announce);
    // An edit of the setup: refused unless Idle; `edit` returns the refusal.
    template <typename Edit>
    Outcome EditSetup(int ball, std::optional<BallField> field, Edit edit);
    void RestartRun();
    // An edit of the guess: refused unless Idle; `edit` returns the refusal.
    template <typename Edit>
    Outcome EditPrediction(int ball, std::optional<BallField> field, Edit edit);
    // The guesses' or their errors' words after the picture's own.
    void AddPredictionWords() const;
    // What the frame on show adds to a laboratory velocity.
    lab::Velocity FrameVelocityShift() const;

    std::string decimalSeparator_;
    lab::Setup setup_;
    lab::World start_;
    LabRun run_;
    std::vector<LoggedCollision> log_;
    // Each reached tick's balls in the laboratory frame, for the paths.
    std::vector<std::vector<ShownBall>> history_;
    uint64_t pathsRecording_ = 0;
    LabRunState state_ = LabRunState::Idle;
    control::Tempo tempo_ = control::Tempo::Full;
    ReferenceFrame frame_ = ReferenceFrame::Laboratory;
    LabOptions options_;
    LabPrediction prediction_;
    bool predicting_ = false;
    int selected_ = 0;
    Refusal refusal_;
    // Empty until asked for (no frame's words are empty).
    mutable std::string pictureWords_;
    int64_t ticksSinceTimeline_ = 0;
    // What the tables were last reported from: the ball table reads only
    // the masses and velocities (now and at the start, in the frame), the
    // log only its contacts up to the tick on show, so a frame between
    // collisions leaves both as they were and need not be shown anew.
    struct TableInputs {
        ReferenceFrame frame = ReferenceFrame::Laboratory;
        double e = 0.0;
        size_t contacts = 0;
        std::vector<double> now, start;  // m, vx, vy of each ball
        bool operator==(const TableInputs&) const = default;
    };
    std::optional<TableInputs> reportedTables_;
};

}  // namespace lab_control
