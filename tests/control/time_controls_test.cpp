// The time controls of the run control ("Krok", "Krok wstecz", "Do
// zderzenia", the timeline and the tempo): every command in every state, and
// whole runs walked back and forth, where every state shown must be, bit for
// bit, the one the run had at that tick.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "control/run_control.h"
#include "render/pixel_buffer.h"
#include "render/rasterized_frame.h"
#include "render/scene.h"
#include "tests/support/state_bits.h"

namespace {

using control::Redraw;
using control::RunControl;
using control::RunState;

// The run as the animation alone makes it: the state at every tick, from
// Start (tick 0) to the tick that stops it.
std::vector<sim::SimState> LiveRun(int speed, int mass, int impact, int maxTicks = 5000) {
    RunControl control(".");
    control.SpeedChanged(speed);
    control.MassChanged(mass);
    control.ImpactChanged(impact);
    control.Start();
    std::vector<sim::SimState> states{control.state()};
    while (control.timerOn() && static_cast<int>(states.size()) <= maxTicks) {
        control.Tick();
        states.push_back(control.state());
    }
    return states;
}

int64_t ContactTick(const std::vector<sim::SimState>& run) {
    for (size_t tick = 0; tick < run.size(); ++tick) {
        if (run[tick].hit == 1) return static_cast<int64_t>(tick);
    }
    return -1;
}

enum class From { Idle, Running, Paused, PausedAtTickZero, PausedAtContact, PausedAtEnd };
enum class Command { Step, StepBack, ToContact, Timeline5, TimelinePastTheEnd };

// Where the tick on show goes: to a number, or relative to where it was.
enum class To { Same, Next, Previous, Contact, Five, End, Zero };

struct Row {
    From from;
    Command command;
    RunState state;
    To tick;
    Redraw redraw;
};

constexpr auto kIdle = RunState::Idle;
constexpr auto kPaused = RunState::Paused;

// clang-format off
const Row kRows[] = {
    // from                    command                        state   tick           redraw
    {From::Idle,             Command::Step,               kPaused, To::Next,     Redraw::Yes},
    {From::Idle,             Command::StepBack,           kIdle,   To::Same,     Redraw::No},
    {From::Idle,             Command::ToContact,          kPaused, To::Contact,  Redraw::Yes},
    {From::Idle,             Command::Timeline5,          kIdle,   To::Same,     Redraw::No},
    {From::Running,          Command::Step,               kPaused, To::Next,     Redraw::Yes},
    {From::Running,          Command::StepBack,           kPaused, To::Previous, Redraw::Yes},
    {From::Running,          Command::ToContact,          kPaused, To::Contact,  Redraw::Yes},
    {From::Running,          Command::Timeline5,          kPaused, To::Five,     Redraw::Yes},
    {From::Paused,           Command::Step,               kPaused, To::Next,     Redraw::Yes},
    {From::Paused,           Command::StepBack,           kPaused, To::Previous, Redraw::Yes},
    {From::Paused,           Command::ToContact,          kPaused, To::Contact,  Redraw::Yes},
    {From::Paused,           Command::TimelinePastTheEnd, kPaused, To::End,      Redraw::Yes},
    {From::PausedAtTickZero, Command::StepBack,           kPaused, To::Same,     Redraw::No},
    {From::PausedAtTickZero, Command::Step,               kPaused, To::Next,     Redraw::Yes},
    {From::PausedAtContact,  Command::ToContact,          kPaused, To::Same,     Redraw::No},
    {From::PausedAtEnd,      Command::Step,               kPaused, To::Same,     Redraw::No},
    {From::PausedAtEnd,      Command::StepBack,           kPaused, To::Previous, Redraw::Yes},
    {From::PausedAtEnd,      Command::ToContact,          kPaused, To::Contact,  Redraw::Yes},
    {From::PausedAtEnd,      Command::TimelinePastTheEnd, kPaused, To::Same,     Redraw::No},
};
// clang-format on

// The default run: contact at tick 90, both balls stopped at tick 217.
void Reach(RunControl& control, From from, const std::vector<sim::SimState>& run) {
    switch (from) {
        case From::Idle: return;
        case From::Running:
        case From::Paused:
            control.Start();
            for (int i = 0; i < 120; ++i) control.Tick();  // past the contact
            control.GoToTick(100);
            control.Start();                              // and running again from tick 100
            if (from == From::Paused) control.Stop();
            return;
        case From::PausedAtTickZero:
            control.StepForward();
            control.StepBack();
            return;
        case From::PausedAtContact: control.GoToContact(); return;
        case From::PausedAtEnd:
            control.Start();
            while (control.timerOn()) control.Tick();
            ASSERT_EQ(control.ticks() + 1, static_cast<int64_t>(run.size()));
            return;
    }
}

Redraw Apply(RunControl& control, Command command) {
    switch (command) {
        case Command::Step: return control.StepForward().redraw;
        case Command::StepBack: return control.StepBack().redraw;
        case Command::ToContact: return control.GoToContact().redraw;
        case Command::Timeline5: return control.GoToTick(5).redraw;
        case Command::TimelinePastTheEnd: return control.GoToTick(100000).redraw;
    }
    return Redraw::No;
}

class TimeControlsTable : public ::testing::TestWithParam<Row> {};

TEST_P(TimeControlsTable, StateTickAndRedraw) {
    static const std::vector<sim::SimState> run = LiveRun(6, 5, 100);
    const Row& row = GetParam();
    RunControl control(".");
    Reach(control, row.from, run);
    const int64_t before = control.ticks();
    const int64_t reachedBefore = control.ticksReached();

    EXPECT_EQ(Apply(control, row.command), row.redraw);

    EXPECT_EQ(control.runState(), row.state);
    EXPECT_FALSE(control.timerOn());
    EXPECT_EQ(control.slidersEnabled(), row.state == kIdle);
    EXPECT_EQ(control.statusText(), row.state == kIdle ? control::kStatusAtStartUp : control::kStatusRunning);
    int64_t want = before;
    switch (row.tick) {
        case To::Same: break;
        case To::Next: want = before + 1; break;
        case To::Previous: want = before - 1; break;
        case To::Contact: want = ContactTick(run); break;
        case To::Five: want = 5; break;
        case To::End: want = reachedBefore; break;
        case To::Zero: want = 0; break;
    }
    ASSERT_EQ(control.ticks(), want);
    if (row.state == kIdle) return;
    ASSERT_LT(want, static_cast<int64_t>(run.size()));
    EXPECT_EQ(endurance::StateDifferences(control.state(), run[static_cast<size_t>(want)]), "");
}

std::string RowName(const ::testing::TestParamInfo<Row>& info) {
    static const char* const kFrom[] = {"Idle",           "Running",         "Paused", "PausedAtTickZero",
                                        "PausedAtContact", "PausedAtEnd"};
    static const char* const kCommand[] = {"Krok", "KrokWstecz", "DoZderzenia", "Timeline5", "TimelinePastTheEnd"};
    return std::string(kFrom[static_cast<int>(info.param.from)]) + "_" + kCommand[static_cast<int>(info.param.command)];
}

INSTANTIATE_TEST_SUITE_P(AllStates, TimeControlsTable, ::testing::ValuesIn(kRows), RowName);

// The frame of a state, as every front end draws it.
render::PixelBuffer Frame(const sim::SimState& state) {
    render::PixelBuffer frame(render::kFrameWidth, render::kFrameHeight);
    render::RasterizeFrame(frame, state, ",");
    return frame;
}

// Whole runs walked at random, back and forth, then continued with Start
// from a tick stepped back to: every state on the way is the run's own, and
// the run ends where it ended.
TEST(TimeControlsWalk, EveryTickShownIsTheRunsOwnAndStartGoesOnAsTheRunDid) {
    std::mt19937 random(20261214);
    // Among them runs of over 512 ticks, which pass two checkpoints.
    const int kCases[][3] = {{6, 5, 100}, {6, 5, 0}, {10, 1, 0}, {2, 1, 0}, {2, 9, 199}, {7, 2, 57}, {9, 6, 130}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "speed " << c[0] << ", mass " << c[1] << ", impact " << c[2]);
        const std::vector<sim::SimState> run = LiveRun(c[0], c[1], c[2], 2000);
        const auto last = static_cast<int64_t>(run.size()) - 1;
        RunControl control(".");
        control.SpeedChanged(c[0]);
        control.MassChanged(c[1]);
        control.ImpactChanged(c[2]);
        control.GoToContact();
        ASSERT_EQ(control.ticks(), ContactTick(run));
        // Forward to the end by the animation, so the whole run is reached.
        control.Start();
        while (control.timerOn() && control.ticks() < last) control.Tick();
        ASSERT_EQ(control.ticks(), last);
        for (int move = 0; move < 300; ++move) {
            switch (random() % 4) {
                case 0: control.StepForward(); break;
                case 1: control.StepBack(); break;
                case 2: control.GoToContact(); break;
                default: control.GoToTick(static_cast<int64_t>(random() % (run.size() + 10))); break;
            }
            ASSERT_LE(control.ticks(), last);
            ASSERT_EQ(control.ticksReached(), last) << "the timeline keeps its end, after move " << move;
            ASSERT_EQ(endurance::StateDifferences(control.state(), run[static_cast<size_t>(control.ticks())]), "")
                << "after move " << move << ", tick " << control.ticks();
        }
        ASSERT_EQ(Frame(control.state()), Frame(run[static_cast<size_t>(control.ticks())]));

        // From before the first checkpoint after tick 0, so that going on
        // passes checkpoints the record has already.
        const int64_t from = static_cast<int64_t>(random() % control::kCheckpointInterval);
        control.GoToTick(from);
        control.Start();
        while (control.timerOn() && control.ticks() < last) {
            control.Tick();
            ASSERT_EQ(endurance::StateDifferences(control.state(), run[static_cast<size_t>(control.ticks())]), "")
                << "tick " << control.ticks() << " after Start at " << from;
        }
        EXPECT_EQ(control.ticks(), last);
        EXPECT_EQ(control.ticksReached(), last);
        // Going over ticks again keeps the record as it was.
        for (int64_t tick = last; tick >= 0; tick -= 37) {
            control.GoToTick(tick);
            ASSERT_EQ(endurance::StateDifferences(control.state(), run[static_cast<size_t>(tick)]), "")
                << "tick " << tick << " after going on from " << from;
        }
    }
}

// Stepping back and forth at the furthest tick reaches that tick a second
// time: where it is a checkpoint, the record must keep it once, or every
// tick replayed past it comes from the wrong checkpoint.  Checked at the
// first and second checkpoints and, as a control, just short of one.
TEST(TimeControlsWalk, SteppingBackAndForthAtTheFurthestTickKeepsTheRecord) {
    constexpr int kSpeed = 2, kMass = 9, kImpact = 199;
    const std::vector<sim::SimState> run = LiveRun(kSpeed, kMass, kImpact, 3000);
    const auto last = static_cast<int64_t>(run.size()) - 1;
    ASSERT_GT(last, 3 * control::kCheckpointInterval) << "the run passes three checkpoints";
    for (const int64_t furthest : {control::kCheckpointInterval, 2 * control::kCheckpointInterval,
                                   control::kCheckpointInterval - 1}) {
        SCOPED_TRACE(testing::Message() << "back and forth at tick " << furthest);
        RunControl control(".");
        control.SpeedChanged(kSpeed);
        control.MassChanged(kMass);
        control.ImpactChanged(kImpact);
        for (int64_t tick = 0; tick < furthest; ++tick) control.StepForward();  // "Krok"
        control.StepBack();                                                      // "Krok wstecz"
        control.StepForward();                                                   // "Krok"
        ASSERT_EQ(control.ticks(), furthest);
        ASSERT_EQ(endurance::StateDifferences(control.state(), run[static_cast<size_t>(furthest)]), "");
        // Start, to the end of the run.
        control.Start();
        while (control.timerOn() && control.ticks() < last) control.Tick();
        ASSERT_EQ(control.ticks(), last);
        ASSERT_EQ(control.ticksReached(), last);
        // The timeline back over the whole run, through every checkpoint's stretch.
        for (int64_t tick = last; tick >= 0; tick -= 17) {
            control.GoToTick(tick);
            ASSERT_EQ(endurance::StateDifferences(control.state(), run[static_cast<size_t>(tick)]), "")
                << "the timeline at tick " << tick;
        }
    }
}

TEST(TimeControls, RestartAndSlidersInIdleClearTheTimeline) {
    RunControl control(".");
    control.GoToContact();
    EXPECT_EQ(control.contactTick(), 90);
    EXPECT_EQ(control.ticksReached(), 90);
    control.Restart();
    EXPECT_EQ(control.ticksReached(), 0);
    EXPECT_FALSE(control.contactTick().has_value());
    control.StepForward();
    control.Restart();
    control.SpeedChanged(9);
    EXPECT_EQ(control.ticksReached(), 0);
    EXPECT_EQ(control.runState(), RunState::Idle);
}

TEST(TimeControls, TempoSpacesTheSameTicks) {
    RunControl control(".");
    EXPECT_EQ(control.timerIntervalMs(), 30);
    control.SetTempo(control::Tempo::Half);
    EXPECT_EQ(control.timerIntervalMs(), 60);
    control.SetTempo(control::Tempo::Quarter);
    EXPECT_EQ(control.timerIntervalMs(), 120);
    control.Restart();
    EXPECT_EQ(control.tempo(), control::Tempo::Quarter) << "the pace is the user's, not the run's";
}

}  // namespace
