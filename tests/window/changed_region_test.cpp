// The part of the picture repainted per tick must cover every changed pixel.
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <vector>

#include "render/qt/qt_frame.h"
#include "sim/simulation.h"
#include "ui/changed_region.h"

namespace {

// Checks ChangedRegion, which compares two images and returns the area to repaint in logical
// coordinates. The table cases set single red pixels on a grey image and demand the exact region.
// Another test covers pairs whose size or ratio differs. The run test copies only the region from
// the newer frame onto the older one and demands the newer frame, so it catches a missed pixel,
// while an oversized region is caught by the table cases.
constexpr int kWidth = 570, kHeight = 250;  // not a multiple of the scan block

QImage Blank(qreal ratio = 1.0) {
    // The size is in physical pixels: ratio 2 gives 1140 x 500, while the logical size stays 570 x
    // 250.
    QImage image(qRound(kWidth * ratio), qRound(kHeight * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::gray);
    return image;
}

struct RegionCase {
    const char* name;
    qreal ratio;
    std::vector<QPoint> changedPixels;  // physical pixels of the image
    std::vector<QRect> expected;        // logical rectangles
};

// Changes in nearby rows share one bounding box: (100,1) and (300,6) give columns 100 to 300 and
// rows 1 to 6, so 201 x 6. At ratio 2 the physical pixel (21,41) lies inside the logical pixel
// (10,20).
const RegionCase kCases[] = {
    {"Nothing", 1.0, {}, {}},
    {"OnePixel", 1.0, {{10, 20}}, {{10, 20, 1, 1}}},
    {"FirstAndLastColumn", 1.0, {{0, 3}, {kWidth - 1, 3}}, {{0, 3, kWidth, 1}}},
    {"BottomRightCorner", 1.0, {{kWidth - 1, kHeight - 1}}, {{kWidth - 1, kHeight - 1, 1, 1}}},
    {"SameBandOneBox", 1.0, {{100, 1}, {300, 6}}, {{100, 1, 201, 6}}},
    {"FarApartTwoBoxes", 1.0, {{100, 10}, {400, 200}}, {{100, 10, 1, 1}, {400, 200, 1, 1}}},
    {"DoubleDensity", 2.0, {{21, 41}}, {{10, 20, 1, 1}}},
};

class ChangedRegionTest : public ::testing::TestWithParam<RegionCase> {};

TEST_P(ChangedRegionTest, CoversExactlyTheChangedPixelsPerBand) {
    const RegionCase& c = GetParam();
    const QImage before = Blank(c.ratio);
    QImage after = Blank(c.ratio);
    for (const QPoint& p : c.changedPixels) after.setPixel(p, qRgb(255, 0, 0));

    QRegion expected;
    for (const QRect& r : c.expected) expected += r;
    EXPECT_EQ(ChangedRegion(before, after), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChangedRegionTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChangedRegionWholeTest, DifferentSizeOrRatioRepaintsEverything) {
    EXPECT_EQ(ChangedRegion(Blank(1.0), Blank(2.0)), QRegion(0, 0, kWidth, kHeight));
    EXPECT_EQ(ChangedRegion(QImage(), Blank(1.0)), QRegion(0, 0, kWidth, kHeight));
}

// On real frames of whole runs: outside the region, consecutive frames agree.
class ChangedRegionRunTest : public ::testing::TestWithParam<int> {};

TEST_P(ChangedRegionRunTest, NoChangedPixelIsLeftOutDuringARun) {
    sim::SimState state;
    sim::restart(state, sim::kSpeedDefault, sim::kMassDefault, GetParam());
    render::QtFrame frames[2];
    frames[0].Draw(state, ".");
    state.dt = sim::kRunningDt;
    for (int tick = 1; tick <= 400; ++tick) {
        // The two frames take turns, so drawing the next one leaves the previous one intact for
        // comparison.
        const QImage& before = frames[(tick - 1) % 2].image();
        render::QtFrame& next = frames[tick % 2];
        const bool stopped = next.Draw(state, ".");
        const QRegion changed = ChangedRegion(before, next.image());

        QImage patched = before.copy();
        QPainter painter(&patched);
        painter.setClipRegion(changed);
        painter.drawImage(0, 0, next.image());
        painter.end();
        // Outside the clip the patched copy still holds the older pixels, so a change the region
        // missed shows up here.
        ASSERT_EQ(patched, next.image()) << "tick " << tick;
        if (stopped) break;
    }
}

INSTANTIATE_TEST_SUITE_P(Impacts, ChangedRegionRunTest, ::testing::Values(0, 37, 100, 199));

}  // namespace
