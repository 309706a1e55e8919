// Every slider combination, run to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/support/run_helpers.h"

namespace {

bool AnyNaN(const sim::SimState& s) {
    const auto values = {s.dt, s.b,   s.x1,  s.x2,  s.v1,  s.v2, s.y1, s.y2,  s.d,
                         s.m,  s.vx1, s.vy1, s.vx2, s.vy2, s.u1, s.u2, s.fi1, s.fi2};
    return std::ranges::any_of(values, [](double v) { return std::isnan(v); });
}

// The tolerance is relative to a scale the caller passes, not to want, because want can be zero:
// the momentum across the line is expected to be 0 and is measured against p.
bool Near(double got, double want, double scale) { return std::abs(got - want) <= 1e-12 * scale; }

// Momentum and energy right after the contact equal those before it.
void ExpectConserved(const sim::SimState& after) {
    // Ball 2 counts as mass 1 and ball 1 as m, and the factor one half is left out of both
    // energies. With m = 1 and v1 = 60, speeds of 30 and 51.96 after the contact give 900 + 2700 =
    // 3600 = 60 * 60.
    const double m = after.m;
    const double v1 = after.v1;
    const double p = m * v1;
    const double e = m * v1 * v1;
    EXPECT_TRUE(Near(m * after.vx1 + after.vx2, p, p));
    EXPECT_TRUE(Near(m * after.vy1 + after.vy2, 0.0, p));
    EXPECT_TRUE(Near(m * after.u1 * after.u1 + after.u2 * after.u2, e, e));
}

// What every step of a run must keep: no NaN, a stopped ball never moves
// again, and the collision conserves momentum and energy.
struct StepChecks {
    // Limits the conservation check to the first step that shows a hit, and tells the test
    // afterwards that there was one.
    bool checkedCollision = false;
    int failures = 0;

    void operator()(const sim::SimState& before, const sim::SimState& after) {
        if (AnyNaN(after)) ++failures;
        // The state before the step decides, so the step in which a ball goes out may still move
        // it; from the next step on its position must stay exactly the same.
        if (before.out1 && (after.x1 != before.x1 || after.y1 != before.y1)) ++failures;
        if (before.out2 && (after.x2 != before.x2 || after.y2 != before.y2)) ++failures;
        if (after.hit && !checkedCollision) {
            checkedCollision = true;
            ExpectConserved(after);
        }
    }
};

TEST(Sweep, EveryCombinationConservesAndEnds) {
    constexpr int kCap = 100000;
    int neverEnding = 0;
    for (int speed = sim::kSpeedMin; speed <= sim::kSpeedMax; ++speed) {
        for (int mass = sim::kMassMin; mass <= sim::kMassMax; ++mass) {
            for (int impact = sim::kImpactMin; impact <= sim::kImpactMax; ++impact) {
                SCOPED_TRACE(testing::Message() << "speed " << speed << " mass " << mass << " impact " << impact);
                sim::SimState s = simtest::StartedState(speed, mass, impact);
                StepChecks checks;
                const auto log = simtest::RunToEnd(s, kCap, checks);
                EXPECT_EQ(checks.failures, 0);
                EXPECT_TRUE(checks.checkedCollision);
                const bool headOnEqual = mass == 5 && impact == 0;
                // Position 5 is mass ratio 1, where a head-on hit leaves ball 1 with no speed. It
                // never goes out, so the run has no stopping step and needs the cap to return.
                if (headOnEqual) {
                    ++neverEnding;
                    EXPECT_EQ(log.stoppedStep, 0);
                    EXPECT_EQ(s.out1, 0);
                    EXPECT_EQ(s.u1, 0.0);
                } else {
                    EXPECT_NE(log.stoppedStep, 0);
                }
            }
        }
    }
    // One such run for each speed position from 2 to 10.
    EXPECT_EQ(neverEnding, 9);
}

}  // namespace
