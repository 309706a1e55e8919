// Drives the core the way the window does: reset, one idle step for the
// first frame, then Start and one step per tick.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <iomanip>

#include "sim/simulation.h"

namespace simtest {

// The core reproduces its values to the last bit, so a double it computes is
// compared bit for bit: EXPECT_DOUBLE_EQ would let four units in the last
// place through, and == would not tell 0 from -0.
inline testing::AssertionResult SameBits(double got, double want) {
    if (std::bit_cast<uint64_t>(got) == std::bit_cast<uint64_t>(want)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << std::setprecision(17) << got << ", expected " << want;
}

struct RunLog {
    int contactStep = 0;  // step in which hit became 1
    double x1BeforeContact = 0.0;
    int ball1OutStep = 0;  // step in which out1 became 1 (0: never)
    int ball2OutStep = 0;
    int stoppedStep = 0;  // step that reported both balls stopped (0: never)
    int steps = 0;        // steps made
};

inline sim::SimState StartedState(int speed, int mass, int impact) {
    sim::SimState s;
    sim::Restart(s, speed, mass, impact);
    sim::Step(s);  // the first frame, drawn while idle
    s.dt = sim::kRunningDt;
    return s;
}

// Steps until both balls stop or maxSteps is reached.  onStep sees the state
// before and after every step.
template <typename OnStep>
RunLog RunToEnd(sim::SimState& s, int maxSteps, OnStep&& onStep) {
    RunLog log;
    for (int n = 1; n <= maxSteps; ++n) {
        const sim::SimState before = s;
        const bool stopped = sim::Step(s);
        log.steps = n;
        if (s.hit && !before.hit) {
            log.contactStep = n;
            log.x1BeforeContact = before.x1;
        }
        if (s.out1 && !before.out1) log.ball1OutStep = n;
        if (s.out2 && !before.out2) log.ball2OutStep = n;
        onStep(before, s);
        if (stopped) {
            log.stoppedStep = n;
            break;
        }
    }
    return log;
}

inline RunLog RunToEnd(sim::SimState& s, int maxSteps) {
    return RunToEnd(s, maxSteps, [](const sim::SimState&, const sim::SimState&) {});
}

}  // namespace simtest
