// The pictures enlarged by a whole factor: each pixel a solid k x k block of
// its own colour, and the largest k that a room holds.
#include "render/whole_scale.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "render/measurement_pictures.h"
#include "sim/simulation.h"

namespace {

using render::PixelBuffer;

// Every pixel of `scaled` is the pixel of `picture` whose k x k block it lies in.
void ExpectBlocks(const PixelBuffer& picture, const PixelBuffer& scaled, int k) {
    ASSERT_EQ(scaled.width(), picture.width() * k);
    ASSERT_EQ(scaled.height(), picture.height() * k);
    for (int y = 0; y < scaled.height(); ++y) {
        for (int x = 0; x < scaled.width(); ++x) {
            ASSERT_EQ(scaled.At(x, y), picture.At(x / k, y / k)) << "pixel " << x << ", " << y << " at k = " << k;
        }
    }
}

TEST(WholeScale, EachPixelBecomesASolidBlockOfItsColour) {
    // A picture in which no two neighbours share a colour, not square, so
    // that a block off by a row or a column, or rows and columns swapped,
    // shows.
    PixelBuffer picture(7, 5);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.Set(x, y,
                        {static_cast<uint8_t>(x * 37), static_cast<uint8_t>(y * 51), static_cast<uint8_t>(x + y)});
        }
    }
    for (const int k : {1, 2, 3}) {
        SCOPED_TRACE(k);
        ExpectBlocks(picture, render::ScaledByWhole(picture, k), k);
    }
    ExpectBlocks(picture, render::ScaledByWhole(picture, 0), 1);
}

TEST(WholeScale, TheMomentumDiagramAfterARunAtTwiceItsSize) {
    sim::SimState s;
    sim::Restart(s, 6, 5, 100);
    sim::Step(s);
    s.dt = sim::kRunningDt;
    for (int step = 0; step < 400; ++step) sim::Step(s);
    const PixelBuffer diagram = render::RasterizeMomentumDiagram(sim::MeasureCollision(s));
    ExpectBlocks(diagram, render::ScaledByWhole(diagram, 2), 2);
}

TEST(WholeScale, TheLargestFactorTheRoomHoldsBothWays) {
    struct Case {
        int roomWidth, roomHeight, k;
    };
    // A 240 x 180 picture.
    const Case kCases[] = {
        {240, 180, 1},  {479, 360, 1},  {480, 359, 1}, {480, 360, 2},
        {1000, 360, 2}, {720, 1000, 3}, {100, 100, 1}, {0, 0, 1},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(render::LargestWholeScale(240, 180, c.roomWidth, c.roomHeight), c.k)
            << c.roomWidth << " x " << c.roomHeight;
    }
    EXPECT_EQ(render::LargestWholeScale(0, 0, 100, 100), 1) << "an empty picture";
}

}  // namespace
