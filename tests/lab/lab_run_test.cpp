// The lab's recorded run: any tick, reached by any path (step back, go to
// tick, replay from a checkpoint), is the very state the plain run had there,
// at every restitution.
#include <gtest/gtest.h>

#include <vector>

#include "lab/world.h"
#include "lab_control/lab_run.h"
#include "tests/lab/lab_test_support.h"
#include "tests/lab/random_setups.h"

namespace {

using lab_testing::MakeSetup;

// Busy setups: five balls at e = 1, 0.5 and 0 (the last one collapsing into
// a corner), and a seeded one.
std::vector<lab::Setup> Setups() {
    std::vector<lab::Setup> setups;
    for (double e : {1.0, 0.5, 0.0}) {
        setups.push_back(MakeSetup(e, true, 2,
                                   {{1.0, 0.15, 0.5, 0.5, 7.3, -2.1}, {2.5, 0.25, 1.5, 1.2, -4.4, 6.6},
                                    {0.3, 0.1, 2.6, 0.4, 9.1, 8.2}, {7.0, 0.3, 3.3, 1.5, -1.7, 0.9},
                                    {4.2, 0.2, 2.0, 1.6, -3.3, -9.5}}));
    }
    setups.push_back(lab_testing::RandomSetup(7));
    return setups;
}

TEST(LabRun, EveryTickByEveryPathIsThePlainRunsStateBitForBit) {
    constexpr int64_t kTicks = 600;
    for (const lab::Setup& setup : Setups()) {
        // The plain run, without the control.
        std::vector<uint64_t> plain{lab::StateHash(lab::World(setup))};
        lab::World world(setup);
        for (int64_t tick = 1; tick <= kTicks; ++tick) {
            world.AdvanceTo(lab::LabTickTime(tick));
            plain.push_back(lab::StateHash(world));
        }
        lab_control::LabRun run(setup);
        for (int64_t tick = 1; tick <= kTicks; ++tick) {
            run.StepForward();
            ASSERT_EQ(lab::StateHash(run.world()), plain[static_cast<size_t>(tick)]) << "forward to " << tick;
        }
        ASSERT_EQ(run.ticksReached(), kTicks);
        // Back a tick at a time, across the checkpoints.
        for (int64_t tick = kTicks - 1; tick >= kTicks - 200; --tick) {
            run.StepBack();
            ASSERT_EQ(run.tick(), tick);
            ASSERT_EQ(lab::StateHash(run.world()), plain[static_cast<size_t>(tick)]) << "back to " << tick << " e " << setup.e;
        }
        // Forward again from there over ticks already reached.
        for (int i = 0; i < 70; ++i) run.StepForward();
        ASSERT_EQ(lab::StateHash(run.world()), plain[static_cast<size_t>(run.tick())]) << "on again, e " << setup.e;
        // Jumps to any tick, on checkpoints and between them, then on from there.
        for (int64_t tick : {int64_t{0}, int64_t{1}, int64_t{63}, int64_t{64}, int64_t{65}, int64_t{333}, kTicks, int64_t{127}}) {
            run.GoToTick(tick);
            ASSERT_EQ(lab::StateHash(run.world()), plain[static_cast<size_t>(tick)]) << "go to " << tick << " e " << setup.e;
            ASSERT_EQ(lab::StateHash(*run.WorldAtTick(tick)), plain[static_cast<size_t>(tick)]) << tick;
        }
        run.StepForward();
        EXPECT_EQ(lab::StateHash(run.world()), plain[128]) << "e " << setup.e;
    }
}

TEST(LabRun, StaysWithinTheTicksReached) {
    lab_control::LabRun run(Setups()[0]);
    run.StepBack();
    EXPECT_EQ(run.tick(), 0);
    for (int i = 0; i < 10; ++i) run.StepForward();
    run.GoToTick(50);
    EXPECT_EQ(run.tick(), 10);
    run.GoToTick(-3);
    EXPECT_EQ(run.tick(), 0);
    EXPECT_FALSE(run.WorldAtTick(11).has_value());
    EXPECT_FALSE(run.WorldAtTick(-1).has_value());
}

}  // namespace
