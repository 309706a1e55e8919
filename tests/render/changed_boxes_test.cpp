// The boxes a tick repaints: every changed pixel inside one, few unchanged
// ones, and a few boxes rather than one per pixel.
#include <gtest/gtest.h>

#include <vector>

#include "render/changed_boxes.h"

namespace render {
void PrintTo(const Box& b, std::ostream* os) {
    *os << "[" << b.x1 << ", " << b.x2 << ") x [" << b.y1 << ", " << b.y2 << ")";
}
}  // namespace render

namespace {

using render::Box;
using render::PixelBuffer;

constexpr render::Color kPaint{255, 0, 0};

struct Patch {
    int x1, y1, x2, y2;
};

// A 100 x 60 gray buffer with the patches painted red.
PixelBuffer Painted(const std::vector<Patch>& patches) {
    PixelBuffer buffer(100, 60, render::kGray);
    for (const Patch& p : patches) {
        for (int y = p.y1; y < p.y2; ++y) buffer.FillSpan(y, p.x1, p.x2, kPaint);
    }
    return buffer;
}

TEST(ChangedBoxes, Table) {
    constexpr int kGap = render::kJoinGap;
    const struct {
        const char* name;
        std::vector<Patch> changes;
        std::vector<Box> want;
    } cases[] = {
        {"nothing changed", {}, {}},
        {"one pixel", {{7, 9, 8, 10}}, {{7, 9, 8, 10}}},
        {"first and last pixel of the buffer", {{0, 0, 1, 1}, {99, 59, 100, 60}}, {{0, 0, 1, 1}, {99, 59, 100, 60}}},
        {"two pixels a small gap apart are one box", {{10, 5, 11, 6}, {20, 5, 21, 6}}, {{10, 5, 21, 6}}},
        {"two pixels far apart in a row are two boxes",
         {{10, 5, 11, 6}, {60, 5, 61, 6}},
         {{10, 5, 11, 6}, {60, 5, 61, 6}}},
        // The join's edges: kJoinGap - 1 unchanged pixels between two changes
        // still make one box, kJoinGap make two; in one row and from one row
        // to the next.
        {"two pixels kJoinGap - 1 apart in a row are one box",
         {{10, 5, 11, 6}, {11 + kGap - 1, 5, 12 + kGap - 1, 6}},
         {{10, 5, 12 + kGap - 1, 6}}},
        {"two pixels kJoinGap apart in a row are two boxes",
         {{10, 5, 11, 6}, {11 + kGap, 5, 12 + kGap, 6}},
         {{10, 5, 11, 6}, {11 + kGap, 5, 12 + kGap, 6}}},
        {"a pixel kJoinGap - 1 right of one in the row above joins its box",
         {{10, 5, 11, 6}, {11 + kGap - 1, 6, 12 + kGap - 1, 7}},
         {{10, 5, 12 + kGap - 1, 7}}},
        {"a pixel kJoinGap right of one in the row above starts a box of its own",
         {{10, 5, 11, 6}, {11 + kGap, 6, 12 + kGap, 7}},
         {{10, 5, 11, 6}, {11 + kGap, 6, 12 + kGap, 7}}},
        {"a ring's outline is one box",
         {{10, 10, 20, 11}, {10, 11, 11, 19}, {19, 11, 20, 19}, {10, 19, 20, 20}},
         {{10, 10, 20, 20}}},
        {"a diagonal step by step is one box",
         {{10, 10, 12, 11}, {12, 11, 14, 12}, {14, 12, 16, 13}},
         {{10, 10, 16, 13}}},
        {"two balls side by side stay apart", {{5, 20, 25, 40}, {70, 30, 90, 50}}, {{5, 20, 25, 40}, {70, 30, 90, 50}}},
        {"a change above and one below, with unchanged rows between",
         {{10, 2, 20, 4}, {10, 30, 20, 32}},
         {{10, 2, 20, 4}, {10, 30, 20, 32}}},
        // The second row reaches both boxes of the first: the three are one.
        {"a row joining two boxes", {{10, 5, 12, 6}, {40, 5, 42, 6}, {10, 6, 42, 7}}, {{10, 5, 42, 7}}},
    };
    const PixelBuffer before = Painted({});
    for (const auto& c : cases) {
        EXPECT_EQ(render::ChangedBoxes(before, Painted(c.changes)), c.want) << c.name;
    }
}

TEST(ChangedBoxes, BuffersOfDifferentSizesDifferEverywhere) {
    EXPECT_EQ(render::ChangedBoxes(PixelBuffer(10, 10), PixelBuffer(100, 60)), (std::vector<Box>{{0, 0, 100, 60}}));
    EXPECT_TRUE(render::ChangedBoxes(PixelBuffer(10, 10), PixelBuffer(0, 0)).empty());
}

// Over many random scatters of changed pixels: every changed pixel lies in
// exactly one box (the boxes are disjoint), and each box's edges touch a
// changed pixel (no box is bigger than it must be).
TEST(ChangedBoxes, CoverEveryChangedPixelOnceAndAreTight) {
    unsigned seed = 12345;
    const auto next = [&seed](int limit) {
        seed = seed * 1103515245U + 12345U;
        return static_cast<int>((seed >> 16) % static_cast<unsigned>(limit));
    };
    const PixelBuffer before = Painted({});
    for (int trial = 0; trial < 300; ++trial) {
        std::vector<Patch> patches;
        for (int n = next(6); n > 0; --n) {
            const int x = next(100), y = next(60);
            patches.push_back({x, y, x + 1 + next(8), y + 1 + next(8)});
        }
        const PixelBuffer after = Painted(patches);
        const std::vector<Box> boxes = render::ChangedBoxes(before, after);
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < 100; ++x) {
                int covering = 0;
                for (const Box& b : boxes) covering += x >= b.x1 && x < b.x2 && y >= b.y1 && y < b.y2;
                if (after.At(x, y) != before.At(x, y)) {
                    ASSERT_EQ(covering, 1) << "pixel (" << x << ", " << y << "), trial " << trial;
                } else {
                    ASSERT_LE(covering, 1) << "pixel (" << x << ", " << y << "), trial " << trial;
                }
            }
        }
        for (const Box& b : boxes) {
            bool left = false, right = false, top = false, bottom = false;
            for (int y = b.y1; y < b.y2; ++y) {
                left |= after.At(b.x1, y) != before.At(b.x1, y);
                right |= after.At(b.x2 - 1, y) != before.At(b.x2 - 1, y);
            }
            for (int x = b.x1; x < b.x2; ++x) {
                top |= after.At(x, b.y1) != before.At(x, b.y1);
                bottom |= after.At(x, b.y2 - 1) != before.At(x, b.y2 - 1);
            }
            EXPECT_TRUE(left && right && top && bottom) << ::testing::PrintToString(b) << ", trial " << trial;
        }
    }
}

}  // namespace
