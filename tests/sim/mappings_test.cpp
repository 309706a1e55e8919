/*
 * Checks that slider positions become exactly the expected physical values: doubles are compared
 * with plain equality, so a result one unit in the last place off fails. The first tests call the
 * conversion functions position by position. The offset test and the last test go through Restart
 * and Step, which shows the same positions as a run uses them. One table of out-of-range positions
 * serves two tests, first on the single functions and then on whole runs.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "sim/simulation.h"

namespace {

TEST(Mappings, ImpactIsTheDoubleNearestPOver100) {
    for (int p = sim::kImpactMin; p <= sim::kImpactMax; ++p) {
        // Both p and 100 are exact doubles, so the division rounds once and gives the nearest
        // double; multiplying by 0.01 would round twice.
        EXPECT_EQ(sim::ImpactFromPosition(p), p / 100.0) << "position " << p;
    }
}

TEST(Mappings, MassRatio) {
    const double want[] = {0.2, 0.4, 0.6, 0.8, 1.0, 2.0, 3.0, 4.0, 5.0};
    for (int p = sim::kMassMin; p <= sim::kMassMax; ++p) {
        // The index relies on positions running from 1 to 9; a wider slider needs more entries in
        // the table. Position 5 is ratio 1, steps below it are fifths and steps above it whole
        // numbers, so position 7 gives 3.
        EXPECT_EQ(sim::MassRatioFromPosition(p), want[p - 1]) << "position " << p;
        if (p <= 5) {
            EXPECT_EQ(sim::MassRatioFromPosition(p), p / 5.0) << "position " << p;
        }
    }
}

TEST(Mappings, Speed) {
    for (int p = sim::kSpeedMin; p <= sim::kSpeedMax; ++p) {
        EXPECT_EQ(sim::SpeedFromPosition(p), 10.0 * p) << "position " << p;
    }
}

TEST(Mappings, RoundSendsHalvesToEven) {
    const struct {
        double in;
        int out;
    } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {2.5001, 3}, {-2.6, -3},
    };
    for (const auto& c : cases) EXPECT_EQ(sim::Round(c.in), c.out) << c.in;
}

// h = Round(5b), from the exact product.  Rounding 5b to a double first
// would give 0, 2, 4, 4, 6 and 10 at positions 10, 30, 70, 90, 130 and 190.
TEST(Mappings, HalfOffsetForEveryImpactPosition) {
    const struct {
        int from, to, h;
    } ranges[] = {
        {0, 9, 0},     {10, 30, 1},   {31, 50, 2},   {51, 70, 3},   {71, 89, 4},    {90, 109, 5},
        {110, 129, 6}, {130, 149, 7}, {150, 170, 8}, {171, 190, 9}, {191, 199, 10},
    };
    int checked = 0;
    for (const auto& range : ranges) {
        for (int p = range.from; p <= range.to; ++p, ++checked) {
            sim::SimState s;
            sim::Restart(s, 6, 5, p);
            sim::Step(s);
            EXPECT_EQ(s.h, range.h) << "impact position " << p;
        }
    }
    // Adjoining ranges from 0 to 199 make 200 steps, so a gap or an overlap in the table shows up
    // here.
    EXPECT_EQ(checked, 200);
}

// A position outside a slider's range counts as the nearest end of the
// range, as the slider itself would have it: never b >= 2, never an
// overflowing speed product.
struct OutOfRange {
    int speed, mass, impact;        // what the caller passes
    int inSpeed, inMass, inImpact;  // the positions that count
};

const OutOfRange kOutOfRange[] = {
    {11, 10, 200, 10, 9, 199},
    {1, 0, -1, 2, 1, 0},
    {INT_MAX, INT_MAX, INT_MAX, 10, 9, 199},
    {INT_MIN, INT_MIN, INT_MIN, 2, 1, 0},
    {6, 5, 300, 6, 5, 199},
};

TEST(Mappings, PositionsOutsideTheSliderCountAsItsNearestEnd) {
    for (const auto& c : kOutOfRange) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " mass " << c.mass << " impact " << c.impact);
        EXPECT_EQ(sim::SpeedFromPosition(c.speed), sim::SpeedFromPosition(c.inSpeed));
        EXPECT_EQ(sim::MassRatioFromPosition(c.mass), sim::MassRatioFromPosition(c.inMass));
        EXPECT_EQ(sim::ImpactFromPosition(c.impact), sim::ImpactFromPosition(c.inImpact));
        EXPECT_LT(sim::ImpactFromPosition(c.impact), 2.0);
    }
}

TEST(Mappings, RestartOutsideTheSlidersRunsAsAtTheirEnds) {
    for (const auto& c : kOutOfRange) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " mass " << c.mass << " impact " << c.impact);
        sim::SimState got;
        sim::SimState want;
        sim::Restart(got, c.speed, c.mass, c.impact);
        sim::Restart(want, c.inSpeed, c.inMass, c.inImpact);
        EXPECT_TRUE(got == want);
        // Through the contact and on: the roots stay real.
        got.dt = want.dt = sim::kRunningDt;
        // At speed position 2 ball 1 covers 20 * 0.033334 = 0.66668 a step, so the contact takes
        // more than 250 of these 300 steps.
        for (int n = 0; n < 300; ++n) {
            sim::Step(got);
            sim::Step(want);
        }
        // Without a contact the NaN check below would say nothing about the collision's results.
        EXPECT_EQ(got.hit, 1);
        EXPECT_FALSE(std::isnan(got.d) || std::isnan(got.vx1) || std::isnan(got.u2));
        EXPECT_TRUE(got == want);
    }
}

}  // namespace
