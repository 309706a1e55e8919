// Cost of one frame drawn into the window's image, next to the floor: filling
// and copying an empty image of the same size.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "render/qt/qt_frame.h"
#include "render/scene.h"

namespace {

// A running default experiment, restarted whenever it ends, so every
// iteration draws a frame with both balls, arrows, paths and text.
void BM_FrameRunning(benchmark::State& state) {
    sim::SimState start;
    sim::restart(start, 6, 5, 100);
    start.dt = sim::kRunningDt;
    sim::SimState s = start;
    render::QtFrame frame(static_cast<qreal>(state.range(0)) / 100);
    for (auto _ : state) {
        if (frame.Draw(s, ".")) s = start;
        benchmark::DoNotOptimize(frame.image().constBits());
    }
}
// The argument is the device pixel ratio in hundredths.
BENCHMARK(BM_FrameRunning)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_FloorFillAndCopy(benchmark::State& state) {
    QImage image(render::kFrameWidth, render::kFrameHeight, QImage::Format_RGB32);
    QImage target(render::kFrameWidth, render::kFrameHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::gray);
        QPainter painter(&target);
        painter.drawImage(0, 0, image);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_FloorFillAndCopy)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
