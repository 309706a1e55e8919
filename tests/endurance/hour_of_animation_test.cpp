// An hour of a run that never ends by itself (equal masses, head-on: ball 1
// stops dead at the contact and never reaches an edge), driven tick by tick
// through the real window's timer handler.
#include <cstdlib>
#include <iostream>

#include "tests/endurance/resident_memory.h"
#include "tests/support/state_bits.h"
#include "tests/window/form_fixture.h"

namespace endurance {
namespace {

constexpr int kTickMs = 30;
constexpr int kTicksPerHour = 60 * 60 * 1000 / kTickMs;  // 120,000
// By then every buffer and cache a tick needs has been allocated once.
constexpr int kSettlingTicks = 1'000;
constexpr long kAllowedDriftKiB = 1024;

#ifdef KOLIDAR_SANITIZE
// AddressSanitizer keeps freed memory in quarantine and adds its own
// bookkeeping, so resident memory says nothing about leaks there (those are
// LeakSanitizer's, at exit); the hour still runs to look for memory errors,
// and the state and picture are still checked.
constexpr bool kCompareResidentMemory = false;
#else
constexpr bool kCompareResidentMemory = true;
#endif

using HourOfAnimationTest = windowtest::FormTest;

TEST_F(HourOfAnimationTest, NeverEndingRunKeepsItsMemoryAndFollowsTheCore) {
    // Qt paints nothing into a window that was never exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    slider("suwakm1").setValue(5);  // m = 1
    slider("suwakb").setValue(0);   // b = 0
    ASSERT_EQ(state().m, 1.0);
    ASSERT_EQ(state().b, 0.0);

    // The core alone, stepped once per tick, is what the window must show.
    sim::SimState expected = state();
    form->StartClicked();
    expected.dt = sim::kRunningDt;

    const QTimer& timer1 = timer();
    sim::SimState beforeLastTick;
    long settledKiB = -1;
    for (int tick = 1; tick <= kTicksPerHour; ++tick) {
        beforeLastTick = state();
        form->TimerTicked();
        sim::Step(expected);
        // What the tick posted would be delivered by the event loop, which
        // does not run here; timers stay out so that only these ticks count.
        QCoreApplication::sendPostedEvents();
        ASSERT_TRUE(timer1.isActive()) << "the run ended by itself at tick " << tick;
        if (tick == kSettlingTicks) settledKiB = ResidentKiB();
    }
    const long finalKiB = ResidentKiB();

    EXPECT_EQ(StateDifferences(state(), expected), "");
    // Ball 2 has left the field; ball 1 rests at the contact for good.
    EXPECT_EQ(state().hit, 1);
    EXPECT_EQ(state().out1, 0);
    EXPECT_EQ(state().out2, 1);
    EXPECT_EQ(state().dt, sim::kRunningDt);
    EXPECT_FALSE(slidersEnabled());
    EXPECT_EQ(label("StaticText1").text(), windowtest::kStatusRunning);
    EXPECT_EQ(windowtest::OnScreen(picture()), windowtest::ReferenceFrame(beforeLastTick, separator));

    std::cout << "resident memory after " << kSettlingTicks << " ticks: " << settledKiB << " KiB, after "
              << kTicksPerHour << " ticks: " << finalKiB << " KiB\n";
    if (kCompareResidentMemory) {
        ASSERT_GT(settledKiB, 0) << "no /proc/self/status";
        EXPECT_LT(std::labs(finalKiB - settledKiB), kAllowedDriftKiB);
    }
}

}  // namespace
}  // namespace endurance
