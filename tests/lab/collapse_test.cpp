// Inelastic collapse: below e of about 0.07 three bodies can collide without
// end in a finite time.  The engine must end every frame, keep the balls
// apart and keep them in the box.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "lab/world.h"
#include "tests/lab/lab_test_support.h"
#include "tests/lab/random_setups.h"

namespace {

using lab_testing::MakeSetup;

struct CollapseCase {
    const char* name;
    lab::Setup setup;
};

void PrintTo(const CollapseCase& c, std::ostream* out) { *out << c.name; }

std::vector<CollapseCase> CollapseCases() {
    return {
        // Three balls pressed against the left wall, the last pushing hardest.
        {"ThreeBallsPressedToAWallAtE005",
         MakeSetup(0.05, true, 1, {{1.0, 0.15, 0.16, 1.0, -0.1, 0.0}, {1.0, 0.15, 0.47, 1.0, -0.5, 0.0},
                                   {1.0, 0.15, 0.8, 1.0, -3.0, 0.0}})},
        {"ThreeUnequalBallsPressedToAWallAtE005",
         MakeSetup(0.05, true, 1, {{0.5, 0.1, 0.1, 1.0, 0.0, 0.0}, {3.0, 0.2, 0.4, 1.0, -0.2, 0.0},
                                   {9.0, 0.3, 1.2, 1.0, -7.0, 0.0}})},
        // Five balls driven into the bottom-left corner at e = 0.
        {"FiveBallsIntoACornerAtE0",
         MakeSetup(0.0, true, 2, {{1.0, 0.15, 0.3, 0.3, -2.0, -2.0}, {2.0, 0.2, 0.8, 0.3, -4.0, -1.0},
                                  {1.5, 0.15, 0.3, 0.8, -1.0, -4.0}, {5.0, 0.25, 1.0, 1.0, -5.0, -5.0},
                                  {0.5, 0.1, 1.6, 0.5, -9.0, -3.0}})},
        // Three free balls on a line at e = 0.05, no wall: collapse between balls.
        {"ThreeFreeBallsAtE005",
         MakeSetup(0.05, false, 1, {{1.0, 0.15, 1.0, 1.0, 2.0, 0.0}, {1.0, 0.15, 1.31, 1.0, 0.0, 0.0},
                                    {1.0, 0.15, 1.62, 1.0, -2.0, 0.0}})},
    };
}

class Collapse : public ::testing::TestWithParam<CollapseCase> {};

// Every frame ends within its bound, and at every tick the balls are apart and
// inside the box.
TEST_P(Collapse, EndsEveryFrameAndKeepsTheBallsApartAndInTheBox) {
    const lab::Setup& setup = GetParam().setup;
    lab::World world(setup);
    std::vector<lab::Collision> frame;
    bool locked = false;
    for (int64_t tick = 1; tick <= 1200; ++tick) {
        frame.clear();
        world.AdvanceTo(lab::LabTickTime(tick), &frame);
        ASSERT_LE(frame.size(), static_cast<size_t>(lab::kMaxEventsPerFrame + lab::kMaxGroupEventsPerFrame));
        for (const lab::Collision& c : frame) locked = locked || c.locked || c.resting;
        for (int a = 0; a < world.ballCount(); ++a) {
            const lab::Ball ba = world.BallNow(a);
            ASSERT_TRUE(std::isfinite(ba.x) && std::isfinite(ba.vx)) << "tick " << tick;
            if (setup.walls) {
                ASSERT_GE(ba.x - ba.r, -1e-9) << "ball " << a + 1 << " tick " << tick;
                ASSERT_GE(ba.y - ba.r, -1e-9) << "ball " << a + 1 << " tick " << tick;
                ASSERT_LE(ba.x + ba.r, lab::kBoxWidth + 1e-9) << "ball " << a + 1 << " tick " << tick;
                ASSERT_LE(ba.y + ba.r, lab::kBoxHeight + 1e-9) << "ball " << a + 1 << " tick " << tick;
            }
            for (int b = a + 1; b < world.ballCount(); ++b) {
                const lab::Ball bb = world.BallNow(b);
                ASSERT_GE(std::hypot(bb.x - ba.x, bb.y - ba.y), ba.r + bb.r - 1e-9)
                    << "balls " << a + 1 << " and " << b + 1 << " tick " << tick;
            }
        }
    }
    // The case must really collapse: the resting or locking rule had to act.
    EXPECT_TRUE(locked);
}

INSTANTIATE_TEST_SUITE_P(Lab, Collapse, ::testing::ValuesIn(CollapseCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
