// The run-control rules on their own: every state against every event, and
// the value labels, with no window and no timer.
#include "control/run_control.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_names.h"

namespace {

using control::Redraw;
using control::RunControl;
using control::RunState;

enum class Event { Start, Stop, Restart, Speed, Mass, Impact, Tick, BothStopped };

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
    {kRunning, Event::BothStopped, kPaused,  false,  kRunningText,  Redraw::No},
    {kPaused,  Event::Start,       kRunning, false,  kRunningText,  Redraw::No},
    {kPaused,  Event::Stop,        kPaused,  false,  kRunningText,  Redraw::No},
    {kPaused,  Event::Restart,     kIdle,    true,   kAfterRestart, Redraw::Yes},
};
// clang-format on

Redraw Apply(RunControl& control, Event event) {
    switch (event) {
        case Event::Start: control.Start(); return Redraw::No;
        case Event::Stop: control.Stop(); return Redraw::No;
        case Event::Restart: return control.Restart();
        case Event::Speed: return control.SpeedChanged(control.speedPosition() + 1);
        case Event::Mass: return control.MassChanged(control.massPosition() + 1);
        case Event::Impact: return control.ImpactChanged(control.impactPosition() + 2);
        case Event::Tick: return control.Tick();
        case Event::BothStopped: control.BothStopped(); return Redraw::No;
    }
    return Redraw::No;
}

void Reach(RunControl& control, RunState state) {
    if (state == kIdle) return;
    control.Start();
    // A few steps as the front end's draws would make them.
    for (int i = 0; i < 3; ++i) sim::oblicz2(control.stateForDrawing());
    if (state == kPaused) control.Stop();
}

class RunControlTable : public ::testing::TestWithParam<Transition> {};

TEST_P(RunControlTable, StateSlidersStatusAndRedraw) {
    const Transition& row = GetParam();
    RunControl control(".");
    Reach(control, row.from);
    const double x1Before = control.state().x1;

    EXPECT_EQ(Apply(control, row.event), row.redraw);

    EXPECT_EQ(control.runState(), row.to);
    EXPECT_EQ(control.timerOn(), row.to == kRunning);
    EXPECT_EQ(control.state().dt, row.to == kIdle ? 0.0 : sim::kRunningDt);
    EXPECT_EQ(control.slidersEnabled(), row.slidersEnabled);
    EXPECT_EQ(control.statusText(), row.status);
    // Only Restart moves the balls by itself (back to the start); the draws
    // that advance the experiment are the front end's.
    EXPECT_EQ(control.state().x1, row.event == Event::Restart ? double{sim::kStartX} : x1Before);
}

std::string RowName(const ::testing::TestParamInfo<Transition>& info) {
    static const char* const kState[] = {"Idle", "Running", "Paused"};
    static const char* const kEvent[] = {"Start", "Stop", "Restart", "Speed", "Mass", "Impact", "Tick", "BothStopped"};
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
    sim::oblicz2(control.stateForDrawing());
    control.Stop();
    const double x1 = control.state().x1;
    control.Start();
    EXPECT_EQ(control.state().x1, x1);
    sim::oblicz2(control.stateForDrawing());
    EXPECT_GT(control.state().x1, x1);

    control.Restart();
    EXPECT_EQ(control.state().x1, 90.0);
    EXPECT_EQ(control.state().v1, 100.0);
    EXPECT_EQ(control.state().m, 0.2);
    EXPECT_EQ(control.state().b, 0.0);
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
