// The part of the picture a draw reports as changed must cover every pixel
// that really changed, and stay small while the balls move.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <ostream>

#include "render/qt/drawn_items.h"
#include "render/qt/qt_frame.h"
#include "render/qt/qt_surface.h"
#include "render/scene.h"
#include "tests/support/test_names.h"

namespace {

// Equal arguments give equal items, so a case in the table differs from its neighbour only by the
// bounds or the text it passes in.
render::DrawnItem Item(QRect bounds, std::string text = {}) {
    render::DrawnItem item;
    item.kind = render::DrawnItem::Kind::Text;
    item.points = {bounds.topLeft()};
    item.text = std::move(text);
    item.bounds = bounds;
    return item;
}

// Items are paired by their place in the list. In "one moved", a and c share index 1, so both the
// old and the new bounds are expected: the old place must be erased and the new one painted. The
// field encloses the other items, so a comparison that wrongly reported it would swallow the small
// regions expected here.
TEST(ChangedBetween, ComparesItemByItem) {
    const render::DrawnItem field = Item({0, 0, 570, 250}, "field");
    const render::DrawnItem a = Item({10, 10, 5, 5}, "a");
    const render::DrawnItem b = Item({40, 40, 5, 5}, "b");
    const render::DrawnItem c = Item({90, 90, 5, 5}, "c");
    const struct {
        const char* name;
        render::DrawnItems before, after;
        QRegion want;
    } cases[] = {
        {"same calls", {field, a, b}, {field, a, b}, QRegion()},
        {"one moved", {field, a, b}, {field, c, b}, QRegion(a.bounds) + c.bounds},
        {"same shape, other text", {field, a}, {field, Item(a.bounds.boundingRect(), "z")}, a.bounds},
        {"one more call", {field, a}, {field, a, b}, QRegion(b.bounds)},
        {"one call fewer", {field, a, b}, {field, a}, QRegion(b.bounds)},
        {"nothing before", {}, {field}, QRegion(field.bounds)},
    };
    for (const auto& c : cases) EXPECT_EQ(render::ChangedBetween(c.before, c.after), c.want) << c.name;
}

struct RunCase {
    int speed, mass, impact;
    qreal ratio;
};

void PrintTo(const RunCase& c, std::ostream* out) {
    *out << "speed " << c.speed << " mass " << c.mass << " impact " << c.impact << " ratio " << c.ratio;
}

class ChangedRegionRunTest : public testing::TestWithParam<RunCase> {};

// On whole runs: the frame, painted only where it changed, is at every tick
// the frame that painting everything from scratch gives.
TEST_P(ChangedRegionRunTest, MatchesAWholeRedrawAtEveryTick) {
    const RunCase& run = GetParam();
    sim::SimState state;
    sim::restart(state, run.speed, run.mass, run.impact);
    render::QtFrame frame(run.ratio);
    frame.Draw(state, ".");
    EXPECT_EQ(frame.changed(), QRegion(0, 0, render::kFrameWidth, render::kFrameHeight));
    state.dt = sim::kRunningDt;
    // Sized in device pixels, with the ratio set so that the painter still works in frame
    // coordinates: at 1.5, a 570 x 250 frame is 855 x 375 pixels.
    QImage whole(frame.image().size(), QImage::Format_RGB32);
    whole.setDevicePixelRatio(run.ratio);
    long long largestArea = 0;
    for (int tick = 1; tick <= 400; ++tick) {
        // Taken before the draw, which may change the state; both pictures must start from the
        // same one.
        sim::SimState copy = state;
        const bool stopped = frame.Draw(state, ".");
        {
            // Clears the previous tick's picture. The enclosing block ends the painter before the
            // images are compared.
            whole.fill(Qt::black);
            QPainter painter(&whole);
            render::QtSurface surface(&painter);
            render::DrawFrame(surface, copy, ".");
        }
        ASSERT_EQ(frame.image(), whole) << "tick " << tick;
        long long area = 0;
        // The rectangles of a QRegion do not overlap, so their areas add up without counting a
        // pixel twice.
        for (const QRect& r : frame.changed()) area += static_cast<long long>(r.width()) * r.height();
        largestArea = std::max(largestArea, area);
        // Leaves only after the comparison, so the stopping tick is checked too.
        if (stopped) break;
    }
    // Two balls with their arrows and paths, and a readout: a small part of
    // the 142,500 pixels.
    EXPECT_LT(largestArea, 40000);
}

INSTANTIATE_TEST_SUITE_P(Runs, ChangedRegionRunTest,
                         testing::Values(RunCase{6, 5, 100, 1.0}, RunCase{6, 5, 0, 1.0}, RunCase{10, 1, 0, 1.0},
                                         RunCase{2, 9, 37, 1.0}, RunCase{8, 3, 199, 1.0}, RunCase{7, 2, 61, 1.5}),
                         testsupport::PrintedName());

TEST(ChangedRegion, NewRatioRepaintsEverything) {
    sim::SimState state;
    sim::restart(state, 6, 5, 100);
    render::QtFrame frame;
    frame.Draw(state, ".");
    frame.Draw(state, ".");
    EXPECT_TRUE(frame.changed().isEmpty());  // idle: nothing moves
    // The state has not moved since the last draw, so the full region expected below can come only
    // from the new ratio. It stays in frame coordinates, not doubled.
    frame.SetDevicePixelRatio(2.0);
    frame.Draw(state, ".");
    EXPECT_EQ(frame.changed(), QRegion(0, 0, render::kFrameWidth, render::kFrameHeight));
}

}  // namespace
