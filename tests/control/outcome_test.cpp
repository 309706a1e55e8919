// What each event's outcome tells a front end: which of the run state, the
// status line and the sliders changed, when the timeline is due, which
// words are news for screen readers, the tempo chosen, and the measurements
// to draw again.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "control/outcome.h"
#include "control/run_control.h"
#include "control/session.h"
#include "tests/support/test_names.h"

namespace {

using control::Outcome;
using control::RunControl;
using control::RunState;

enum class Event { Start, Stop, Restart, Speed, Tick, LastTick, Step, StepBack };

struct Row {
    RunState from;
    Event event;
    bool runStateChanged;
    bool statusChanged;
    bool slidersChanged;
    bool ended;
};

constexpr auto kIdle = RunState::Idle;
constexpr auto kRunning = RunState::Running;
constexpr auto kPaused = RunState::Paused;

// The rows stay aligned under the column headings.
// clang-format off
const Row kRows[] = {
    // from     event             state  status sliders ended
    {kIdle,    Event::Start,     true,  true,  true,   false},
    {kIdle,    Event::Stop,      false, false, false,  false},
    {kIdle,    Event::Restart,   false, true,  false,  false},
    {kIdle,    Event::Speed,     false, false, false,  false},
    {kIdle,    Event::Tick,      false, false, false,  false},
    {kIdle,    Event::Step,      true,  true,  true,   false},
    {kIdle,    Event::StepBack,  false, false, false,  false},
    {kRunning, Event::Start,     false, false, false,  false},
    {kRunning, Event::Stop,      true,  false, false,  false},
    {kRunning, Event::Restart,   true,  true,  true,   false},
    {kRunning, Event::Tick,      false, false, false,  false},
    {kRunning, Event::LastTick,  true,  false, false,  true},
    {kRunning, Event::Step,      true,  false, false,  false},
    {kPaused,  Event::Start,     true,  false, false,  false},
    {kPaused,  Event::Stop,      false, false, false,  false},
    {kPaused,  Event::Restart,   true,  true,  true,   false},
    {kPaused,  Event::StepBack,  false, false, false,  false},
};
// clang-format on

// Far more ticks than any run here makes: a run that does not end fails
// rather than hangs.
constexpr int64_t kMostTicks = 5000;

int TicksToTheEnd(sim::SimState state) {
    int ticks = 1;
    while (!sim::Step(state)) ++ticks;
    return ticks;
}

Outcome Apply(RunControl& control, Event event) {
    switch (event) {
        case Event::Start: return control.Start();
        case Event::Stop: return control.Stop();
        case Event::Restart: return control.Restart();
        case Event::Speed: return control.SpeedChanged(control.speedPosition() + 1);
        case Event::Tick:
        case Event::LastTick: return control.Tick();
        case Event::Step: return control.StepForward();
        case Event::StepBack: return control.StepBack();
    }
    return {};
}

class OutcomeTable : public ::testing::TestWithParam<Row> {};

TEST_P(OutcomeTable, SaysWhatChanged) {
    const Row& row = GetParam();
    RunControl control(".");
    if (row.from != kIdle) {
        control.Start();
        const int ticks = row.event == Event::LastTick ? TicksToTheEnd(control.state()) - 1 : 3;
        for (int i = 0; i < ticks; ++i) control.Tick();
        if (row.from == kPaused) control.Stop();
    }
    const Outcome outcome = Apply(control, row.event);
    EXPECT_EQ(outcome.runStateChanged, row.runStateChanged);
    EXPECT_EQ(outcome.statusChanged, row.statusChanged);
    EXPECT_EQ(outcome.slidersChanged, row.slidersChanged);
    EXPECT_EQ(outcome.ended, row.ended);
    EXPECT_EQ(outcome.ended, row.event == Event::LastTick && control.runEnded());
}

std::string RowName(const ::testing::TestParamInfo<Row>& info) {
    static const char* const kState[] = {"Idle", "Running", "Paused"};
    static const char* const kEvent[] = {"Start", "Stop", "Restart", "Speed", "Tick", "LastTick", "Step", "StepBack"};
    return std::string(kState[static_cast<int>(info.param.from)]) + "_" + kEvent[static_cast<int>(info.param.event)];
}

INSTANTIATE_TEST_SUITE_P(AllStates, OutcomeTable, ::testing::ValuesIn(kRows), RowName);

// Running, the timeline is due on every kTimelineEveryTicks-th tick only;
// the tick that ends the run, and every event while paused, show it at once.
TEST(OutcomeRules, TheTimelineIsDueEverySoManyTicksWhileRunning) {
    RunControl control(".");
    EXPECT_TRUE(control.Start().timelineDue);
    std::vector<int> due;
    Outcome last;
    while (control.timerOn() && control.ticks() < kMostTicks) {
        last = control.Tick();
        if (last.timelineDue) due.push_back(static_cast<int>(control.ticks()));
    }
    ASSERT_TRUE(last.ended);
    ASSERT_EQ(control.ticks(), 217);
    for (size_t i = 0; i + 1 < due.size(); ++i) {
        EXPECT_EQ(due[i], static_cast<int>(i + 1) * control::kTimelineEveryTicks);
    }
    EXPECT_EQ(due.size(), 217U / control::kTimelineEveryTicks + 1);
    EXPECT_EQ(due.back(), 217) << "the last tick shows at once";
    EXPECT_TRUE(control.StepBack().timelineDue);
    EXPECT_TRUE(control.GoToTick(3).timelineDue);
}

// Only news is announced: the words at contact and at the end of a run, not
// every tick's, nor an idle slider's move, whose own value is read already.
// A step back to before the contact is news again.
TEST(OutcomeRules, ThePicturesWordsAreAnnouncedOnlyWhenARunBringsNews) {
    RunControl control(".");
    std::vector<std::string> announced;
    const auto note = [&](const Outcome& outcome) {
        if (!outcome.announcement.empty()) announced.push_back(outcome.announcement);
        EXPECT_TRUE(outcome.announcement.empty() || outcome.announcement == control.pictureWords());
    };
    const std::string atStart = control.pictureWords();
    note(control.SpeedChanged(7));
    EXPECT_NE(control.pictureWords(), atStart) << "the words follow an idle slider";
    note(control.SpeedChanged(6));
    note(control.Start());
    while (control.timerOn() && control.ticks() < kMostTicks) note(control.Tick());
    ASSERT_EQ(announced.size(), 2U);
    EXPECT_NE(announced[0].find("Kule zderzyły się. Prędkości po zderzeniu: v1 = 3.00, v2 = 5.20."), std::string::npos)
        << announced[0];
    EXPECT_EQ(announced[1], control.pictureWords());
    note(control.GoToTick(1));
    ASSERT_EQ(announced.size(), 3U);
    EXPECT_EQ(announced[2], atStart);
    note(control.Restart());
    EXPECT_EQ(announced.size(), 3U) << "back in Idle nothing is news";
}

struct TempoCase {
    int index;
    control::Tempo tempo;
    int intervalMs;
};

class TempoChoice : public ::testing::TestWithParam<TempoCase> {};

// A front end's choice is taken as the nearest tempo there is.
TEST_P(TempoChoice, IsClampedToTheTempos) {
    RunControl control(".");
    const Outcome outcome = control.TempoChosen(GetParam().index);
    EXPECT_EQ(control.tempo(), GetParam().tempo);
    EXPECT_EQ(control.timerIntervalMs(), GetParam().intervalMs);
    EXPECT_EQ(outcome.tempoChanged, GetParam().tempo != control::Tempo::Full);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, TempoChoice,
    ::testing::Values(TempoCase{-1, control::Tempo::Full, 30}, TempoCase{0, control::Tempo::Full, 30},
                      TempoCase{1, control::Tempo::Half, 60}, TempoCase{2, control::Tempo::Quarter, 120},
                      TempoCase{3, control::Tempo::Quarter, 120}, TempoCase{1000, control::Tempo::Quarter, 120}),
    [](const ::testing::TestParamInfo<TempoCase>& info) {
        return "index_" + testsupport::TestNameOf(std::to_string(info.param.index));
    });

// The session keeps the measurements in step with every event: a run is
// listed once, with the outcome of the tick at which its balls touch.
TEST(Session, TheMeasurementsFollowEveryEvent) {
    control::Session session(".");
    EXPECT_FALSE(session.Handle(&RunControl::Stop).measurements.any());
    EXPECT_TRUE(session.Handle(&RunControl::MassChanged, 3).measurements.plot);
    session.Handle(&RunControl::Start);
    int listed = 0;
    bool valuesChanged = false;
    while (session.control().timerOn() && session.control().ticks() < kMostTicks) {
        const Outcome outcome = session.Handle(&RunControl::Tick);
        valuesChanged |= outcome.measurements.values;
        if (outcome.measurements.runs) {
            ++listed;
            ASSERT_TRUE(session.control().contactTick().has_value());
            EXPECT_EQ(session.control().ticks(), *session.control().contactTick());
            EXPECT_FALSE(outcome.ended);
        }
    }
    EXPECT_TRUE(valuesChanged);
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(session.measurements().runs().runs().size(), 1U);
    EXPECT_TRUE(session.ClearRuns().measurements.runs);
    EXPECT_FALSE(session.ClearRuns().measurements.runs);
}

}  // namespace
