// What the picture's description adds to a tick of the window: the frame
// drawn as the window draws it, alone (the floor) and followed by the words
// for screen readers, made and compared with the last ones as the window
// does.  Read the second against the first.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QString>

#include <string>

#include "control/picture_description.h"
#include "render/qt/qt_frame.h"

namespace {

// A running default experiment, restarted whenever it ends.
template <bool withWords>
void Tick(benchmark::State& state) {
    sim::SimState start;
    sim::Restart(start, 6, 5, 100);
    start.dt = sim::kRunningDt;
    sim::SimState s = start;
    render::QtFrame frame(1.0);
    QString said;
    int changes = 0;
    for (auto _ : state) {
        // The tick steps the experiment, then the frame draws it.
        const bool stopped = sim::Step(s);
        frame.Draw(s, ".");
        if (stopped) s = start;
        if constexpr (withWords) {
            const std::string words = control::PictureDescription(s, ".");
            const QString text = QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size()));
            if (text != said) {
                said = text;
                ++changes;
            }
        }
        benchmark::DoNotOptimize(frame.image().constBits());
    }
    state.counters["word_changes"] = changes;
}

void BM_TickFloor(benchmark::State& state) { Tick<false>(state); }
void BM_TickWithPictureWords(benchmark::State& state) { Tick<true>(state); }
BENCHMARK(BM_TickFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickWithPictureWords)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
