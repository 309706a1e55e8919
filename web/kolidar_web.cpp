// The page's way into the program: the run control, the frame, the
// measurements panel and the fingerprints, as plain C functions the page's
// script calls.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "appearance/language.h"
#include "appearance/measurements_texts.h"
#include "appearance/prediction_texts.h"
#include "appearance/window_layout.h"
#include "control/measurement_words.h"
#include "control/outcome.h"
#include "control/printout.h"
#include "control/run_store.h"
#include "control/session.h"
#include "control/setup_link.h"
#include "render/pixel_buffer.h"
#include "render/rasterized_frame.h"
#include "web/page_constants.h"
#include "web/page_core.h"
#include "web/panel_view.h"
#include "web/run_fingerprint.h"

namespace {

using control::RunControl;

struct Program {
    explicit Program(const std::string& separator) : session(separator) {}
    // The run control and the measurements model, kept in step after every
    // event, the panel open or not: runs made with it closed are listed too.
    control::Session session;
    const control::RunControl& control = session.control();
    const control::MeasurementsModel& measurements = session.measurements();
    render::PixelBuffer frame{appearance::kPicture.width, appearance::kPicture.height};
    // What changed since the page last asked: it redraws only those parts.
    control::MeasurementsChanges changes{true, true, true, true};
    std::string announcement;  // the last event's news
    // What the panel says about keeping the runs list in the browser, as
    // its Polish text (translated when asked for); empty for nothing.
    std::string_view runsMessage;
    // The runs list changed since the page last kept it.
    bool runsChanged = false;
    render::PixelBuffer picture{0, 0};  // the last picture handed out
    std::string text;                   // the last text handed out
    control::SliderSetup linkSetup;     // the last setup link read
};

std::unique_ptr<Program> program;

void Draw() { render::RasterizeFrame(program->frame, program->control.state(), program->control.decimalSeparator()); }

// The outcome applied on this side (the frame drawn, the panel's changes
// kept until asked for, the news kept to be read), and handed to the page
// as bits (web/page_constants.h).
int Answer(const control::Outcome& outcome) {
    if (outcome.redraw == control::Redraw::Yes) Draw();
    program->changes |= outcome.measurements;
    program->runsChanged |= outcome.measurements.runs;
    program->announcement = outcome.announcement;
    return web::OutcomeBits(outcome);
}

template <typename Event, typename... Arguments>
int Handle(Event event, Arguments... arguments) {
    return Answer(program->session.Handle(event, arguments...));
}

const uint8_t* Picture(render::PixelBuffer picture) {
    program->picture = std::move(picture);
    return program->picture.data();
}

const char* Text(std::string text) {
    program->text = std::move(text);
    return program->text.c_str();
}


}  // namespace

namespace {

// "Przewiduj"'s fields by number, and outside input as a view.
control::PredictionField FieldAt(int field) { return static_cast<control::PredictionField>(std::clamp(field, 0, 3)); }

std::string_view Outside(const char* text, int length) {
    return text != nullptr && length > 0 ? std::string_view(text, static_cast<size_t>(length)) : std::string_view();
}

}  // namespace

extern "C" {

// ---- The language ----

// One text of the page's language: every composed text the core hands out
// afterwards (status line, picture description, the panel's tables) uses it.
EMSCRIPTEN_KEEPALIVE void kolidar_add_translation(const char* context, const char* polish, const char* text) {
    web::AddPageTranslation(context, polish, text);
}

// Back to Polish, the program's own language.
EMSCRIPTEN_KEEPALIVE void kolidar_clear_translations() {
    web::ClearPageTranslations();
}

// Starts the program afresh (also after "Koniec") and draws the first frame.
EMSCRIPTEN_KEEPALIVE void kolidar_create(const char* decimalSeparator) {
    program = std::make_unique<Program>(decimalSeparator != nullptr ? decimalSeparator : ".");
    Draw();
}

// Every event returns its outcome as bits (web/page_constants.h); the first,
// 1, says it drew a new frame.
EMSCRIPTEN_KEEPALIVE int kolidar_start() { return Handle(&RunControl::Start); }
EMSCRIPTEN_KEEPALIVE int kolidar_stop() { return Handle(&RunControl::Stop); }
EMSCRIPTEN_KEEPALIVE int kolidar_restart() { return Handle(&RunControl::Restart); }
EMSCRIPTEN_KEEPALIVE int kolidar_tick() { return Handle(&RunControl::Tick); }
EMSCRIPTEN_KEEPALIVE int kolidar_speed_changed(int position) { return Handle(&RunControl::SpeedChanged, position); }
EMSCRIPTEN_KEEPALIVE int kolidar_mass_changed(int position) { return Handle(&RunControl::MassChanged, position); }
EMSCRIPTEN_KEEPALIVE int kolidar_impact_changed(int position) { return Handle(&RunControl::ImpactChanged, position); }

EMSCRIPTEN_KEEPALIVE int kolidar_timer_on() { return program->control.timerOn() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE int kolidar_sliders_enabled() { return program->control.slidersEnabled() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE int kolidar_hit() { return program->control.state().hit; }
// In the page's language, as the desktop window shows it.
EMSCRIPTEN_KEEPALIVE const char* kolidar_status() {
    return Text(appearance::Translated("MainWindow", program->control.statusText()));
}
EMSCRIPTEN_KEEPALIVE const char* kolidar_speed_label() { return Text(program->control.speedLabel()); }
EMSCRIPTEN_KEEPALIVE const char* kolidar_mass_label() { return Text(program->control.massLabel()); }
EMSCRIPTEN_KEEPALIVE const char* kolidar_impact_label() { return Text(program->control.impactLabel()); }
// The picture's words for screen readers, the same as the desktop's, as of
// the last frame.
EMSCRIPTEN_KEEPALIVE const char* kolidar_picture_words() { return Text(program->control.pictureWords()); }
// The same words composed anew in the language now set, as news to nobody.
EMSCRIPTEN_KEEPALIVE const char* kolidar_picture_description() {
    return Text(program->session.control().DescribeAnew());
}
// The last event's news for screen readers, empty for none.
EMSCRIPTEN_KEEPALIVE const char* kolidar_announcement() { return Text(program->announcement); }

// The frame: 570 x 250 RGBA bytes, rows top to bottom.
EMSCRIPTEN_KEEPALIVE const uint8_t* kolidar_frame() { return program->frame.data(); }

// ---- The measurements panel ----

// The time commands; like the others they return their outcome.
EMSCRIPTEN_KEEPALIVE int kolidar_step() { return Handle(&RunControl::StepForward); }
EMSCRIPTEN_KEEPALIVE int kolidar_step_back() { return Handle(&RunControl::StepBack); }
EMSCRIPTEN_KEEPALIVE int kolidar_to_contact() { return Handle(&RunControl::GoToContact); }
EMSCRIPTEN_KEEPALIVE int kolidar_go_to_tick(int tick) { return Handle(&RunControl::GoToTick, int64_t{tick}); }
// 0: 1x, 1: 1/2x, 2: 1/4x (control::TempoFromIndex).
EMSCRIPTEN_KEEPALIVE int kolidar_set_tempo(int index) { return Handle(&RunControl::TempoChosen, index); }
EMSCRIPTEN_KEEPALIVE int kolidar_timer_interval() { return program->control.timerIntervalMs(); }

// The timeline: the tick on show and the ticks reached so far (the page's
// slider takes ints; a run is capped far below that), and which step
// commands can act: 1 "Krok wstecz", 2 "Krok", 4 "Do zderzenia".
EMSCRIPTEN_KEEPALIVE int kolidar_ticks() { return static_cast<int>(program->control.timeControls().tick); }
EMSCRIPTEN_KEEPALIVE int kolidar_ticks_reached() { return static_cast<int>(program->control.timeControls().reached); }
// While the animation runs, the timeline is shown anew on every this many ticks.
EMSCRIPTEN_KEEPALIVE int kolidar_timeline_every() { return control::kTimelineEveryTicks; }
EMSCRIPTEN_KEEPALIVE int kolidar_time_commands() {
    const control::TimeControls t = program->control.timeControls();
    namespace bit = web::time_commands;
    return (t.canStepBack ? bit::kCanStepBack : 0) | (t.canStep ? bit::kCanStep : 0) |
           (t.canGoToContact ? bit::kCanGoToContact : 0);
}

// What changed since the last call: 1 the values (table, angle, momentum
// diagram, energy bars), 2 the scattering plot, 4 the runs list.
EMSCRIPTEN_KEEPALIVE int kolidar_panel_changes() {
    const auto c = program->changes;
    program->changes = {};
    namespace bit = web::panel;
    return (c.values ? bit::kValues : 0) | (c.plot ? bit::kPlot : 0) | (c.runs ? bit::kRuns : 0) |
           (c.prediction ? bit::kPrediction : 0);
}
EMSCRIPTEN_KEEPALIVE const char* kolidar_values_table() { return Text(web::TableText(program->measurements)); }
EMSCRIPTEN_KEEPALIVE const char* kolidar_angle_between() { return Text(program->measurements.AngleBetweenText()); }
EMSCRIPTEN_KEEPALIVE int kolidar_run_count() { return static_cast<int>(program->measurements.runs().runs().size()); }
EMSCRIPTEN_KEEPALIVE const char* kolidar_runs_tsv() {
    return Text(program->measurements.runs().TabSeparatedText(program->measurements.decimalSeparator()));
}
EMSCRIPTEN_KEEPALIVE const char* kolidar_runs_csv() {
    return Text(program->measurements.runs().CsvText(program->measurements.decimalSeparator()));
}
// The length in bytes of the last text handed out, for copying it exactly.
EMSCRIPTEN_KEEPALIVE int kolidar_text_length() { return static_cast<int>(program->text.size()); }
EMSCRIPTEN_KEEPALIVE int kolidar_clear_runs() { return Answer(program->session.ClearRuns()); }
// "Cofnij": the runs "Wyczyść" took, back until the next run is listed.
EMSCRIPTEN_KEEPALIVE int kolidar_undo_clear() { return Answer(program->session.UndoClearRuns()); }
EMSCRIPTEN_KEEPALIVE int kolidar_can_undo_clear() { return program->measurements.canUndoClear() ? 1 : 0; }
// "Pauza przy zderzeniu": 1 on, 0 off.
EMSCRIPTEN_KEEPALIVE int kolidar_pause_at_contact(int pause) {
    return Handle(&RunControl::PauseAtContactChosen, pause != 0);
}
EMSCRIPTEN_KEEPALIVE int kolidar_pauses_at_contact() { return program->control.pauseAtContact() ? 1 : 0; }

// The runs list as the browser keeps it (control/run_store.h), to be stored
// after every change.
EMSCRIPTEN_KEEPALIVE const char* kolidar_runs_store() {
    return Text(control::SerializeRuns(program->measurements.runs().runs()));
}
// Whether the list changed since the last call: the page keeps it then.
EMSCRIPTEN_KEEPALIVE int kolidar_runs_changed() {
    const bool changed = program->runsChanged;
    program->runsChanged = false;
    return changed ? 1 : 0;
}
// The kept runs in place of the list, from `text` (`length` bytes) as the
// browser gave it back: outside input, taken only whole and sound.  1 when
// taken; 0 when refused, the list then empty with a message.
EMSCRIPTEN_KEEPALIVE int kolidar_restore_runs(const char* text, int length) {
    const control::ParsedRuns parsed = control::ParseRuns(
        text != nullptr && length > 0 ? std::string_view(text, static_cast<size_t>(length)) : std::string_view());
    program->runsMessage = parsed.problem ? appearance::kKeptRunsUnreadable : std::string_view();
    Answer(program->session.RestoreRuns(parsed.runs));
    // The list is as the store has it: nothing to keep anew.
    program->runsChanged = false;
    return parsed.problem ? 0 : 1;
}
// What came of keeping the list: 0 kept, 1 the browser refused its storage
// (reading or writing it).  A message stays until the list is kept again.
EMSCRIPTEN_KEEPALIVE void kolidar_runs_kept(int refused) {
    if (refused != 0) {
        program->runsMessage = appearance::kBrowserKeepsNoRuns;
    } else {
        program->runsMessage = {};
    }
    program->changes.runs = true;
}
// That message in the page's language, empty for none.
EMSCRIPTEN_KEEPALIVE const char* kolidar_runs_message() {
    return Text(program->runsMessage.empty() ? std::string()
                                             : appearance::Translated("Measurements", program->runsMessage));
}

// "Drukuj / PDF": the printed page's heading as the desktop prints it, one
// line each: the title, the date (given as year, month and day: the
// browser's today), then the setup lines; and the note under a runs list
// longer than the page prints (empty for none), which prints its latest
// kolidar_printed_runs_at_most() rows.
EMSCRIPTEN_KEEPALIVE const char* kolidar_printout_heading(int year, int month, int day) {
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", year, month, day);
    const control::Printout page = control::MeasurementsPrintout(program->measurements, date);
    std::string text = page.title + "\n" + page.date;
    for (const std::string& line : page.setup) text += "\n" + line;
    return Text(std::move(text));
}
EMSCRIPTEN_KEEPALIVE const char* kolidar_printed_runs_note() {
    return Text(control::PrintedRuns(program->measurements.runs(), program->measurements.decimalSeparator()).note);
}
EMSCRIPTEN_KEEPALIVE int kolidar_printed_runs_at_most() { return control::kPrintedRunsAtMost; }

// The pictures as RGBA bytes, rows top to bottom, drawn anew on each call:
// 240 x 180, 120 x 180 and 260 x 200.
EMSCRIPTEN_KEEPALIVE const uint8_t* kolidar_momentum_picture() {
    return Picture(web::MomentumPicture(program->measurements));
}
EMSCRIPTEN_KEEPALIVE const uint8_t* kolidar_energy_picture() {
    return Picture(web::EnergyPicture(program->measurements));
}
EMSCRIPTEN_KEEPALIVE const uint8_t* kolidar_scattering_picture() {
    return Picture(web::ScatteringPicture(program->measurements));
}

// The words and numbers beside the three pictures (web/panel_view.h).
EMSCRIPTEN_KEEPALIVE const char* kolidar_momentum_labels() {
    return Text(web::MomentumLabelsText(program->measurements));
}
EMSCRIPTEN_KEEPALIVE const char* kolidar_energy_labels() { return Text(web::EnergyLabelsText(program->measurements)); }
EMSCRIPTEN_KEEPALIVE const char* kolidar_scattering_labels() {
    return Text(web::ScatteringLabelsText(program->measurements));
}
// "t = 12·dt = 0,40 jc" at the tick on show, and the line on the units.
EMSCRIPTEN_KEEPALIVE const char* kolidar_time_text() {
    const control::TimeControls t = program->control.timeControls();
    return Text(control::TimeAtTickText(std::min(t.tick, t.reached), program->measurements.decimalSeparator()));
}
EMSCRIPTEN_KEEPALIVE const char* kolidar_units_text() {
    return Text(control::UnitsLegendText(program->measurements.decimalSeparator()));
}

// ---- "Przewiduj" ----

// 1 a prediction is entered, 2 it is locked (a run goes on), 4 its run is
// listed and its errors shown.
EMSCRIPTEN_KEEPALIVE int kolidar_prediction_state() {
    const control::MeasurementsModel& m = program->measurements;
    namespace bit = web::prediction;
    return (m.prediction() ? bit::kEntered : 0) | (m.predictionLocked() ? bit::kLocked : 0) |
           (m.PredictedRunOnShow() != nullptr ? bit::kChecked : 0);
}
// Field 0..3 (θ1, θ2, v1′, v2′) as the prediction entered has it; empty for none.
EMSCRIPTEN_KEEPALIVE const char* kolidar_prediction_field(int field) {
    const control::MeasurementsModel& m = program->measurements;
    const control::FinishedRun* run = m.PredictedRunOnShow();
    const std::optional<control::Prediction> p = run != nullptr ? run->prediction : m.prediction();
    return Text(p ? control::PredictedValueText(FieldAt(field), *p, m.decimalSeparator()) : std::string());
}
// Whether a typed text (`length` bytes, outside input) is a value of the field.
EMSCRIPTEN_KEEPALIVE int kolidar_prediction_valid(int field, const char* text, int length) {
    return control::ParsePredictedValue(FieldAt(field), Outside(text, length), program->measurements.decimalSeparator())
               ? 1
               : 0;
}
// What a refused field says, in the page's language.
EMSCRIPTEN_KEEPALIVE const char* kolidar_prediction_problem(int field) {
    return Text(control::PredictionFieldProblem(FieldAt(field), program->measurements.decimalSeparator()));
}
// The four typed texts, one line each; entered when all four are values.
EMSCRIPTEN_KEEPALIVE int kolidar_prediction_type(const char* text, int length) {
    std::string_view rest = Outside(text, length);
    control::Prediction p;
    for (int i = 0; i < control::kPredictionFields; ++i) {
        const size_t end = rest.find('\n');
        const std::optional<int> value = control::ParsePredictedValue(
            FieldAt(i), rest.substr(0, end), program->measurements.decimalSeparator());
        if (!value) return 0;
        control::SetPredictedValue(FieldAt(i), p, *value);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return Answer(program->session.EnterPrediction(p));
}
// A ball's arrow dragged to (dx, dy) picture pixels from its centre, or
// moved by keys; the other values as entered (0 where none yet).
EMSCRIPTEN_KEEPALIVE int kolidar_prediction_tip(int ball, double dx, double dy) {
    const control::Prediction p = program->measurements.prediction().value_or(control::Prediction{});
    return Answer(program->session.EnterPrediction(control::WithArrow(p, ball == 1 ? 1 : 0, dx, dy)));
}
EMSCRIPTEN_KEEPALIVE int kolidar_prediction_nudge(int ball, int tenths, int hundredths) {
    const control::Prediction p = program->measurements.prediction().value_or(control::Prediction{});
    return Answer(program->session.EnterPrediction(control::Nudged(p, ball == 1 ? 1 : 0, tenths, hundredths)));
}
EMSCRIPTEN_KEEPALIVE int kolidar_prediction_clear() { return Answer(program->session.ClearPrediction()); }
// The errors in words once the run is listed; empty before.
EMSCRIPTEN_KEEPALIVE const char* kolidar_prediction_errors() {
    const control::FinishedRun* run = program->measurements.PredictedRunOnShow();
    return Text(run != nullptr ? control::PredictionErrorsText(*run, program->measurements.decimalSeparator())
                               : std::string());
}
// The picture (render/prediction_picture.h) as RGBA bytes, `selected`'s
// handle marked; and a ball's centre in it, coordinate 0 x, 1 y.
EMSCRIPTEN_KEEPALIVE const uint8_t* kolidar_prediction_picture(int selected) {
    return Picture(web::PredictionPicture(program->measurements, selected));
}
EMSCRIPTEN_KEEPALIVE int kolidar_prediction_centre(int ball, int coordinate) {
    const control::FinishedRun* run = program->measurements.PredictedRunOnShow();
    const render::Point c = render::ContactCentres(
        run != nullptr ? run->impactPosition : program->measurements.impactPosition())[ball == 1 ? 1 : 0];
    return coordinate == 0 ? c.x : c.y;
}
// The panel's texts in the page's language, one a line: the button, the
// title, the hint, locked, without, remove, the picture's name, its keys,
// the four fields' names, the legend.
EMSCRIPTEN_KEEPALIVE const char* kolidar_prediction_texts() {
    std::string text;
    for (std::string_view polish :
         {appearance::kPredictShow, appearance::kPredictBox, appearance::kPredictHint, appearance::kPredictLocked,
          appearance::kPredictNone, appearance::kPredictClear, appearance::kPredictPictureName,
          appearance::kPredictPictureKeys, appearance::kPredictTheta1Name, appearance::kPredictTheta2Name,
          appearance::kPredictU1Name, appearance::kPredictU2Name, appearance::kPredictLegend}) {
        if (!text.empty()) text += '\n';
        text += appearance::Translated("Measurements", polish);
    }
    return Text(std::move(text));
}

// ---- Setup links ----

// The sliders' setup as an address's fragment, "#s=1.6.5.100".
EMSCRIPTEN_KEEPALIVE const char* kolidar_setup_link() {
    const RunControl& control = program->control;
    return Text(control::SetupLinkFragment(
        {control.speedPosition(), control.massPosition(), control.impactPosition()}));
}
// Reads the page's fragment (`length` bytes, as the address bar gave it:
// outside input).  1 when it is a setup: its positions are then
// kolidar_link_position(0, 1, 2), speed, mass and impact; 0 when refused.
// Nothing else is touched: the page moves the sliders itself.
EMSCRIPTEN_KEEPALIVE int kolidar_read_setup_link(const char* link, int length) {
    const control::SetupOrProblem read = control::ReadSetupLink(
        link != nullptr && length > 0 ? std::string_view(link, static_cast<size_t>(length)) : std::string_view());
    const auto* setup = std::get_if<control::SliderSetup>(&read);
    program->linkSetup = setup != nullptr ? *setup : control::SliderSetup{};
    return setup != nullptr ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int kolidar_link_position(int which) {
    const control::SliderSetup& setup = program->linkSetup;
    return which == 0 ? setup.speed : which == 1 ? setup.mass : setup.impact;
}

EMSCRIPTEN_KEEPALIVE uint32_t kolidar_run_fingerprint(int speed, int mass, int impact) {
    return web::RunFingerprint(speed, mass, impact);
}

}  // extern "C"
