// The frame at a device pixel ratio: nearest-neighbour blocks, and updating
// it box by box gives exactly what scaling it whole gives.
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>

#include "render/qt/scaled_frame.h"
#include "tests/support/test_names.h"

namespace {

using render::Box;
using render::PixelBuffer;

// A frame whose every pixel has its own colour, so any wrong source pixel shows.
PixelBuffer Numbered(int width, int height, int salt) {
    PixelBuffer frame(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Red carries x and green carries y, so no two pixels of a 57 by 25 frame match. A
            // salt of 100 changes the red of every pixel, and the largest sum, 56 + 100, still
            // fits in a byte.
            frame.Set(x, y, {static_cast<uint8_t>(x + salt), static_cast<uint8_t>(y), static_cast<uint8_t>(x ^ y)});
        }
    }
    return frame;
}

// Maps the centre of a device pixel back to the frame. The clamp matters where the scaled size
// rounds up: at ratio 1.5 a width of 57 becomes 85.5, so 86 device pixels, and X = 85 gives 85.5 /
// 1.5 = 57, one past the last column, which is cut to 56.
QRgb Expected(const PixelBuffer& frame, qreal ratio, int X, int Y) {
    const int x = std::min(static_cast<int>(std::floor((X + 0.5) / ratio)), frame.width() - 1);
    const int y = std::min(static_cast<int>(std::floor((Y + 0.5) / ratio)), frame.height() - 1);
    const render::Color c = frame.At(x, y);
    return qRgb(c.r, c.g, c.b);
}

class ScaledFrameTest : public testing::TestWithParam<qreal> {};

TEST_P(ScaledFrameTest, EveryDevicePixelShowsTheFramePixelUnderItsCentre) {
    const qreal ratio = GetParam();
    const PixelBuffer frame = Numbered(57, 25, 0);
    render::ScaledFrame scaled(57, 25, ratio);
    scaled.UpdateAll(frame);
    const QImage& image = scaled.image();
    // The loops below run over the image's own size, so a wrong size has to stop the test here.
    ASSERT_EQ(image.size(), (QSizeF(57, 25) * ratio).toSize());
    EXPECT_EQ(image.devicePixelRatio(), ratio);
    for (int Y = 0; Y < image.height(); ++Y) {
        for (int X = 0; X < image.width(); ++X) {
            ASSERT_EQ(image.pixel(X, Y), Expected(frame, ratio, X, Y)) << "device pixel " << X << ", " << Y;
        }
    }
}

// A box updated alone brings in every device pixel showing it, and only
// those: the rest still shows the old frame.
TEST_P(ScaledFrameTest, UpdatingABoxChangesExactlyItsDevicePixels) {
    const qreal ratio = GetParam();
    const PixelBuffer before = Numbered(57, 25, 0);
    const PixelBuffer after = Numbered(57, 25, 100);
    render::ScaledFrame scaled(57, 25, ratio);
    scaled.UpdateAll(before);
    // Boxes are half-open: {56, 24, 57, 25} is just the last pixel, which also owns any clamped
    // device pixels. The last box starts outside the frame, and only its part from (0, 0) to (2,
    // 1) can show.
    const Box boxes[] = {{0, 0, 1, 1}, {13, 7, 14, 8}, {20, 3, 31, 19}, {56, 24, 57, 25}, {-5, -5, 3, 2}};
    for (const Box& box : boxes) {
        // Puts the old frame back, so that the previous box's pixels don't count as changes of
        // this one.
        scaled.UpdateAll(before);
        const QRect device = scaled.Update(after, box);
        const QImage& image = scaled.image();
        for (int Y = 0; Y < image.height(); ++Y) {
            for (int X = 0; X < image.width(); ++X) {
                const int x = std::min(static_cast<int>(std::floor((X + 0.5) / ratio)), 56);
                const int y = std::min(static_cast<int>(std::floor((Y + 0.5) / ratio)), 24);
                const bool inBox = x >= box.x1 && x < box.x2 && y >= box.y1 && y < box.y2;
                ASSERT_EQ(image.pixel(X, Y), Expected(inBox ? after : before, ratio, X, Y))
                    << "box at " << box.x1 << ", " << box.y1 << ", device pixel " << X << ", " << Y;
                // The returned rectangle must cover the changed device pixels exactly, neither
                // missing one nor taking in a neighbour.
                ASSERT_EQ(device.contains(X, Y), inBox) << "device pixel " << X << ", " << Y;
            }
        }
    }
}

// Checks the blocks without going through Expected, so a mistake in its formula can't hide here.
TEST(ScaledFrame, AtTwiceTheRatioEachPixelIsATwoByTwoBlock) {
    const PixelBuffer frame = Numbered(57, 25, 0);
    render::ScaledFrame scaled(57, 25, 2.0);
    scaled.UpdateAll(frame);
    for (int y = 0; y < 25; ++y) {
        for (int x = 0; x < 57; ++x) {
            const render::Color c = frame.At(x, y);
            for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                ASSERT_EQ(scaled.image().pixel(2 * x + d.x(), 2 * y + d.y()), qRgb(c.r, c.g, c.b));
            }
        }
    }
}

// Fractional ratios give uneven blocks: at 1.25, device pixels 0 to 4 show frame pixels 0, 1, 2,
// 2, 3.
INSTANTIATE_TEST_SUITE_P(Ratios, ScaledFrameTest, testing::Values(1.0, 1.25, 1.5, 1.75, 2.0, 3.0),
                         [](const testing::TestParamInfo<double>& info) {
                             // GoogleTest doesn't accept spaces or dots in parameter names, so
                             // text such as "ratio 1.25" can't be used directly.
                             return testsupport::TestNameOf("ratio " + QString::number(info.param).toStdString());
                         });

}  // namespace
