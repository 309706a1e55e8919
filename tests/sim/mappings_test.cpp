#include <gtest/gtest.h>

#include "sim/simulation.h"

namespace {

TEST(Mappings, ImpactIsTheDoubleNearestPOver100) {
    for (int p = sim::kImpactMin; p <= sim::kImpactMax; ++p) {
        EXPECT_EQ(sim::ImpactFromPosition(p), p / 100.0) << "position " << p;
    }
}

TEST(Mappings, MassRatio) {
    const double want[] = {0.2, 0.4, 0.6, 0.8, 1.0, 2.0, 3.0, 4.0, 5.0};
    for (int p = sim::kMassMin; p <= sim::kMassMax; ++p) {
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
            sim::restart(s, 6, 5, p);
            sim::oblicz2(s);
            EXPECT_EQ(s.h, range.h) << "impact position " << p;
        }
    }
    EXPECT_EQ(checked, 200);
}

}  // namespace
