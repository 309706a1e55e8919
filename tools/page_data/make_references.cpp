// Writes what the web build must reproduce, computed by the native build:
// the fingerprint of every run of the slider sweep, the frames at start,
// contact and end of the worked runs and of a seeded sample of others, and
// what the measurements panel shows at those moments of the worked runs and
// of the first runs of that sample.
// Usage: make_references OUTPUT.json
#include <cstdio>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "appearance/window_layout.h"
#include "control/measurements_model.h"
#include "control/run_control.h"
#include "render/pixel_buffer.h"
#include "render/rasterized_frame.h"
#include "web/panel_view.h"
#include "web/run_fingerprint.h"

namespace {

struct Run {
    int speed, mass, impact;
    friend bool operator<(const Run& a, const Run& b) {
        return std::tie(a.speed, a.mass, a.impact) < std::tie(b.speed, b.mass, b.impact);
    }
};

// The runs the program's documentation works through: the defaults, a
// head-on hit of equal masses (it never ends by itself) and a light ball
// bouncing back.
constexpr Run kWorkedRuns[] = {{6, 5, 100}, {6, 5, 0}, {10, 1, 0}};
constexpr int kSampleSize = 50;
// The panel's texts and pictures are checked on the first runs of the sample.
constexpr int kPanelSampleSize = 8;
constexpr unsigned kSampleSeed = 20241214;

struct Frames {
    uint32_t start = 0, contact = 0, end = 0;
    int contactTick = 0, endTick = 0;
    bool stopped = false;
};

// The page's own sequence: the sliders are set while idle, Start, then one
// tick and its frame after another until both balls stop (or the cap, for
// runs that never end).
Frames FramesOf(const Run& run) {
    control::RunControl control(".");
    render::PixelBuffer frame(appearance::kPicture.width, appearance::kPicture.height);
    auto draw = [&] { render::RasterizeFrame(frame, control.state(), control.decimalSeparator()); };
    draw();
    control.SpeedChanged(run.speed);
    control.MassChanged(run.mass);
    control.ImpactChanged(run.impact);
    draw();
    Frames out;
    out.start = web::FrameHash(frame);
    control.Start();
    for (int tick = 1; tick <= web::kTickCap; ++tick) {
        control.Tick();
        draw();
        if (out.contactTick == 0 && control.state().hit == 1) {
            out.contactTick = tick;
            out.contact = web::FrameHash(frame);
        }
        out.end = web::FrameHash(frame);
        out.endTick = tick;
        if (!control.timerOn()) {
            out.stopped = true;
            break;
        }
    }
    return out;
}

std::vector<Run> Sample() {
    std::set<Run> chosen(std::begin(kWorkedRuns), std::end(kWorkedRuns));
    std::vector<Run> sample;
    std::mt19937 random(kSampleSeed);
    std::uniform_int_distribution<int> speed(sim::kSpeedMin, sim::kSpeedMax);
    std::uniform_int_distribution<int> mass(sim::kMassMin, sim::kMassMax);
    std::uniform_int_distribution<int> impact(sim::kImpactMin, sim::kImpactMax);
    while (static_cast<int>(sample.size()) < kSampleSize) {
        const Run run{speed(random), mass(random), impact(random)};
        if (chosen.insert(run).second) sample.push_back(run);
    }
    return sample;
}

void WriteRun(std::ofstream& out, const Run& run, bool worked, bool last) {
    const Frames f = FramesOf(run);
    char line[320];
    std::snprintf(line, sizeof line,
                  "    {\"speed\": %d, \"mass\": %d, \"impact\": %d, \"worked\": %s, \"start\": %u, "
                  "\"contact\": %u, \"contactTick\": %d, \"end\": %u, \"endTick\": %d, \"stopped\": %s}%s\n",
                  run.speed, run.mass, run.impact, worked ? "true" : "false", f.start, f.contact, f.contactTick, f.end,
                  f.endTick, f.stopped ? "true" : "false", last ? "" : ",");
    out << line;
}

std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += c;  // UTF-8 passes through as it is
        }
    }
    return out + "\"";
}

// What the panel shows at one moment: the values table, the angle between
// the paths and the three pictures' hashes.
std::string PanelView(const control::MeasurementsModel& model) {
    char hashes[160];
    std::snprintf(hashes, sizeof hashes, R"(, "momentum": %u, "energy": %u, "plot": %u})",
                  web::FrameHash(web::MomentumPicture(model)), web::FrameHash(web::EnergyPicture(model)),
                  web::FrameHash(web::ScatteringPicture(model)));
    return "{\"table\": " + JsonString(web::TableText(model)) + ", \"angle\": " + JsonString(model.AngleBetweenText()) +
           hashes;
}

// The panel through the page's sequence (as FramesOf), following the control
// after every event as the page does; with it, for the worked runs, the frame
// of every tick, which the time commands must show again.
void WritePanelRun(std::ofstream& out, const Run& run, bool worked, bool last) {
    control::RunControl control(".");
    control::MeasurementsModel model(".");
    render::PixelBuffer frame(appearance::kPicture.width, appearance::kPicture.height);
    auto follow = [&] {
        model.Update(control.state(), control.speedPosition(), control.massPosition(), control.impactPosition());
    };
    auto draw = [&] { render::RasterizeFrame(frame, control.state(), control.decimalSeparator()); };
    follow();
    control.SpeedChanged(run.speed);
    follow();
    control.MassChanged(run.mass);
    follow();
    control.ImpactChanged(run.impact);
    follow();
    draw();
    std::string frames = std::to_string(web::FrameHash(frame));
    const std::string start = PanelView(model);
    std::string contact;
    control.Start();
    follow();
    for (int tick = 1; tick <= web::kTickCap; ++tick) {
        control.Tick();
        follow();
        draw();
        frames += (tick % 10 == 0 ? ",\n      " : ", ") + std::to_string(web::FrameHash(frame));
        if (contact.empty() && control.state().hit == 1) contact = PanelView(model);
        if (!control.timerOn()) break;
    }
    const auto& runs = model.runs();
    out << "    {\"speed\": " << run.speed << ", \"mass\": " << run.mass << ", \"impact\": " << run.impact
        << ", \"worked\": " << (worked ? "true" : "false") << ",\n     \"start\": " << start
        << ",\n     \"contact\": " << contact << ",\n     \"end\": " << PanelView(model)
        << ",\n     \"runsTsv\": " << JsonString(runs.TabSeparatedText("."))
        << ",\n     \"runsCsv\": " << JsonString(runs.CsvText("."))
        << ",\n     \"runsCsvComma\": " << JsonString(runs.CsvText(","));
    if (worked) out << ",\n     \"frames\": [\n      " << frames << "]";
    out << "}" << (last ? "" : ",") << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.json\n", argv[0]);
        return 2;
    }
    std::ofstream out(argv[1]);
    out << "{\n  \"tickCap\": " << web::kTickCap << ",\n  \"sweep\": [";
    bool first = true;
    for (int speed = sim::kSpeedMin; speed <= sim::kSpeedMax; ++speed) {
        for (int mass = sim::kMassMin; mass <= sim::kMassMax; ++mass) {
            for (int impact = sim::kImpactMin; impact <= sim::kImpactMax; ++impact) {
                out << (first ? "" : ",") << (impact % 20 == 0 ? "\n    " : " ")
                    << web::RunFingerprint(speed, mass, impact);
                first = false;
            }
        }
    }
    out << "\n  ],\n  \"runs\": [\n";
    const std::vector<Run> sample = Sample();
    for (const Run& run : kWorkedRuns) WriteRun(out, run, true, false);
    for (size_t i = 0; i < sample.size(); ++i) WriteRun(out, sample[i], false, i + 1 == sample.size());
    out << "  ],\n  \"panel\": [\n";
    for (const Run& run : kWorkedRuns) WritePanelRun(out, run, true, false);
    for (int i = 0; i < kPanelSampleSize; ++i) WritePanelRun(out, sample[i], false, i + 1 == kPanelSampleSize);
    out << "  ]\n}\n";
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
