/*
 * Pins down which fields a restart overwrites, which it leaves from the previous run, and that
 * steps at zero dt change nothing after the first.
 */
#include <gtest/gtest.h>

#include "tests/support/run_helpers.h"

namespace {

TEST(Reset, SetsTheStartingPicture) {
    sim::SimState s = simtest::StartedState(6, 5, 100);
    simtest::RunToEnd(s, 1000);
    // Differs from the 10 expected below, so the checks fail unless Restart writes k and r.
    s.k = 3;
    s.r = 4;

    sim::Restart(s, 8, 2, 37);
    EXPECT_EQ(s.k, 10);
    EXPECT_EQ(s.r, 10);
    EXPECT_EQ(s.dt, 0.0);
    // Positions become quantities: mass 2 gives 0.4, impact 37 gives 0.37, speed 8 gives a v1 of
    // 80.
    EXPECT_EQ(s.m, 0.4);
    EXPECT_EQ(s.b, 0.37);
    EXPECT_EQ(s.hit, 0);
    EXPECT_EQ(s.x1, 90.0);
    EXPECT_EQ(s.x2, 285.0);
    EXPECT_EQ(s.y1, 125.0);
    EXPECT_EQ(s.y2, 125.0);
    EXPECT_EQ(s.fi1, 0.0);
    EXPECT_EQ(s.fi2, 0.0);
    EXPECT_EQ(s.v1, 80.0);
    EXPECT_EQ(s.v2, 0.0);
    EXPECT_EQ(s.vx1, 0.0);
    EXPECT_EQ(s.vy1, 0.0);
    EXPECT_EQ(s.vx2, 0.0);
    EXPECT_EQ(s.vy2, 0.0);
    EXPECT_EQ(s.out1, 0);
    EXPECT_EQ(s.out2, 0);
}

TEST(Reset, LeavesDerivedValuesForTheNextStep) {
    sim::SimState s = simtest::StartedState(6, 5, 100);
    simtest::RunToEnd(s, 1000);
    const sim::SimState ended = s;

    sim::Restart(s, 2, 9, 0);
    // Still the finished run's values, although all three settings changed.
    EXPECT_EQ(s.u1, ended.u1);
    EXPECT_EQ(s.u2, ended.u2);
    EXPECT_EQ(s.d, ended.d);
    EXPECT_EQ(s.h, ended.h);
    EXPECT_EQ(s.px1, ended.px1);
    EXPECT_EQ(s.px2, ended.px2);
    EXPECT_EQ(s.py1, ended.py1);
    EXPECT_EQ(s.py2, ended.py2);
}

TEST(Idle, StepsWithZeroDtMoveNothing) {
    const int settings[][3] = {{6, 5, 100}, {2, 1, 0}, {10, 9, 199}};
    for (const auto& p : settings) {
        sim::SimState s;
        sim::Restart(s, p[0], p[1], p[2]);
        // Must precede the snapshot: Restart leaves vx1 at 0 and this step sets it to v1, so the
        // state does change once.
        sim::Step(s);
        const sim::SimState first = s;
        for (int n = 0; n < 100; ++n) EXPECT_FALSE(sim::Step(s));
        EXPECT_TRUE(s == first);
        EXPECT_EQ(s.hit, 0);
        EXPECT_EQ(s.x1, 90.0);
        EXPECT_EQ(s.px1, 90);
        EXPECT_EQ(s.px2, 285);
        EXPECT_EQ(s.vx1, s.v1);
    }
}

}  // namespace
