// The run-control rules on their own: every state against every event, and
// the value labels, with no window and no timer.
#include "control/run_control.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/state_bits.h"
#include "tests/support/test_names.h"

namespace {

using control::Redraw;
using control::RunControl;
using control::RunState;

// LastTick: the tick whose step finds both balls stopped.
enum class Event { Start, Stop, Restart, Speed, Mass, Impact, Tick, LastTick };

struct Transition {
    RunState from;
    Event event;
    RunState to;
    bool slidersEnabled;
    std::string_view status;
    Redraw redraw;
};

constexpr auto kIdle = RunState::Idle;
constexpr auto kRunning = RunState::Running;
constexpr auto kPaused = RunState::Paused;
constexpr std::string_view kAtStartUp = control::kStatusAtStartUp;
constexpr std::string_view kAfterRestart = control::kStatusAfterRestart;
constexpr std::string_view kRunningText = control::kStatusRunning;

// The rows stay aligned under the column headings.
// clang-format off
const Transition kTransitions[] = {
    // from     event               to        sliders status         redraw
    {kIdle,    Event::Start,       kRunning, false,  kRunningText,  Redraw::No},
    {kIdle,    Event::Stop,        kIdle,    true,   kAtStartUp,    Redraw::No},
    {kIdle,    Event::Restart,     kIdle,    true,   kAfterRestart, Redraw::Yes},
    {kIdle,    Event::Speed,       kIdle,    true,   kAtStartUp,    Redraw::Yes},
    {kIdle,    Event::Mass,        kIdle,    true,   kAtStartUp,    Redraw::No},
    {kIdle,    Event::Impact,      kIdle,    true,   kAtStartUp,    Redraw::Yes},
    {kIdle,    Event::Tick,        kIdle,    true,   kAtStartUp,    Redraw::Yes},
    {kRunning, Event::Start,       kRunning, false,  kRunningText,  Redraw::No},
    {kRunning, Event::Stop,        kPaused,  false,  kRunningText,  Redraw::No},
    {kRunning, Event::Restart,     kIdle,    true,   kAfterRestart, Redraw::Yes},
    {kRunning, Event::Tick,        kRunning, false,  kRunningText,  Redraw::Yes},
    {kRunning, Event::LastTick,    kPaused,  false,  kRunningText,  Redraw::Yes},
    {kPaused,  Event::Start,       kRunning, false,  kRunningText,  Redraw::No},
    {kPaused,  Event::Stop,        kPaused,  false,  kRunningText,  Redraw::No},
    {kPaused,  Event::Restart,     kIdle,    true,   kAfterRestart, Redraw::Yes},
};
// clang-format on

Redraw Apply(RunControl& control, Event event) {
    switch (event) {
        case Event::Start: return control.Start().redraw;
        case Event::Stop: return control.Stop().redraw;
        case Event::Restart: return control.Restart().redraw;
        case Event::Speed: return control.SpeedChanged(control.speedPosition() + 1).redraw;
        case Event::Mass: return control.MassChanged(control.massPosition() + 1).redraw;
        case Event::Impact: return control.ImpactChanged(control.impactPosition() + 2).redraw;
        case Event::Tick: return control.Tick().redraw;
        case Event::LastTick: {
            const control::Outcome report = control.Tick();
            EXPECT_TRUE(report.ended);
            return report.redraw;
        }
    }
    return Redraw::No;
}

// How many ticks a run from `state` makes until both balls have stopped.
int TicksToTheEnd(sim::SimState state) {
    int ticks = 1;
    while (!sim::Step(state)) ++ticks;
    return ticks;
}

void Reach(RunControl& control, RunState state, Event next) {
    if (state == kIdle) return;
    control.Start();
    // A few ticks, or all but the last when the next event is the last.
    const int ticks = next == Event::LastTick ? TicksToTheEnd(control.state()) - 1 : 3;
    for (int i = 0; i < ticks; ++i) ASSERT_FALSE(control.Tick().ended);
    if (state == kPaused) control.Stop();
}

bool Steps(Event event) { return event == Event::Tick || event == Event::LastTick; }

class RunControlTable : public ::testing::TestWithParam<Transition> {};

TEST_P(RunControlTable, StateSlidersStatusAndRedraw) {
    const Transition& row = GetParam();
    RunControl control(".");
    Reach(control, row.from, row.event);
    sim::SimState stepped = control.state();
    if (Steps(row.event)) sim::Step(stepped);

    EXPECT_EQ(Apply(control, row.event), row.redraw);

    EXPECT_EQ(control.runState(), row.to);
    EXPECT_EQ(control.timerOn(), row.to == kRunning);
    EXPECT_EQ(control.state().dt, row.to == kIdle ? 0.0 : sim::kRunningDt);
    EXPECT_EQ(control.slidersEnabled(), row.slidersEnabled);
    EXPECT_EQ(control.statusText(), row.status);
    // Only Restart (back to the start) and ticks (one step of dt) move the
    // balls; a tick leaves the experiment exactly one step on.
    EXPECT_EQ(control.state().x1, row.event == Event::Restart ? double{sim::kStartX} : stepped.x1);
    if (Steps(row.event)) {
        EXPECT_EQ(control.state(), stepped);
    }
}

std::string RowName(const ::testing::TestParamInfo<Transition>& info) {
    static const char* const kState[] = {"Idle", "Running", "Paused"};
    static const char* const kEvent[] = {"Start", "Stop", "Restart", "Speed", "Mass", "Impact", "Tick", "LastTick"};
    return std::string(kState[static_cast<int>(info.param.from)]) + "_" + kEvent[static_cast<int>(info.param.event)];
}

INSTANTIATE_TEST_SUITE_P(AllStates, RunControlTable, ::testing::ValuesIn(kTransitions), RowName);

TEST(RunControl, StartsIdleWithTheDefaultExperiment) {
    RunControl control(".");
    EXPECT_EQ(control.runState(), kIdle);
    EXPECT_EQ(control.statusText(), kAtStartUp);
    EXPECT_EQ(control.state().v1, 60.0);
    EXPECT_EQ(control.state().m, 1.0);
    EXPECT_EQ(control.state().b, 1.0);
    EXPECT_EQ(control.state().x1, 90.0);
}

// Start after Stop continues; Restart reads the positions set while idle.
TEST(RunControl, StartContinuesAndRestartUsesTheSliderPositions) {
    RunControl control(".");
    control.SpeedChanged(10);
    control.MassChanged(1);
    control.ImpactChanged(0);
    control.Start();
    control.Tick();
    control.Stop();
    const double x1 = control.state().x1;
    control.Start();
    EXPECT_EQ(control.state().x1, x1);
    control.Tick();
    EXPECT_GT(control.state().x1, x1);

    control.Restart();
    EXPECT_EQ(control.state().x1, 90.0);
    EXPECT_EQ(control.state().v1, 100.0);
    EXPECT_EQ(control.state().m, 0.2);
    EXPECT_EQ(control.state().b, 0.0);
}

// The default run ends by itself at tick 217: that tick, and no other,
// reports both balls stopped, and the timer is off before its frame.
TEST(RunControl, TickReportsWhenBothBallsHaveStopped) {
    RunControl control(".");
    control.Start();
    int stoppedAt = 0;
    for (int tick = 1; tick <= 300 && stoppedAt == 0; ++tick) {
        const control::Outcome report = control.Tick();
        EXPECT_EQ(report.redraw, Redraw::Yes);
        EXPECT_EQ(control.timerOn(), !report.ended);
        if (report.ended) stoppedAt = tick;
    }
    EXPECT_EQ(stoppedAt, 217);
    EXPECT_EQ(control.runState(), kPaused);
}

// Every tick of a slow run that passes several checkpoints, paused and
// continued on the way, replays to the state the run had.
TEST(RunControlReplay, EveryTickOfARunPausedOnTheWay) {
    RunControl control(".");
    control.SpeedChanged(2);
    control.MassChanged(1);
    control.ImpactChanged(0);
    std::vector<sim::SimState> live{control.state()};
    control.Start();
    live.front() = control.state();  // Start sets dt: tick 0 is the run's first state
    while (control.timerOn() && live.size() <= 4000) {
        if (live.size() % 300 == 0) {
            control.Stop();
            control.Start();
        }
        control.Tick();
        live.push_back(control.state());
    }
    ASSERT_GT(static_cast<int64_t>(live.size()), 3 * control::kCheckpointInterval);
    ASSERT_EQ(control.ticks(), static_cast<int64_t>(live.size()) - 1);
    for (size_t tick = 0; tick < live.size(); ++tick) {
        const std::optional<sim::SimState> replayed = control.StateAtTick(static_cast<int64_t>(tick));
        ASSERT_TRUE(replayed.has_value()) << "tick " << tick;
        ASSERT_EQ(endurance::StateDifferences(*replayed, live[tick]), "") << "tick " << tick;
    }
}

TEST(RunControlReplay, NothingOutsideTheRun) {
    RunControl control(".");
    EXPECT_EQ(control.ticks(), 0);
    EXPECT_EQ(control.StateAtTick(0), control.state());
    EXPECT_FALSE(control.StateAtTick(1).has_value());
    control.Start();
    for (int i = 0; i < 5; ++i) control.Tick();
    EXPECT_EQ(control.ticks(), 5);
    EXPECT_FALSE(control.StateAtTick(-1).has_value());
    EXPECT_FALSE(control.StateAtTick(6).has_value());
    EXPECT_EQ(control.StateAtTick(5), control.state());
}

// Restart and a slider moved while idle begin the record anew from the
// state as it then is.
TEST(RunControlReplay, RestartAndSlidersBeginTheRecordAnew) {
    RunControl control(".");
    control.Start();
    for (int i = 0; i < 40; ++i) control.Tick();
    control.Restart();
    EXPECT_EQ(control.ticks(), 0);
    EXPECT_EQ(control.StateAtTick(0), control.state());
    control.ImpactChanged(150);
    EXPECT_EQ(control.StateAtTick(0), control.state());
    control.MassChanged(2);
    EXPECT_EQ(control.StateAtTick(0), control.state());
    control.Start();
    EXPECT_EQ(control.StateAtTick(0), control.state());
    EXPECT_EQ(control.StateAtTick(0)->dt, sim::kRunningDt);
}

struct LabelCase {
    int speed, mass, impact;
    const char* separator;
    const char* speedLabel;
    const char* massLabel;
    const char* impactLabel;
};

class ValueLabels : public ::testing::TestWithParam<LabelCase> {};

TEST_P(ValueLabels, FollowTheSlidersInTheGeneralFormat) {
    const LabelCase& c = GetParam();
    RunControl control(c.separator);
    control.SpeedChanged(c.speed);
    control.MassChanged(c.mass);
    control.ImpactChanged(c.impact);
    EXPECT_EQ(control.speedLabel(), c.speedLabel);
    EXPECT_EQ(control.massLabel(), c.massLabel);
    EXPECT_EQ(control.impactLabel(), c.impactLabel);
}

// clang-format off
const LabelCase kLabelCases[] = {
    {6, 5, 100, ".", "6", "1", "1"},
    {2, 1, 0, ",", "2", "0,2", "0"},
    {10, 6, 199, ",", "10", "2", "1,99"},
    {7, 4, 1, ".", "7", "0.8", "0.01"},
    // Out of range: held at the slider's ends.
    {11, 0, 250, ".", "10", "0.2", "1.99"},
    {-3, 12, -1, ".", "2", "5", "0"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Positions, ValueLabels, ::testing::ValuesIn(kLabelCases),
                         [](const ::testing::TestParamInfo<LabelCase>& info) {
                             const LabelCase& c = info.param;
                             return testsupport::TestNameOf("speed " + std::to_string(c.speed) + " mass " +
                                                            std::to_string(c.mass) + " impact " +
                                                            std::to_string(c.impact) + " separator " +
                                                            (c.separator[0] == ',' ? "comma" : "point"));
                         });

}  // namespace
