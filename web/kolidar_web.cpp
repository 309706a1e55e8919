// The page's way into the program: the run control, the frame and the
// fingerprints, as plain C functions the page's script calls.
#include <emscripten/emscripten.h>

#include <memory>
#include <string>

#include "appearance/main_window.h"
#include "control/run_control.h"
#include "render/pixel_buffer.h"
#include "render/rasterized_frame.h"
#include "web/run_fingerprint.h"

namespace {

struct Program {
    explicit Program(std::string separator) : control(std::move(separator)) {}
    control::RunControl control;
    render::PixelBuffer frame{appearance::kPicture.width, appearance::kPicture.height};
    std::string text;  // the last text handed out
};

std::unique_ptr<Program> program;

int Draw() {
    render::RasterizeFrame(program->frame, program->control.state(), program->control.decimalSeparator());
    return 1;
}

int DrawIf(control::Redraw redraw) { return redraw == control::Redraw::Yes ? Draw() : 0; }

const char* Text(std::string text) {
    program->text = std::move(text);
    return program->text.c_str();
}

}  // namespace

extern "C" {

// Starts the program afresh (also after "Koniec") and draws the first frame.
EMSCRIPTEN_KEEPALIVE void kolidar_create(const char* decimalSeparator) {
    program = std::make_unique<Program>(decimalSeparator != nullptr ? decimalSeparator : ".");
    Draw();
}

// Every command returns 1 when it drew a new frame.
EMSCRIPTEN_KEEPALIVE int kolidar_start() {
    program->control.Start();
    return 0;
}
EMSCRIPTEN_KEEPALIVE int kolidar_stop() {
    program->control.Stop();
    return 0;
}
EMSCRIPTEN_KEEPALIVE int kolidar_restart() { return DrawIf(program->control.Restart()); }
EMSCRIPTEN_KEEPALIVE int kolidar_tick() { return DrawIf(program->control.Tick().redraw); }
EMSCRIPTEN_KEEPALIVE int kolidar_speed_changed(int position) { return DrawIf(program->control.SpeedChanged(position)); }
EMSCRIPTEN_KEEPALIVE int kolidar_mass_changed(int position) { return DrawIf(program->control.MassChanged(position)); }
EMSCRIPTEN_KEEPALIVE int kolidar_impact_changed(int position) {
    return DrawIf(program->control.ImpactChanged(position));
}

EMSCRIPTEN_KEEPALIVE int kolidar_timer_on() { return program->control.timerOn() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE int kolidar_sliders_enabled() { return program->control.slidersEnabled() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE int kolidar_hit() { return program->control.state().hit; }
EMSCRIPTEN_KEEPALIVE const char* kolidar_status() { return Text(std::string(program->control.statusText())); }
EMSCRIPTEN_KEEPALIVE const char* kolidar_speed_label() { return Text(program->control.speedLabel()); }
EMSCRIPTEN_KEEPALIVE const char* kolidar_mass_label() { return Text(program->control.massLabel()); }
EMSCRIPTEN_KEEPALIVE const char* kolidar_impact_label() { return Text(program->control.impactLabel()); }

// The frame: 570 x 250 RGBA bytes, rows top to bottom.
EMSCRIPTEN_KEEPALIVE const uint8_t* kolidar_frame() { return program->frame.data(); }

EMSCRIPTEN_KEEPALIVE uint32_t kolidar_run_fingerprint(int speed, int mass, int impact) {
    return web::RunFingerprint(speed, mass, impact);
}

}  // extern "C"
