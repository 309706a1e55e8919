// Cost of one whole frame drawn by our own rasteriser into a pixel buffer:
// the window and the web page draw the buffer whole on every tick.
#include <benchmark/benchmark.h>

#include "render/pixel_buffer.h"
#include "render/rasterized_frame.h"
#include "render/scene.h"

namespace {

// A running default experiment, restarted whenever it ends, so every
// iteration draws a frame with both balls, arrows, paths and text.
void BM_RasterizeFrameRunning(benchmark::State& state) {
    sim::SimState start;
    sim::Restart(start, 6, 5, 100);
    start.dt = sim::kRunningDt;
    sim::SimState s = start;
    render::PixelBuffer frame(render::kFrameWidth, render::kFrameHeight);
    for (auto _ : state) {
        if (sim::Step(s)) s = start;
        render::RasterizeFrame(frame, s, ".");
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RasterizeFrameRunning)->Unit(benchmark::kMicrosecond);

// The floor: filling the buffer once, which every whole frame does at least.
void BM_FloorFill(benchmark::State& state) {
    render::PixelBuffer frame(render::kFrameWidth, render::kFrameHeight);
    for (auto _ : state) {
        frame.Fill(render::kGray);
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FloorFill)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
