#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>

#include "run_helpers.h"

namespace {

struct WholeRun {
    const char* name;
    int speed, mass, impact;
    int contactStep;
    double x1BeforeContact;
    int ball1OutStep, ball2OutStep, stoppedStep;  // 0: never
    int ball1X, ball1Y, ball2X, ball2Y;           // drawn centres at the end
    double u1, u2;
};

void PrintTo(const WholeRun& run, std::ostream* os) { *os << run.name; }

const WholeRun kRuns[] = {
    {"defaults", 6, 5, 100, 90, 268.00356, 217, 217, 217, 332, 10, 476, 240, 30.0, 51.96152422706632},
    // Equal masses head-on: ball 1 stops dead at contact and never reaches an
    // edge, so the run never ends by itself.
    {"head_on_equal_masses", 6, 5, 0, 89, 266.00352, 0, 187, 0, 266, 125, 481, 125, 0.0, 60.0},
    // A light ball bounces back to the left edge.
    {"light_ball_rebounds", 10, 1, 0, 54, 266.6702, 134, 230, 230, 89, 125, 481, 125, 200.0 / 3, 100.0 / 3},
};

class WholeRunTest : public testing::TestWithParam<WholeRun> {};

TEST_P(WholeRunTest, ContactStopsAndFinalCentres) {
    const WholeRun& want = GetParam();
    sim::SimState s = simtest::StartedState(want.speed, want.mass, want.impact);
    const auto log = simtest::RunToEnd(s, 1000);

    EXPECT_EQ(log.contactStep, want.contactStep);
    EXPECT_NEAR(log.x1BeforeContact, want.x1BeforeContact, 1e-9);
    EXPECT_EQ(log.ball1OutStep, want.ball1OutStep);
    EXPECT_EQ(log.ball2OutStep, want.ball2OutStep);
    EXPECT_EQ(log.stoppedStep, want.stoppedStep);
    EXPECT_EQ(s.px1, want.ball1X);
    EXPECT_EQ(s.py1 - s.h, want.ball1Y);
    EXPECT_EQ(s.px2, want.ball2X);
    EXPECT_EQ(s.py2 + s.h, want.ball2Y);
    EXPECT_NEAR(s.u1, want.u1, 1e-12);
    EXPECT_NEAR(s.u2, want.u2, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Runs, WholeRunTest, testing::ValuesIn(kRuns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WholeRun, DefaultsScatterAtSixtyAndThirtyDegrees) {
    sim::SimState s = simtest::StartedState(6, 5, 100);
    simtest::RunToEnd(s, 1000);
    const double sqrt3 = std::numbers::sqrt3;
    EXPECT_EQ(s.v1, 60.0);
    EXPECT_EQ(s.h, 5);
    EXPECT_NEAR(s.d, 10 * sqrt3, 1e-12);
    EXPECT_DOUBLE_EQ(s.vx1, 15.0);
    EXPECT_DOUBLE_EQ(s.vy1, 15 * sqrt3);
    EXPECT_DOUBLE_EQ(s.vx2, 45.0);
    EXPECT_DOUBLE_EQ(s.vy2, -15 * sqrt3);
    EXPECT_DOUBLE_EQ(s.u1, 30.0);
    EXPECT_DOUBLE_EQ(s.u2, 30 * sqrt3);
    EXPECT_DOUBLE_EQ(s.fi1, std::numbers::pi / 3);
    EXPECT_DOUBLE_EQ(s.fi2, -std::numbers::pi / 6);
}

TEST(WholeRun, ApproachMovesBallOneByVOneDtPerStep) {
    sim::SimState s = simtest::StartedState(6, 5, 100);
    sim::oblicz2(s);
    EXPECT_DOUBLE_EQ(s.x1, 90 + 60 * 0.033334);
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
    for (int n = 1; n < 90; ++n) sim::oblicz2(s);
    ASSERT_EQ(s.hit, 0);
    const double x1 = s.x1;
    sim::oblicz2(s);
    ASSERT_EQ(s.hit, 1);
    EXPECT_DOUBLE_EQ(s.x1, x1 + s.dt * s.vx1);
}

}  // namespace
