// Every slider combination, run through the run control as the window runs
// it, then replayed: the state the control gives again for a tick equals,
// bit for bit, the state the live run had at that tick.  Sampled ticks per
// run (the first, the contact, the last and one more spread by the
// combination) keep the sweep cheap enough for the slow processors too.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "control/run_control.h"
#include "tests/support/state_bits.h"

namespace {

// As far as the golden table follows a run; only the equal-mass head-on
// runs get there, never stopping.
constexpr int64_t kTickCap = 40000;

// A tick in 1..last that differs from run to run and lands anywhere
// between two checkpoints.
int64_t SpreadTick(int speed, int mass, int impact, int64_t last) {
    const auto mixed = static_cast<uint64_t>(speed * 7919 + mass * 104729 + impact * 1299709) * 2654435761U;
    return 1 + static_cast<int64_t>(mixed % static_cast<uint64_t>(last));
}

class ReplaySweep : public testing::TestWithParam<int> {};

TEST_P(ReplaySweep, EveryCombinationReplaysToTheLiveStates) {
    const int speed = GetParam();
    std::vector<sim::SimState> live;
    int differing = 0;
    for (int mass = sim::kMassMin; mass <= sim::kMassMax; ++mass) {
        for (int impact = sim::kImpactMin; impact <= sim::kImpactMax; ++impact) {
            control::RunControl control(".");
            control.SpeedChanged(speed);
            control.MassChanged(mass);
            control.ImpactChanged(impact);
            control.Start();
            live.assign(1, control.state());
            int64_t contact = 0;
            while (control.timerOn() && static_cast<int64_t>(live.size()) <= kTickCap) {
                control.Tick();
                live.push_back(control.state());
                if (contact == 0 && control.state().hit == 1) contact = control.ticks();
            }
            const int64_t last = control.ticks();
            ASSERT_EQ(last, static_cast<int64_t>(live.size()) - 1);
            for (const int64_t tick : {int64_t{0}, contact, last, SpreadTick(speed, mass, impact, last)}) {
                const std::optional<sim::SimState> replayed = control.StateAtTick(tick);
                const std::string differences = replayed ? endurance::StateDifferences(*replayed, live[tick]) : "none";
                if (differences.empty()) continue;
                if (++differing <= 5) {
                    ADD_FAILURE() << "speed " << speed << ", mass " << mass << ", impact " << impact << ", tick "
                                  << tick << " of " << last << ":\n"
                                  << differences;
                }
            }
        }
    }
    EXPECT_EQ(differing, 0) << "replayed ticks at speed " << speed << " that differ from the live run";
}

// One test per speed, so that ctest runs them side by side.
INSTANTIATE_TEST_SUITE_P(Speeds, ReplaySweep, testing::Range(sim::kSpeedMin, sim::kSpeedMax + 1),
                         [](const testing::TestParamInfo<int>& info) { return "speed_" + std::to_string(info.param); });

}  // namespace
