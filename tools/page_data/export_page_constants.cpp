// Writes the numbers the page's script shares with the core, as a script
// that sets globalThis.kolidarConstants: the picture's size and the
// window's client area's, the sliders' ranges, the animation's timer
// interval, the measurement pictures' sizes and the bits in which the WebAssembly entry answers.  The script copies
// none of them, so it cannot drift from the core.  The same goes for the
// Polish texts the page's "Pomiary" composes itself, which it looks up in the
// language files by these very keys.
// Usage: export_page_constants OUTPUT.js
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "appearance/measurements_texts.h"
#include "appearance/window_layout.h"
#include "control/run_control.h"
#include "render/measurement_pictures.h"
#include "render/prediction_picture.h"
#include "web/page_constants.h"

namespace {

std::string Field(const char* name, int value) { return std::string(name) + ": " + std::to_string(value); }

// A JavaScript string literal: UTF-8 passes through, as the page is UTF-8.
std::string Text(const char* name, std::string_view text) {
    std::string literal = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            literal += '\\';
            literal += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            literal += escaped;
        } else {
            literal += c;
        }
    }
    return std::string(name) + ": " + literal + "\"";
}

std::string Size(const char* name, int width, int height) {
    return std::string(name) + ": {" + Field("width", width) + ", " + Field("height", height) + "}";
}

std::string Slider(const appearance::SliderSettings& slider) {
    return std::string(slider.name) + ": {" + Field("min", slider.minimum) + ", " + Field("max", slider.maximum) +
           ", " + Field("start", slider.position) + ", " + Field("line", slider.lineSize) + ", " +
           Field("page", slider.pageSize) + ", " + Field("ticks", slider.tickInterval) + "}";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    namespace outcome = web::outcome;
    namespace panel = web::panel;
    namespace commands = web::time_commands;
    const std::string script =
        "// The numbers the page shares with the core, written by the site's build\n"
        "// (tools/page_data/export_page_constants.cpp).\n"
        "globalThis.kolidarConstants = {\n"
        "  " +
        Size("frame", appearance::kPicture.width, appearance::kPicture.height) + ",\n" + "  " +
        Size("client", appearance::kClientWidth, appearance::kClientHeight) + ",\n" + "  " +
        Field("tickMs", control::kTimerIntervalMs) + ",\n" + "  sliders: {" + Slider(appearance::kSpeedSlider) + ", " +
        Slider(appearance::kMassSlider) + ", " + Slider(appearance::kImpactSlider) + "},\n" + "  pictures: {" +
        Size("momentum", render::kMomentumDiagramWidth, render::kMomentumDiagramHeight) + ", " +
        Size("energy", render::kEnergyBarsWidth, render::kEnergyBarsHeight) + ", " +
        Size("scattering", render::kScatteringPlotWidth, render::kScatteringPlotHeight) + ", " +
        Size("prediction", render::kPredictionPictureWidth, render::kPredictionPictureHeight) + "},\n" +
        "  outcome: {" +
        Field("redraw", outcome::kRedraw) + ", " + Field("runState", outcome::kRunState) + ", " +
        Field("status", outcome::kStatus) + ", " + Field("sliders", outcome::kSliders) + ", " +
        Field("timeline", outcome::kTimeline) + ", " + Field("tempo", outcome::kTempo) + ", " +
        Field("ended", outcome::kEnded) + ", " + Field("announcement", outcome::kAnnouncement) + ", " +
        Field("measurements", outcome::kMeasurements) + "},\n" + "  panel: {" + Field("values", panel::kValues) + ", " +
        Field("plot", panel::kPlot) + ", " + Field("runs", panel::kRuns) + ", " +
        Field("prediction", panel::kPrediction) + "},\n" + "  predictionState: {" +
        Field("entered", web::prediction::kEntered) + ", " + Field("locked", web::prediction::kLocked) + ", " +
        Field("checked", web::prediction::kChecked) + "},\n" + "  timeCommands: {" +
        Field("canStepBack", commands::kCanStepBack) + ", " + Field("canStep", commands::kCanStep) + ", " +
        Field("canGoToContact", commands::kCanGoToContact) + "},\n" + "  texts: {" +
        Text("tickOfTicks", appearance::kTickOfTicks) + ", " + Text("runsFileName", appearance::kRunsFileName) +
        ", " + Text("copied", appearance::kCopied) + ", " + Text("copyRefused", appearance::kCopyRefused) + "},\n" +
        "};\n";
    std::ofstream out(argv[1], std::ios::binary);
    out << script;
    return out ? 0 : 1;
}
