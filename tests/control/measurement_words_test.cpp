// The measurements view's composed texts: the time at a tick, t = n·dt, and
// the units' line with the time step in it, in the readouts' decimal sign.
#include "control/measurement_words.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "sim/simulation.h"

namespace {

TEST(TimeAtTick, IsTheTickTimesTheRunsTimeStep) {
    const struct {
        int64_t tick;
        const char* separator;
        std::string text;
    } cases[] = {
        {0, ",", "t = 0·dt = 0,00 jc"},
        {1, ",", "t = 1·dt = 0,03 jc"},
        // 30 steps of 0,033334 make the time unit, and a little more.
        {30, ".", "t = 30·dt = 1.00 jc"},
        {217, ",", "t = 217·dt = 7,23 jc"},
        {3000, ".", "t = 3000·dt = 100.00 jc"},
    };
    for (const auto& c : cases) EXPECT_EQ(control::TimeAtTickText(c.tick, c.separator), c.text) << c.tick;
}

TEST(UnitsLegend, GivesTheTimeStepInTheDecimalSign) {
    EXPECT_NE(control::UnitsLegendText(",").find("dt = 0,033334 jc"), std::string::npos);
    EXPECT_NE(control::UnitsLegendText(".").find("dt = 0.033334 jc"), std::string::npos);
    EXPECT_EQ(control::UnitsLegendText(".").find("%1"), std::string::npos);
}

TEST(WithValues, FillsEachMarkInOrderAndLeavesTheRest) {
    EXPECT_EQ(control::WithValues("%1 i %2", {"a", "b"}), "a i b");
    EXPECT_EQ(control::WithValues("%2, %1", {"a", "b"}), "b, a");
    EXPECT_EQ(control::WithValues("bez", {"a"}), "bez");
}

}  // namespace
