// Cost of a tick of the window's picture, piece by piece, over the frames of
// a default run: comparing the new frame with the one on show, bringing the
// device image up to date in the changed boxes, and the whole tick as the
// window runs it.  The bytes counter is what the changed boxes
// send to the display, 4 bytes per device pixel.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <vector>

#include "render/changed_boxes.h"
#include "render/qt/qt_frame.h"
#include "render/qt/scaled_frame.h"
#include "render/rasterized_frame.h"
#include "render/scene.h"

namespace {

// Every frame of the default run, drawn whole.
const std::vector<render::PixelBuffer>& DefaultRunFrames() {
    static const std::vector<render::PixelBuffer> frames = [] {
        std::vector<render::PixelBuffer> all;
        sim::SimState s;
        sim::Restart(s, 6, 5, 100);
        s.dt = sim::kRunningDt;
        for (bool stopped = false; !stopped;) {
            render::PixelBuffer frame(render::kFrameWidth, render::kFrameHeight);
            stopped = sim::Step(s);
            render::RasterizeFrame(frame, s, ".");
            all.push_back(std::move(frame));
        }
        return all;
    }();
    return frames;
}

void BM_ChangedBoxes(benchmark::State& state) {
    const auto& frames = DefaultRunFrames();
    size_t i = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(render::ChangedBoxes(frames[i - 1], frames[i]));
        if (++i == frames.size()) i = 1;
    }
}
BENCHMARK(BM_ChangedBoxes)->Unit(benchmark::kMicrosecond);

// Bringing the device image up to date in the changed boxes.  The argument
// is the device pixel ratio in hundredths.
void BM_ScaleChangedBoxes(benchmark::State& state) {
    const qreal ratio = static_cast<qreal>(state.range(0)) / 100;
    const auto& frames = DefaultRunFrames();
    std::vector<std::vector<render::Box>> boxes;
    for (size_t i = 1; i < frames.size(); ++i) boxes.push_back(render::ChangedBoxes(frames[i - 1], frames[i]));
    render::ScaledFrame scaled(render::kFrameWidth, render::kFrameHeight, ratio);
    size_t i = 1;
    double bytes = 0;
    for (auto _ : state) {
        for (const render::Box& box : boxes[i - 1]) {
            const QRect device = scaled.Update(frames[i], box);
            bytes += 4.0 * device.width() * device.height();
        }
        benchmark::DoNotOptimize(scaled.image().constBits());
        if (++i == frames.size()) i = 1;
    }
    state.counters["bytes_per_tick"] = benchmark::Counter(bytes / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ScaleChangedBoxes)->Arg(100)->Arg(125)->Arg(150)->Arg(200)->Unit(benchmark::kMicrosecond);

// The whole tick as the window runs it: bring the frame up to date, compare,
// scale.  A running default experiment, restarted whenever it ends.
void BM_Tick(benchmark::State& state) {
    sim::SimState start;
    sim::Restart(start, 6, 5, 100);
    start.dt = sim::kRunningDt;
    sim::SimState s = start;
    render::QtFrame frame(static_cast<qreal>(state.range(0)) / 100);
    double boxes = 0;
    for (auto _ : state) {
        if (sim::Step(s)) s = start;
        frame.Draw(s, ".");
        boxes += static_cast<double>(frame.changedBoxes().size());
        benchmark::DoNotOptimize(frame.image().constBits());
    }
    state.counters["boxes_per_tick"] = benchmark::Counter(boxes / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Tick)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
