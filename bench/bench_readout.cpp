// Cost of one speed readout drawn from the glyph atlas into the frame's
// pixel buffer, next to the same readout drawn by Qt as the window does
// today; and the atlas's size.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <string>
#include <vector>

#include "numbers/number_text.h"
#include "render/glyph_text.h"
#include "render/readout_atlas.h"
#include "tools/readout_atlas/qt_surface.h"

namespace {

// The readouts of a run's range of speeds, made once so only drawing is timed.
const std::vector<std::string>& Readouts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> t;
        for (int hundredths = 0; hundredths <= 2000; hundredths += 7) {
            t.push_back(" v1 = " + numbers::FormatFixed2(hundredths / 100.0L, "."));
        }
        return t;
    }();
    return texts;
}

void BM_AtlasDrawReadout(benchmark::State& state) {
    render::PixelBuffer buffer(570, 250, render::kGray);
    const std::vector<std::string>& texts = Readouts();
    size_t i = 0;
    for (auto _ : state) {
        render::DrawText(buffer, 100, 160, texts[i], render::kRed, render::kSilver);
        benchmark::DoNotOptimize(buffer.data());
        if (++i == texts.size()) i = 0;
    }
    state.counters["atlas_bytes"] = static_cast<double>(render::kReadoutAtlas.SizeInBytes());
}
BENCHMARK(BM_AtlasDrawReadout);

void BM_AtlasMeasureReadout(benchmark::State& state) {
    const std::vector<std::string>& texts = Readouts();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(render::MeasureText(texts[i]));
        if (++i == texts.size()) i = 0;
    }
}
BENCHMARK(BM_AtlasMeasureReadout);

// The readouts as Qt paints them (with a cache of laid-out texts) on the
// frame's image: the way the window drew them before the atlas, kept as the
// figure the atlas is measured against.
void BM_QtDrawReadout(benchmark::State& state) {
    QImage image(570, 250, QImage::Format_RGB32);
    image.fill(QColor(128, 128, 128));
    QPainter painter(&image);
    readout_atlas::TextLayouts layouts;
    readout_atlas::QtSurface surface(&painter, nullptr, &layouts);
    surface.SetBrushColor(render::kSilver);
    surface.SetFontHeight(-14);
    surface.SetFontColor(render::kRed);
    const std::vector<std::string>& texts = Readouts();
    size_t i = 0;
    for (auto _ : state) {
        surface.TextOut(100, 160, texts[i]);
        benchmark::DoNotOptimize(image.constBits());
        if (++i == texts.size()) i = 0;
    }
}
BENCHMARK(BM_QtDrawReadout);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
