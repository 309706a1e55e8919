#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>

#include "tests/support/run_helpers.h"

namespace {

struct WholeRun {
    const char* name;
    int speed, mass, impact;
    int contactStep;
    double x1BeforeContact;
    int ball1OutStep, ball2OutStep, stoppedStep;  // 0: never
    int ball1X, ball1Y, ball2X, ball2Y;           // drawn centres at the end
    double vx1, vy1, vx2, vy2, u1, u2;            // after the collision, to the last bit
};

void PrintTo(const WholeRun& run, std::ostream* os) { *os << run.name; }

// clang-format off
const WholeRun kRuns[] = {
    {"defaults", 6, 5, 100, 90, 268.00356000000085, 217, 217, 217, 332, 10, 476, 240,
     15.0, 25.98076211353316, 45.0, -25.98076211353316, 30.0, 51.96152422706632},
    // Equal masses head-on: ball 1 stops dead at contact and never reaches an
    // edge, so the run never ends by itself.  Ball 2 leaves straight along
    // the line, its vertical velocity a negative zero.
    {"head_on_equal_masses", 6, 5, 0, 89, 266.00352000000083, 0, 187, 0, 266, 125, 481, 125,
     0.0, 0.0, 60.0, -0.0, 0.0, 60.0},
    // A light ball bounces back to the left edge.  Its speed is one unit in
    // the last place below the double nearest 200/3.
    {"light_ball_rebounds", 10, 1, 0, 54, 266.67020000000036, 134, 230, 230, 89, 125, 481, 125,
     -66.66666666666666, 0.0, 33.333333333333336, -0.0, 66.66666666666666, 33.333333333333336},
    // A light ball glancing off: w = v1 / (m + 1) stored from extended
    // precision makes vx1 -32.499999999999993; a w formed in doubles would
    // give -32.5.
    {"light_ball_glances", 5, 1, 20, 107, 266.67019999999945, 270, 461, 461, 90, 79, 480, 146,
     -32.499999999999993, 8.2915619758885, 16.5, -1.6583123951777001, 33.541019662496836, 16.583123951777},
};
// clang-format on

class WholeRunTest : public testing::TestWithParam<WholeRun> {};

TEST_P(WholeRunTest, ContactStopsAndFinalCentres) {
    const WholeRun& want = GetParam();
    sim::SimState s = simtest::StartedState(want.speed, want.mass, want.impact);
    const auto log = simtest::RunToEnd(s, 1000);

    EXPECT_EQ(log.contactStep, want.contactStep);
    EXPECT_TRUE(simtest::SameBits(log.x1BeforeContact, want.x1BeforeContact));
    EXPECT_EQ(log.ball1OutStep, want.ball1OutStep);
    EXPECT_EQ(log.ball2OutStep, want.ball2OutStep);
    EXPECT_EQ(log.stoppedStep, want.stoppedStep);
    EXPECT_EQ(s.px1, want.ball1X);
    EXPECT_EQ(s.py1 - s.h, want.ball1Y);
    EXPECT_EQ(s.px2, want.ball2X);
    EXPECT_EQ(s.py2 + s.h, want.ball2Y);
    EXPECT_TRUE(simtest::SameBits(s.vx1, want.vx1)) << "vx1";
    EXPECT_TRUE(simtest::SameBits(s.vy1, want.vy1)) << "vy1";
    EXPECT_TRUE(simtest::SameBits(s.vx2, want.vx2)) << "vx2";
    EXPECT_TRUE(simtest::SameBits(s.vy2, want.vy2)) << "vy2";
    EXPECT_TRUE(simtest::SameBits(s.u1, want.u1)) << "u1";
    EXPECT_TRUE(simtest::SameBits(s.u2, want.u2)) << "u2";
}

INSTANTIATE_TEST_SUITE_P(Runs, WholeRunTest, testing::ValuesIn(kRuns),
                         [](const auto& info) { return std::string(info.param.name); });

// The physics behind the bits above: with equal masses and b = 1 the balls
// leave at 60 and 30 degrees to the line, at half and sqrt(3)/2 of v1.  The
// whole values come out exact; the others are pinned bit by bit above, and
// here only have to be the right numbers.
TEST(WholeRun, DefaultsScatterAtSixtyAndThirtyDegrees) {
    sim::SimState s = simtest::StartedState(6, 5, 100);
    simtest::RunToEnd(s, 1000);
    const double sqrt3 = std::numbers::sqrt3;
    EXPECT_EQ(s.v1, 60.0);
    EXPECT_EQ(s.h, 5);
    EXPECT_NEAR(s.d, 10 * sqrt3, 1e-12);
    EXPECT_EQ(s.vx1, 15.0);
    EXPECT_NEAR(s.vy1, 15 * sqrt3, 1e-12);
    EXPECT_EQ(s.vx2, 45.0);
    EXPECT_NEAR(s.vy2, -15 * sqrt3, 1e-12);
    EXPECT_EQ(s.u1, 30.0);
    EXPECT_NEAR(s.u2, 30 * sqrt3, 1e-12);
    EXPECT_NEAR(s.fi1, std::numbers::pi / 3, 1e-12);
    EXPECT_NEAR(s.fi2, -std::numbers::pi / 6, 1e-12);
}

TEST(WholeRun, ApproachMovesBallOneByVOneDtPerStep) {
    sim::SimState s = simtest::StartedState(6, 5, 100);
    sim::Step(s);
    // 90 + 60 * 0.033334, rounded once to a double.
    EXPECT_TRUE(simtest::SameBits(s.x1, 92.00004));
    EXPECT_EQ(s.px1, 92);
    EXPECT_EQ(s.vx1, 60.0);
    EXPECT_EQ(s.vy1, 0.0);
    EXPECT_EQ(s.x2, 285.0);
    EXPECT_EQ(s.py1, 125);
    EXPECT_EQ(s.py2, 125);
}

TEST(WholeRun, ContactStepKeepsBallOneWhereItWas) {
    // In the contact step ball 1 is not advanced with its old velocity; it
    // moves on from where the previous step left it, with the new one.
    sim::SimState s = simtest::StartedState(6, 5, 100);
    for (int n = 1; n < 90; ++n) sim::Step(s);
    ASSERT_EQ(s.hit, 0);
    EXPECT_TRUE(simtest::SameBits(s.x1, 268.00356000000085));
    sim::Step(s);
    ASSERT_EQ(s.hit, 1);
    EXPECT_EQ(s.vx1, 15.0);
    // 268.00356000000085 + 0.033334 * 15, not + 0.033334 * 60.
    EXPECT_TRUE(simtest::SameBits(s.x1, 268.5035700000008));
}

}  // namespace
