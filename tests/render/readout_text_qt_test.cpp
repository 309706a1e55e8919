// The readouts drawn from the atlas against the readouts as Qt draws them:
// every speed from 0.00 to 20.00, pixel for pixel, cell included.
#include <gtest/gtest.h>

#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <string>
#include <vector>

#include "numbers/number_text.h"
#include "render/glyph_text.h"
#include "tools/readout_atlas/qt_readout.h"
#include "tools/readout_atlas/qt_surface.h"

namespace {

constexpr int kWidth = 100;
constexpr int kHeight = 32;
constexpr int kX = 8;
constexpr int kY = 8;
const QColor kQtGray(128, 128, 128);
const QColor kQtSilver(192, 192, 192);

QString ToQString(const std::string& utf8) { return QString::fromStdString(utf8); }

std::vector<std::string> Readouts(const std::string& separator) {
    std::vector<std::string> texts;
    for (const char* label : {" v1 = ", " v2 = "}) {
        for (int hundredths = 0; hundredths <= 2000; ++hundredths) {
            texts.push_back(label + numbers::FormatFixed2(hundredths / 100.0L, separator));
        }
    }
    return texts;
}

// The text as Qt draws a readout: red on silver, on a gray picture.
QImage DrawnByQt(const std::string& text) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(kQtGray);
    readout_atlas::DrawQtReadout(image, QPoint(kX, kY), ToQString(text), Qt::red, kQtSilver);
    return image;
}

// The same from the atlas, as a Qt image to compare.
QImage DrawnByAtlas(const std::string& text) {
    render::PixelBuffer buffer(kWidth, kHeight, render::kGray);
    render::DrawText(buffer, kX, kY, text, render::kRed, render::kSilver);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const render::Color c = buffer.At(x, y);
            image.setPixel(x, y, qRgb(c.r, c.g, c.b));
        }
    }
    return image;
}

// The first column from the left where two pictures differ, or -1.
int FirstDifferingColumn(const QImage& a, const QImage& b) {
    for (int x = 0; x < a.width(); ++x) {
        for (int y = 0; y < a.height(); ++y) {
            if (a.pixel(x, y) != b.pixel(x, y)) return x;
        }
    }
    return -1;
}

// Both pictures side by side, for a failure message.
std::string Shown(const QImage& qt, const QImage& atlas) {
    std::string out = "Qt | atlas ('#' ink, '_' cell):\n";
    for (int y = 0; y < qt.height(); ++y) {
        for (const QImage* image : {&qt, &atlas}) {
            for (int x = 0; x < image->width(); ++x) {
                const QRgb c = image->pixel(x, y) & 0xFFFFFF;
                out += c == 0xFF0000 ? '#' : c == 0xC0C0C0 ? '_' : '.';
            }
            out += " | ";
        }
        out += '\n';
    }
    return out;
}

// The reference drawing must be what the Qt-painted surface draws.
TEST(QtReadoutReferenceTest, DrawsLikeTheQtSurface) {
    for (const std::string text : {" v1 = 6.00", " v2 = 11,11", " v1 = 6\u066B11", ""}) {
        QImage surfaceImage(kWidth, kHeight, QImage::Format_RGB32);
        surfaceImage.fill(kQtGray);
        {
            QPainter painter(&surfaceImage);
            readout_atlas::QtSurface surface(&painter);
            surface.SetBrushColor(render::kSilver);
            surface.SetFontHeight(-14);
            surface.SetFontColor(render::kRed);
            surface.TextOut(kX, kY, text);
        }
        EXPECT_EQ(DrawnByQt(text), surfaceImage) << '"' << text << '"';
    }
}

class ReadoutAgainstQtTest : public testing::TestWithParam<std::string> {};

TEST_P(ReadoutAgainstQtTest, EverySpeedMatchesPixelForPixel) {
    int failures = 0;
    for (const std::string& text : Readouts(GetParam())) {
        const QSize cell = readout_atlas::QtReadoutCell(ToQString(text));
        const render::TextExtent extent = render::MeasureText(text);
        EXPECT_EQ(extent.width, cell.width()) << '"' << text << '"';
        EXPECT_EQ(extent.height, cell.height()) << '"' << text << '"';
        const QImage qt = DrawnByQt(text);
        const QImage atlas = DrawnByAtlas(text);
        if (qt != atlas && ++failures <= 3) ADD_FAILURE() << '"' << text << "\"\n" << Shown(qt, atlas);
    }
    EXPECT_EQ(failures, 0);
}

INSTANTIATE_TEST_SUITE_P(Separators, ReadoutAgainstQtTest, testing::Values(".", ","),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param == "." ? "FullStop" : "Comma";
                         });

// The face Qt draws `cp` from: the readout face, or its fallback.
QString FaceDrawing(char32_t cp) {
    QTextLayout layout(QString::fromUcs4(&cp, 1), readout_atlas::ReadoutFont());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns().isEmpty() ? QString() : layout.glyphRuns().front().rawFont().familyName();
}

// The readout face lacks the Arabic separator; Qt borrows it from DejaVu
// Sans, as the atlas did.  After the separator Qt lays the digits out as
// Arabic-script text with unrounded kerning, which puts the second "1" of
// "11" half a pixel closer and merges the two feet; the atlas keeps the
// kerning of every other readout there, one pixel wider.
TEST(ArabicSeparatorAgainstQtTest, MatchesQtButForTheKerningOfElevenAfterIt) {
    if (FaceDrawing(U'\u066B') != QStringLiteral("DejaVu Sans")) {
        GTEST_SKIP() << "Qt draws U+066B from " << FaceDrawing(U'\u066B').toStdString() << " here, not DejaVu Sans";
    }
    int failures = 0;
    int elevens = 0;
    for (const std::string& text : Readouts("\u066B")) {
        const QImage qt = DrawnByQt(text);
        const QImage atlas = DrawnByAtlas(text);
        const int qtWidth = readout_atlas::QtReadoutCell(ToQString(text)).width();
        if (text.find("\u066B11") == std::string::npos) {
            EXPECT_EQ(render::MeasureText(text).width, qtWidth) << '"' << text << '"';
            if (qt != atlas && ++failures <= 3) ADD_FAILURE() << '"' << text << "\"\n" << Shown(qt, atlas);
            continue;
        }
        ++elevens;
        // Up to where the atlas puts the pen for the last "1", all agrees.
        const std::string allButLast = text.substr(0, text.size() - 1);
        const int lastPen = kX + render::MeasureText(allButLast).width - 1;
        EXPECT_EQ(render::MeasureText(text).width, qtWidth + 1) << '"' << text << '"';
        EXPECT_GE(FirstDifferingColumn(qt, atlas), lastPen) << '"' << text << "\"\n" << Shown(qt, atlas);
    }
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(elevens, 40);
}

}  // namespace
