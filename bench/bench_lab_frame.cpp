// A tick of "Laboratorium" with five balls and everything shown (momentum
// arrows, paths, the centre of mass, the tables, the momentum diagram and
// the energy bar) against a tick of the main screen's default run, side by
// side: the ratio is the figure, as the machine's speed cancels out.  Both
// restart after the main run's length, so the lab's paths grow as long as
// they do while a class watches one run.
//
//   BM_MainScreenTick    a step of the default run and its frame brought up
//                        to date (render/qt/qt_frame.h), as the main window
//                        does each tick;
//   BM_LabTick           what the lab window does each tick, without the
//                        widgets: the control's tick, the picture, and the
//                        tables and diagrams whenever the outcome asks;
//   BM_LabTickPieces/N   the same, one piece alone (0 the control's tick,
//                        1 the picture kept on show and brought up to
//                        date with its changed boxes
//                        (render/lab_live_frame.h), 2 the tables' texts,
//                        3 the diagrams, 4 the picture drawn whole instead
//                        of 1, as the window did before), to see where the
//                        time goes.
// The counter "tables" is how often a tick's outcome asked for the tables
// and diagrams: at collisions only, so pieces 2 and 3 are their cost spread
// over the ticks.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "lab_control/lab_presets.h"
#include "lab_control/lab_screen_control.h"
#include "render/lab_diagrams.h"
#include "render/lab_live_frame.h"
#include "render/lab_scene.h"
#include "render/qt/qt_frame.h"
#include "sim/simulation.h"

namespace {

constexpr int kBreakPreset = 7;  // "Rozbicie": one ball into four
constexpr int64_t kRunTicks = int64_t{13} * lab::kLabTicksPerSecond / 2;

lab_control::LabScreenControl EverythingShown() {
    lab_control::LabScreenControl control(",");
    control.PresetChosen(kBreakPreset);
    control.OptionsChosen({.momenta = true, .paths = true, .centreOfMass = true});
    control.Start();
    return control;
}

void BM_MainScreenTick(benchmark::State& state) {
    sim::SimState start;
    sim::Restart(start, 6, 5, 100);
    start.dt = sim::kRunningDt;
    sim::SimState s = start;
    render::QtFrame frame(1.0);
    for (auto _ : state) {
        if (sim::Step(s)) s = start;
        frame.Draw(s, ".");
        benchmark::DoNotOptimize(frame.image().constBits());
    }
}
BENCHMARK(BM_MainScreenTick)->Unit(benchmark::kMicrosecond);

// The lab's tick as the window runs it, with the pieces chosen by `mask`
// (bit n for piece n above).
void LabTicks(benchmark::State& state, unsigned mask) {
    lab_control::LabScreenControl control = EverythingShown();
    render::LabLiveFrame picture;
    render::PixelBuffer whole(render::kLabPictureWidth, render::kLabPictureHeight);
    int64_t tablesAsked = 0;
    for (auto _ : state) {
        if (control.tick() >= kRunTicks) {
            control.FromStart();
            control.Start();
        }
        const control::Outcome outcome = control.Tick();
        if (outcome.measurements.values || outcome.measurements.runs) ++tablesAsked;
        if ((mask & 2u) != 0 && outcome.redraw == control::Redraw::Yes) {
            picture.Draw(control);
            benchmark::DoNotOptimize(picture.buffer().data());
        }
        if ((mask & 16u) != 0 && outcome.redraw == control::Redraw::Yes) {
            render::RasterizeLabPicture(whole, control);
            benchmark::DoNotOptimize(whole.data());
        }
        if ((mask & 4u) != 0) {
            if (outcome.measurements.values) benchmark::DoNotOptimize(control.BallTableNow());
            if (outcome.measurements.runs) benchmark::DoNotOptimize(control.CollisionTableNow());
        }
        if ((mask & 8u) != 0 && (outcome.measurements.values || outcome.measurements.runs)) {
            benchmark::DoNotOptimize(render::RasterizeLabMomentumDiagram(control));
            benchmark::DoNotOptimize(render::RasterizeLabEnergyBar(control));
        }
    }
    // How often the outcome asked for the tables and diagrams, per tick.
    state.counters["tables"] = benchmark::Counter(static_cast<double>(tablesAsked), benchmark::Counter::kAvgIterations);
}

void BM_LabTick(benchmark::State& state) { LabTicks(state, 15u); }
BENCHMARK(BM_LabTick)->Unit(benchmark::kMicrosecond);

void BM_LabTickPieces(benchmark::State& state) { LabTicks(state, 1u << state.range(0)); }
BENCHMARK(BM_LabTickPieces)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
