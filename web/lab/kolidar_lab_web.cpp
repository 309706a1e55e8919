// The page's way into "Laboratorium": one LabScreenControl, its picture and
// its words, as plain C functions the lab view's script calls.  A module of
// its own, fetched only when the view is first opened, so that a first visit
// to the main screen carries none of it.
#include <emscripten/emscripten.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "appearance/lab_texts.h"
#include "appearance/language.h"
#include "control/outcome.h"
#include "lab/setup_file.h"
#include "lab/shortest_number.h"
#include "lab_control/lab_measurements.h"
#include "lab_control/lab_presets.h"
#include "lab_control/lab_printout.h"
#include "lab_control/lab_screen_control.h"
#include "lab_control/lab_setup_link.h"
#include "lab_control/lab_words.h"
#include "lab_control/shown_words.h"
#include "render/lab_diagrams.h"
#include "render/lab_live_frame.h"
#include "render/lab_scene.h"
#include "render/pixel_buffer.h"
#include "web/page_constants.h"
#include "web/page_core.h"

namespace {

using lab_control::BallField;
using lab_control::LabScreenControl;

constexpr std::array<BallField, lab_control::kBallFieldCount> kFields{
    BallField::Mass, BallField::Radius, BallField::X, BallField::Y, BallField::Vx, BallField::Vy};
// The fields' names as the setup table's headings start, beside a refusal.
constexpr std::array<std::string_view, lab_control::kBallFieldCount> kFieldNames{"m", "r", "x", "y", "vx", "vy"};
// How near the tip of a velocity arrow the pointer must be to grab it, as
// on the desktop's picture.
constexpr double kTipReach = 12.0;  // picture pixels

// Guess: in "Przewiduj", a ball's guessed arrow, from its tip or its body.
enum class Drag { None, Ball, Tip, Guess };

struct Lab {
    explicit Lab(const std::string& separator) : control(separator) {}
    LabScreenControl control;
    render::LabLiveFrame frame;
    std::string announcement;           // the last event's news
    render::PixelBuffer picture{0, 0};  // the last diagram handed out
    std::string text;                   // the last text handed out
    std::string linkMessage;            // why the last setup link was refused
    Drag drag = Drag::None;
    int dragged = 0;
    render::LabPoint grabOffset;
};

std::unique_ptr<Lab> lab_;

// The outcome applied on this side (the picture drawn, the news kept to be
// read) and handed to the page as the main entry's bits.
int Answer(const control::Outcome& outcome) {
    if (outcome.redraw == control::Redraw::Yes) lab_->frame.Draw(lab_->control);
    lab_->announcement = outcome.announcement;
    return web::OutcomeBits(outcome);
}

template <typename Event, typename... Arguments>
int Handle(Event event, Arguments... arguments) {
    return Answer((lab_->control.*event)(arguments...));
}

const char* Text(std::string text) {
    lab_->text = std::move(text);
    return lab_->text.c_str();
}

const uint8_t* Picture(render::PixelBuffer picture) {
    lab_->picture = std::move(picture);
    return lab_->picture.data();
}

std::string_view Bytes(const char* text, int length) {
    return text != nullptr && length > 0 ? std::string_view(text, static_cast<size_t>(length)) : std::string_view();
}

std::string Figure(double value) { return lab_control::Figure(value, lab_->control.decimalSeparator()); }


double Distance(render::LabPoint a, render::LabPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool Valid(int ball) { return ball >= 0 && ball < static_cast<int>(lab_->control.setup().balls.size()); }

// A press in "Przewiduj": a guessed tip first, then a ball's body (a ball
// without a guess has its arrow drawn out of its centre), as the desktop's
// picture grabs them.
void GrabGuess(render::LabPoint at, const std::vector<lab_control::ShownBall>& balls) {
    const auto guesses = lab_->control.ShownPrediction();
    for (int i = 0; i < static_cast<int>(balls.size()) && lab_->drag == Drag::None; ++i) {
        const auto& ball = balls[static_cast<size_t>(i)];
        const auto& guess = guesses[static_cast<size_t>(i)];
        if (guess && Distance(at, render::VelocityTip(ball.x, ball.y, guess->vx, guess->vy)) <= kTipReach) {
            lab_->drag = Drag::Guess;
            lab_->dragged = i;
        }
    }
    for (int i = 0; i < static_cast<int>(balls.size()) && lab_->drag == Drag::None; ++i) {
        const auto& ball = balls[static_cast<size_t>(i)];
        if (Distance(at, render::PictureFromLab(ball.x, ball.y)) <= ball.r * render::kLabPixelsPerMetre) {
            lab_->drag = Drag::Guess;
            lab_->dragged = i;
        }
    }
}

}  // namespace

extern "C" {

// ---- The language: the same calls as the main entry's, for language.js ----

EMSCRIPTEN_KEEPALIVE void kolidar_add_translation(const char* context, const char* polish, const char* text) {
    web::AddPageTranslation(context, polish, text);
}

EMSCRIPTEN_KEEPALIVE void kolidar_clear_translations() {
    web::ClearPageTranslations();
}

// A lab afresh on the first preset, its picture drawn.
EMSCRIPTEN_KEEPALIVE void kolidar_lab_create(const char* decimalSeparator) {
    lab_ = std::make_unique<Lab>(decimalSeparator != nullptr ? decimalSeparator : ".");
    lab_->frame.Draw(lab_->control);
}

// ---- Time: every event returns its outcome's bits ----

EMSCRIPTEN_KEEPALIVE int kolidar_lab_start() { return Handle(&LabScreenControl::Start); }
EMSCRIPTEN_KEEPALIVE int kolidar_lab_stop() { return Handle(&LabScreenControl::Stop); }
EMSCRIPTEN_KEEPALIVE int kolidar_lab_tick() { return Handle(&LabScreenControl::Tick); }
EMSCRIPTEN_KEEPALIVE int kolidar_lab_step() { return Handle(&LabScreenControl::StepForward); }
EMSCRIPTEN_KEEPALIVE int kolidar_lab_step_back() { return Handle(&LabScreenControl::StepBack); }
EMSCRIPTEN_KEEPALIVE int kolidar_lab_next_collision() { return Handle(&LabScreenControl::GoToNextCollision); }
EMSCRIPTEN_KEEPALIVE int kolidar_lab_previous_collision() {
    return Handle(&LabScreenControl::GoToPreviousCollision);
}
EMSCRIPTEN_KEEPALIVE int kolidar_lab_go_to_tick(int tick) { return Handle(&LabScreenControl::GoToTick, int64_t{tick}); }
EMSCRIPTEN_KEEPALIVE int kolidar_lab_from_start() { return Handle(&LabScreenControl::FromStart); }
// 0: 1x, 1: 1/2x, 2: 1/4x.
EMSCRIPTEN_KEEPALIVE int kolidar_lab_tempo(int index) { return Handle(&LabScreenControl::TempoChosen, index); }

// ---- Setting up ----

EMSCRIPTEN_KEEPALIVE int kolidar_lab_preset(int index) { return Handle(&LabScreenControl::PresetChosen, index); }
// A setup file's text (`length` bytes, as the file picker read it: outside
// input); refused with the file's own message.
EMSCRIPTEN_KEEPALIVE int kolidar_lab_setup_opened(const char* text, int length) {
    return Handle(&LabScreenControl::SetupOpened, Bytes(text, length));
}
// A lab setup link from the page's address ("#lab=1.…", outside input: read
// strictly, never decoded as code or markup).  Its setup is opened from the
// start as a file would be; a refused link opens the default setup, the
// first preset, and says why (kolidar_lab_link_message).
EMSCRIPTEN_KEEPALIVE int kolidar_lab_link_opened(const char* link, int length) {
    const lab_control::LabLinkReading reading = lab_control::ReadLabLinkForPage(Bytes(link, length));
    lab_->linkMessage = reading.opened ? std::string() : reading.message;
    const int back = Handle(&LabScreenControl::FromStart);
    return back | (reading.opened ? Handle(&LabScreenControl::SetupOpened, std::string_view(reading.setupText))
                                  : Handle(&LabScreenControl::PresetChosen, 0));
}
// Why the last link was refused, in the language it was read in; empty when
// it was opened.
EMSCRIPTEN_KEEPALIVE const char* kolidar_lab_link_message() { return Text(lab_->linkMessage); }
// "Kopiuj link": the fragment that reproduces the setup, with its "#".
EMSCRIPTEN_KEEPALIVE const char* kolidar_lab_setup_link() {
    return Text(lab_control::LabLinkFragment(lab_->control.setup()));
}
EMSCRIPTEN_KEEPALIVE int kolidar_lab_ball_count(int count) {
    return Handle(&LabScreenControl::BallCountChosen, count);
}
// Field 0..5: m, r, x, y, vx, vy.
EMSCRIPTEN_KEEPALIVE int kolidar_lab_ball_typed(int ball, int field, const char* text, int length) {
    if (field < 0 || field >= lab_control::kBallFieldCount) return 0;
    return Handle(&LabScreenControl::BallTyped, ball, kFields[static_cast<size_t>(field)], Bytes(text, length));
}
EMSCRIPTEN_KEEPALIVE int kolidar_lab_restitution(int percent) {
    return Handle(&LabScreenControl::RestitutionChosen, percent);
}
EMSCRIPTEN_KEEPALIVE int kolidar_lab_walls(int on) { return Handle(&LabScreenControl::WallsChosen, on != 0); }
EMSCRIPTEN_KEEPALIVE int kolidar_lab_one_dimension(int on) {
    return Handle(&LabScreenControl::OneDimensionChosen, on != 0);
}
EMSCRIPTEN_KEEPALIVE int kolidar_lab_ball_selected(int ball) { return Handle(&LabScreenControl::BallSelected, ball); }
EMSCRIPTEN_KEEPALIVE int kolidar_lab_ball_nudged(int ball, int x, int y) {
    return Handle(&LabScreenControl::BallNudged, ball, x, y);
}
EMSCRIPTEN_KEEPALIVE int kolidar_lab_velocity_nudged(int ball, int x, int y) {
    return Handle(&LabScreenControl::VelocityNudged, ball, x, y);
}

// A ball's centre and its velocity arrow's tip set as the picture's drags
// set them, in metres and metres per second.
EMSCRIPTEN_KEEPALIVE int kolidar_lab_ball_dragged(int ball, double x, double y) {
    return Handle(&LabScreenControl::BallDragged, ball, x, y);
}
EMSCRIPTEN_KEEPALIVE int kolidar_lab_velocity_tip_dragged(int ball, double vx, double vy) {
    return Handle(&LabScreenControl::VelocityTipDragged, ball, vx, vy);
}

// The picture's pointer, at a point in the picture's pixels: a press on a
// velocity arrow's tip or on a ball grabs it (tips first: a short arrow's
// tip lies on its ball) and selects the ball; moves drag it.  As the
// desktop's picture does, only while the setup can be edited.
EMSCRIPTEN_KEEPALIVE int kolidar_lab_pointer_down(double px, double py) {
    lab_->drag = Drag::None;
    if (!lab_->control.setupEditable()) return 0;
    const render::LabPoint at{px, py};
    const std::vector<lab_control::ShownBall> balls = lab_->control.ShownBalls();
    if (lab_->control.predicting()) {
        GrabGuess(at, balls);
        return lab_->drag == Drag::None ? 0 : Handle(&LabScreenControl::BallSelected, lab_->dragged);
    }
    for (int i = 0; i < static_cast<int>(balls.size()) && lab_->drag == Drag::None; ++i) {
        const auto& ball = balls[static_cast<size_t>(i)];
        if ((ball.vx != 0.0 || ball.vy != 0.0) &&
            Distance(at, render::VelocityTip(ball.x, ball.y, ball.vx, ball.vy)) <= kTipReach) {
            lab_->drag = Drag::Tip;
            lab_->dragged = i;
        }
    }
    for (int i = 0; i < static_cast<int>(balls.size()) && lab_->drag == Drag::None; ++i) {
        const auto& ball = balls[static_cast<size_t>(i)];
        const render::LabPoint centre = render::PictureFromLab(ball.x, ball.y);
        if (Distance(at, centre) <= ball.r * render::kLabPixelsPerMetre) {
            lab_->drag = Drag::Ball;
            lab_->dragged = i;
            lab_->grabOffset = {centre.x - px, centre.y - py};
        }
    }
    return lab_->drag == Drag::None ? 0 : Handle(&LabScreenControl::BallSelected, lab_->dragged);
}
EMSCRIPTEN_KEEPALIVE int kolidar_lab_pointer_move(double px, double py) {
    if (lab_->drag == Drag::None || !Valid(lab_->dragged)) return 0;
    const std::vector<lab_control::ShownBall> balls = lab_->control.ShownBalls();
    const auto& ball = balls[static_cast<size_t>(lab_->dragged)];
    if (lab_->drag == Drag::Ball) {
        const render::LabPoint place = render::LabFromPicture(px + lab_->grabOffset.x, py + lab_->grabOffset.y);
        return Handle(&LabScreenControl::BallDragged, lab_->dragged, place.x, place.y);
    }
    const render::LabPoint velocity = render::VelocityFromTip(ball.x, ball.y, px, py);
    if (lab_->drag == Drag::Guess) {
        return Handle(&LabScreenControl::PredictionDragged, lab_->dragged, velocity.x, velocity.y);
    }
    return Handle(&LabScreenControl::VelocityTipDragged, lab_->dragged, velocity.x, velocity.y);
}
EMSCRIPTEN_KEEPALIVE void kolidar_lab_pointer_up() { lab_->drag = Drag::None; }
// What a press there would grab: 0 nothing, 1 a ball, 2 a velocity tip, 3
// a guessed arrow (the last press's, for the pointer's shape).
EMSCRIPTEN_KEEPALIVE int kolidar_lab_dragging() { return static_cast<int>(lab_->drag); }

// ---- "Przewiduj": each ball's velocity after the first collision, guessed ----

// The mode: the picture's pointer drags the guessed arrows instead of the setup's.
EMSCRIPTEN_KEEPALIVE int kolidar_lab_prediction_mode(int on) {
    return Handle(&LabScreenControl::PredictionModeChosen, on != 0);
}
// Component 0 vx', 1 vy'; an empty text drops the ball's guess.
EMSCRIPTEN_KEEPALIVE int kolidar_lab_prediction_typed(int ball, int component, const char* text, int length) {
    return Handle(&LabScreenControl::PredictionTyped, ball, component == 1 ? BallField::Vy : BallField::Vx,
                  Bytes(text, length));
}
// A guessed arrow's tip set as the picture's drag sets it, in m/s in the frame on show.
EMSCRIPTEN_KEEPALIVE int kolidar_lab_prediction_dragged(int ball, double vx, double vy) {
    return Handle(&LabScreenControl::PredictionDragged, ball, vx, vy);
}
// Ctrl + arrows: steps of 0.1 m/s.
EMSCRIPTEN_KEEPALIVE int kolidar_lab_prediction_nudged(int ball, int x, int y) {
    return Handle(&LabScreenControl::PredictionNudged, ball, x, y);
}
EMSCRIPTEN_KEEPALIVE int kolidar_lab_prediction_cleared() { return Handle(&LabScreenControl::PredictionCleared); }

EMSCRIPTEN_KEEPALIVE int kolidar_lab_predicting() { return lab_->control.predicting() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE int kolidar_lab_prediction_empty() { return lab_->control.prediction().Empty() ? 1 : 0; }
// A ball's guessed vx' (0) or vy' (1) as its cell is typed: the shortest
// exact text with the page's separator, as the setup's fields; empty for no guess.
EMSCRIPTEN_KEEPALIVE const char* kolidar_lab_prediction_guess(int ball, int component) {
    const auto& balls = lab_->control.prediction().balls;
    if (ball < 0 || ball >= static_cast<int>(balls.size()) || !balls[static_cast<size_t>(ball)]) return Text({});
    const lab::Velocity& guess = *balls[static_cast<size_t>(ball)];
    std::string text = lab::ShortestText(component == 1 ? guess.vy : guess.vx);
    if (auto at = text.find('.'); at != std::string::npos) text.replace(at, 1, lab_->control.decimalSeparator());
    return Text(std::move(text));
}
// The guessed and the real velocities and the errors: the headings, then a
// line per ball, cells between tabs (as the other tables).
EMSCRIPTEN_KEEPALIVE const char* kolidar_lab_prediction_table() {
    return Text(lab_control::TableText(lab_->control.PredictionTableNow()));
}
// The line above the table: the first collision once compared, else how to
// guess while Idle, or that the guess is locked.
EMSCRIPTEN_KEEPALIVE const char* kolidar_lab_prediction_state() {
    const LabScreenControl& control = lab_->control;
    if (const auto first = control.FirstCollisionShown()) {
        return Text(lab_control::Filled(lab_control::Words(appearance::lab::kPredictionCompared),
                                        {Figure(first->t),
                                         lab_control::CollisionPartners(control.collisionLog().front().collision)}));
    }
    return Text(lab_control::Words(control.setupEditable() ? appearance::lab::kPredictionHint
                                                           : appearance::lab::kPredictionLocked));
}
// The errors in words once the first collision is on show, else empty.
EMSCRIPTEN_KEEPALIVE const char* kolidar_lab_prediction_errors() {
    return Text(lab_->control.PredictionWordsNow());
}

// ---- What is shown ----

// 0 the laboratory frame, 1 the centre of mass's.
EMSCRIPTEN_KEEPALIVE int kolidar_lab_frame(int which) {
    return Handle(&LabScreenControl::FrameChosen,
                  which == 1 ? lab_control::ReferenceFrame::CentreOfMass : lab_control::ReferenceFrame::Laboratory);
}
// Bits: 1 momentum arrows, 2 paths, 4 the centre of mass.
EMSCRIPTEN_KEEPALIVE int kolidar_lab_options(int bits) {
    return Handle(&LabScreenControl::OptionsChosen,
                  lab_control::LabOptions{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0});
}

// ---- The state the controls show ----

EMSCRIPTEN_KEEPALIVE int kolidar_lab_timer_on() { return lab_->control.timerOn() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE int kolidar_lab_timer_interval() { return lab_->control.timerIntervalMs(); }
// 0 Idle, 1 Running, 2 Paused.
EMSCRIPTEN_KEEPALIVE int kolidar_lab_run_state() { return static_cast<int>(lab_->control.runState()); }
EMSCRIPTEN_KEEPALIVE int kolidar_lab_setup_editable() { return lab_->control.setupEditable() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE int kolidar_lab_ball_count_now() { return static_cast<int>(lab_->control.setup().balls.size()); }
EMSCRIPTEN_KEEPALIVE int kolidar_lab_selected() { return lab_->control.selectedBall(); }
EMSCRIPTEN_KEEPALIVE int kolidar_lab_walls_on() { return lab_->control.setup().walls ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE int kolidar_lab_one_dimension_on() { return lab_->control.setup().dimensions == 1 ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE int kolidar_lab_restitution_percent() {
    return static_cast<int>(std::floor(lab_->control.setup().e * 100 + 0.5));
}
EMSCRIPTEN_KEEPALIVE int kolidar_lab_frame_now() {
    return lab_->control.frame() == lab_control::ReferenceFrame::CentreOfMass ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int kolidar_lab_options_now() {
    const lab_control::LabOptions& o = lab_->control.options();
    return (o.momenta ? 1 : 0) | (o.paths ? 2 : 0) | (o.centreOfMass ? 4 : 0);
}
// A ball's field as the setup table shows it: its shortest exact text, with
// the page's decimal separator.
EMSCRIPTEN_KEEPALIVE const char* kolidar_lab_field(int ball, int field) {
    if (!Valid(ball) || field < 0 || field >= lab_control::kBallFieldCount) return Text({});
    std::string text = lab::ShortestText(lab_control::FieldValue(lab_->control.setup().balls[static_cast<size_t>(ball)],
                                                                 kFields[static_cast<size_t>(field)]));
    if (auto at = text.find('.'); at != std::string::npos) text.replace(at, 1, lab_->control.decimalSeparator());
    return Text(std::move(text));
}
EMSCRIPTEN_KEEPALIVE int kolidar_lab_preset_count() { return static_cast<int>(lab_control::LabPresets().size()); }
EMSCRIPTEN_KEEPALIVE const char* kolidar_lab_preset_name(int index) {
    const auto presets = lab_control::LabPresets();
    if (index < 0 || index >= static_cast<int>(presets.size())) return Text({});
    return Text(lab_control::Words(presets[static_cast<size_t>(index)].name));
}

// The time controls: the tick on show and the ticks reached (the page's
// slider takes ints; a run is capped far below that), and which commands
// can act: 1 "Krok wstecz", 2 "Krok", 4 the next collision, 8 the previous.
EMSCRIPTEN_KEEPALIVE int kolidar_lab_ticks() { return static_cast<int>(lab_->control.timeControls().tick); }
EMSCRIPTEN_KEEPALIVE int kolidar_lab_ticks_reached() {
    return static_cast<int>(lab_->control.timeControls().reached);
}
EMSCRIPTEN_KEEPALIVE int kolidar_lab_time_commands() {
    const lab_control::LabTimeControls t = lab_->control.timeControls();
    return (t.canStepBack ? 1 : 0) | (t.canStep ? 2 : 0) | (t.canGoToNext ? 4 : 0) | (t.canGoToPrevious ? 8 : 0);
}
// "t = 1,20 s z 3,40 s".
EMSCRIPTEN_KEEPALIVE const char* kolidar_lab_time_text() {
    const lab_control::LabTimeControls t = lab_->control.timeControls();
    return Text(lab_control::Filled(lab_control::Words(appearance::lab::kTimeOfTime),
                                    {Figure(lab_->control.time()), Figure(lab::LabTickTime(t.reached))}));
}

// ---- Words ----

// The picture's words as of the last frame, for its description.
EMSCRIPTEN_KEEPALIVE const char* kolidar_lab_picture_words() { return Text(lab_->control.pictureWords()); }
// The same words composed anew in the language now set, as news to nobody.
EMSCRIPTEN_KEEPALIVE const char* kolidar_lab_picture_description() {
    const LabScreenControl& control = lab_->control;
    return Text(lab_control::LabPictureWords(control.ShownBalls(), control.FrameName(), control.decimalSeparator()));
}
// The last event's news for screen readers, empty for none.
EMSCRIPTEN_KEEPALIVE const char* kolidar_lab_announcement() { return Text(lab_->announcement); }
// The name of the frame on show.
EMSCRIPTEN_KEEPALIVE const char* kolidar_lab_frame_name() { return Text(lab_->control.FrameName()); }
// The refusal beside an edited value, its ball and field named as the
// desktop names them; empty for none.
EMSCRIPTEN_KEEPALIVE const char* kolidar_lab_refusal() {
    const lab_control::Refusal& refusal = lab_->control.refusal();
    if (refusal.message.empty() || !refusal.field) return Text(refusal.message);
    // A guessed value is named with its prime, as its heading.
    return Text(lab_control::Words(appearance::lab::kBallHeading) + " " + std::to_string(refusal.ball + 1) + ", " +
                std::string(kFieldNames[static_cast<size_t>(*refusal.field)]) + (refusal.prediction ? "′" : "") +
                ": " + refusal.message);
}
// 1 when the refusal is beside a guessed vx' or vy', not the setup's field.
EMSCRIPTEN_KEEPALIVE int kolidar_lab_refusal_in_prediction() { return lab_->control.refusal().prediction ? 1 : 0; }
// Which ball and field the refusal is beside: ball * 8 + field, -1 for none.
EMSCRIPTEN_KEEPALIVE int kolidar_lab_refused_field() {
    const lab_control::Refusal& refusal = lab_->control.refusal();
    if (refusal.message.empty() || !refusal.field) return -1;
    return refusal.ball * 8 + static_cast<int>(*refusal.field);
}
// The ball table and the collision log: the headings, then a line per row,
// cells between tabs (what "Kopiuj" puts on the clipboard).
EMSCRIPTEN_KEEPALIVE const char* kolidar_lab_ball_table() {
    return Text(lab_control::TableText(lab_->control.BallTableNow()));
}
EMSCRIPTEN_KEEPALIVE const char* kolidar_lab_collision_table() {
    return Text(lab_control::TableText(lab_->control.CollisionTableNow()));
}
// "Zapisz…": the log as its CSV file; "Zapisz ustawienia…": the setup file.
EMSCRIPTEN_KEEPALIVE const char* kolidar_lab_collision_csv() { return Text(lab_->control.CollisionLogFile()); }
EMSCRIPTEN_KEEPALIVE const char* kolidar_lab_setup_file() { return Text(lab::WriteSetupFile(lab_->control.setup())); }
// The figures beside the momentum diagram and the energy bar.
EMSCRIPTEN_KEEPALIVE const char* kolidar_lab_momentum_figures() {
    const lab_control::CentreOfMass centre = lab_->control.ShownCentreOfMass();
    return Text(lab_control::Filled(lab_control::Words(appearance::lab::kTotalMomentum),
                                    {Figure(centre.m * centre.vx), Figure(centre.m * centre.vy)}));
}
// 0 the kinetic energy's, 1 the heat's.
EMSCRIPTEN_KEEPALIVE const char* kolidar_lab_energy_figure(int which) {
    const lab_control::EnergyShares shares = render::LabEnergySharesNow(lab_->control);
    return Text(which == 0 ? lab_control::Filled(lab_control::Words(appearance::lab::kKineticFigure),
                                                 {Figure(shares.kinetic)})
                           : lab_control::Filled(lab_control::Words(appearance::lab::kHeatFigure),
                                                 {Figure(shares.heat)}));
}
// "Drukuj / PDF": the printed page's own lines, as the desktop lab prints
// them, dated as the browser words today: the title, the date, the time
// and frame shown, the note that only the log's latest rows are printed
// (empty when all are), then the setup, a line each.  The ball table, the
// diagrams with their figures and the log print as the view shows them,
// the log's latest kolidar_lab_printed_collisions_at_most() rows.
EMSCRIPTEN_KEEPALIVE const char* kolidar_lab_printout_heading(int year, int month, int day) {
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", year, month, day);
    const control::Printout page = lab_control::LabPrintout(lab_->control, date);
    std::string text = page.title + "\n" + page.date + "\n" + page.angleBetween;
    text += "\n" + (page.sections.empty() ? std::string() : page.sections.front().note);
    for (const std::string& line : page.setup) text += "\n" + line;
    return Text(std::move(text));
}
EMSCRIPTEN_KEEPALIVE int kolidar_lab_printed_collisions_at_most() { return lab_control::kPrintedCollisionsAtMost; }
// The length in bytes of the last text handed out, for copying it exactly.
EMSCRIPTEN_KEEPALIVE int kolidar_lab_text_length() { return static_cast<int>(lab_->text.size()); }

// ---- Pictures: RGBA bytes, rows top to bottom ----

EMSCRIPTEN_KEEPALIVE int kolidar_lab_picture_width() { return render::kLabPictureWidth; }
EMSCRIPTEN_KEEPALIVE int kolidar_lab_picture_height() { return render::kLabPictureHeight; }
EMSCRIPTEN_KEEPALIVE const uint8_t* kolidar_lab_picture() { return lab_->frame.buffer().data(); }
// The rows the last draw can have changed: from kolidar_lab_changed(1) to
// kolidar_lab_changed(3), columns from (0) to (2); zero wide for none.
EMSCRIPTEN_KEEPALIVE int kolidar_lab_changed(int which) {
    const render::Box& box = lab_->frame.changedBox();
    return which == 0 ? box.x1 : which == 1 ? box.y1 : which == 2 ? box.x2 : box.y2;
}
EMSCRIPTEN_KEEPALIVE int kolidar_lab_momentum_size() { return render::kLabMomentumDiagramSize; }
EMSCRIPTEN_KEEPALIVE int kolidar_lab_energy_width() { return render::kLabEnergyBarWidth; }
EMSCRIPTEN_KEEPALIVE int kolidar_lab_energy_height() { return render::kLabEnergyBarHeight; }
EMSCRIPTEN_KEEPALIVE const uint8_t* kolidar_lab_momentum_picture() {
    return Picture(render::RasterizeLabMomentumDiagram(lab_->control));
}
EMSCRIPTEN_KEEPALIVE const uint8_t* kolidar_lab_energy_picture() {
    return Picture(render::RasterizeLabEnergyBar(lab_->control));
}
// The colours of the energy bar's parts, 0xRRGGBB: 0 kinetic, 1 heat.
EMSCRIPTEN_KEEPALIVE int kolidar_lab_energy_colour(int which) {
    const render::Color c = which == 0 ? render::kLabKineticColor : render::kLabHeatColor;
    return (c.r << 16) | (c.g << 8) | c.b;
}

}  // extern "C"
