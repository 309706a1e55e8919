// The lab screen's run control: its table of states × events, the time
// commands (any frame reached any way is the plain run's frame at that
// tick, at any e), the centre-of-mass frame, the measurements and the
// picture's words.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "lab/setup_file.h"
#include "lab/world.h"
#include "lab_control/lab_measurements.h"
#include "lab_control/lab_presets.h"
#include "lab_control/lab_screen_control.h"
#include "lab_control/lab_words.h"
#include "tests/lab/lab_test_support.h"

namespace {

using lab_control::LabRunState;
using lab_control::LabScreenControl;
using lab_control::ReferenceFrame;
using lab_testing::MakeSetup;

// The control on a setup, Idle.
LabScreenControl ControlOn(const lab::Setup& setup) {
    LabScreenControl control(",");
    control.SetupOpened(lab::WriteSetupFile(setup));
    return control;
}

// Two equal balls head-on at e, the first contact at about 0.56 s.
lab::Setup HeadOn(double e) {
    return MakeSetup(e, true, 1, {{1.0, 0.15, 1.0, 1.0, 1.5, 0.0}, {1.0, 0.15, 3.0, 1.0, -1.5, 0.0}});
}

// The plain run's hash at every tick up to `ticks`.
std::vector<uint64_t> PlainHashes(const lab::Setup& setup, int64_t ticks) {
    lab::World world(setup);
    std::vector<uint64_t> hashes{lab::StateHash(world)};
    for (int64_t tick = 1; tick <= ticks; ++tick) {
        world.AdvanceTo(lab::LabTickTime(tick));
        hashes.push_back(lab::StateHash(world));
    }
    return hashes;
}

// One row of the table: from a state, an event, the state it leaves and
// what its outcome says.
struct StateEventCase {
    const char* name;
    LabRunState from;
    std::function<control::Outcome(LabScreenControl&)> event;
    LabRunState to;
    bool runStateChanged;
    bool redraw;
};

void Reach(LabScreenControl& control, LabRunState state) {
    if (state == LabRunState::Idle) return;
    control.Start();
    for (int i = 0; i < 5; ++i) control.Tick();
    if (state == LabRunState::Paused) control.Stop();
}

class LabStatesAndEvents : public ::testing::TestWithParam<StateEventCase> {};

TEST_P(LabStatesAndEvents, LeaveTheStateTheTableSays) {
    const StateEventCase& c = GetParam();
    LabScreenControl control = ControlOn(HeadOn(1.0));
    Reach(control, c.from);
    ASSERT_EQ(control.runState(), c.from);
    const control::Outcome outcome = c.event(control);
    EXPECT_EQ(control.runState(), c.to);
    EXPECT_EQ(control.timerOn(), c.to == LabRunState::Running);
    EXPECT_EQ(control.setupEditable(), c.to == LabRunState::Idle);
    EXPECT_EQ(outcome.runStateChanged, c.runStateChanged);
    EXPECT_EQ(outcome.redraw == control::Redraw::Yes, c.redraw);
    // Locking or freeing the setup's controls goes with leaving or entering Idle.
    if ((c.from == LabRunState::Idle) != (c.to == LabRunState::Idle)) {
        EXPECT_TRUE(outcome.slidersChanged);
    }
}

using S = LabRunState;
using C = LabScreenControl;
INSTANTIATE_TEST_SUITE_P(
    Table, LabStatesAndEvents,
    ::testing::Values(
        StateEventCase{"idle_start", S::Idle, [](C& c) { return c.Start(); }, S::Running, true, false},
        StateEventCase{"idle_stop", S::Idle, [](C& c) { return c.Stop(); }, S::Idle, false, false},
        StateEventCase{"idle_tick", S::Idle, [](C& c) { return c.Tick(); }, S::Idle, false, false},
        StateEventCase{"idle_step", S::Idle, [](C& c) { return c.StepForward(); }, S::Paused, true, true},
        StateEventCase{"idle_step_back", S::Idle, [](C& c) { return c.StepBack(); }, S::Idle, false, false},
        StateEventCase{"idle_next", S::Idle, [](C& c) { return c.GoToNextCollision(); }, S::Paused, true, true},
        StateEventCase{"idle_previous", S::Idle, [](C& c) { return c.GoToPreviousCollision(); }, S::Idle, false, false},
        StateEventCase{"idle_timeline", S::Idle, [](C& c) { return c.GoToTick(3); }, S::Idle, false, false},
        StateEventCase{"idle_from_start", S::Idle, [](C& c) { return c.FromStart(); }, S::Idle, false, true},
        StateEventCase{"idle_edit", S::Idle, [](C& c) { return c.RestitutionChosen(50); }, S::Idle, false, true},
        StateEventCase{"running_start", S::Running, [](C& c) { return c.Start(); }, S::Running, false, false},
        StateEventCase{"running_stop", S::Running, [](C& c) { return c.Stop(); }, S::Paused, true, false},
        StateEventCase{"running_tick", S::Running, [](C& c) { return c.Tick(); }, S::Running, false, true},
        StateEventCase{"running_step", S::Running, [](C& c) { return c.StepForward(); }, S::Paused, true, true},
        StateEventCase{"running_step_back", S::Running, [](C& c) { return c.StepBack(); }, S::Paused, true, true},
        StateEventCase{"running_next", S::Running, [](C& c) { return c.GoToNextCollision(); }, S::Paused, true, true},
        StateEventCase{"running_timeline", S::Running, [](C& c) { return c.GoToTick(2); }, S::Paused, true, true},
        StateEventCase{"running_from_start", S::Running, [](C& c) { return c.FromStart(); }, S::Idle, true, true},
        StateEventCase{"running_edit", S::Running, [](C& c) { return c.RestitutionChosen(50); }, S::Running, false,
                       false},
        StateEventCase{"paused_start", S::Paused, [](C& c) { return c.Start(); }, S::Running, true, false},
        StateEventCase{"paused_stop", S::Paused, [](C& c) { return c.Stop(); }, S::Paused, false, false},
        StateEventCase{"paused_tick", S::Paused, [](C& c) { return c.Tick(); }, S::Paused, false, false},
        StateEventCase{"paused_step", S::Paused, [](C& c) { return c.StepForward(); }, S::Paused, false, true},
        StateEventCase{"paused_step_back", S::Paused, [](C& c) { return c.StepBack(); }, S::Paused, false, true},
        StateEventCase{"paused_timeline", S::Paused, [](C& c) { return c.GoToTick(1); }, S::Paused, false, true},
        StateEventCase{"paused_from_start", S::Paused, [](C& c) { return c.FromStart(); }, S::Idle, true, true},
        StateEventCase{"paused_drag", S::Paused, [](C& c) { return c.BallDragged(0, 2.0, 1.0); }, S::Paused, false,
                       false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LabScreenControl, EditsWhileNotIdleAreRefusedWithAMessage) {
    LabScreenControl control = ControlOn(HeadOn(1.0));
    control.Start();
    const lab::Setup before = control.setup();
    const control::Outcome outcome = control.BallTyped(0, lab_control::BallField::Mass, "2");
    EXPECT_TRUE(outcome.statusChanged);
    EXPECT_NE(control.refusal().message, "");
    EXPECT_EQ(control.setup(), before);
    control.FromStart();
    control.BallTyped(0, lab_control::BallField::Mass, "2");
    EXPECT_EQ(control.refusal().message, "");
    EXPECT_EQ(control.setup().balls[0].m, 2.0);
    // A bad value is refused beside its field, and the setup stays.
    control.BallTyped(1, lab_control::BallField::X, "1,1");
    EXPECT_EQ(control.refusal().ball, 1);
    EXPECT_EQ(control.refusal().field, lab_control::BallField::X);
    EXPECT_NE(control.refusal().message.find("kulę 1"), std::string::npos) << control.refusal().message;
    EXPECT_EQ(control.setup().balls[1].x, 3.0);
}

TEST(LabScreenControl, EveryWayToATickGivesThePlainRunsStateAtHalfElasticity) {
    const lab::Setup setup = HeadOn(0.5);
    const std::vector<uint64_t> plain = PlainHashes(setup, 1200);
    LabScreenControl control = ControlOn(setup);
    control.Start();
    for (int i = 0; i < 120; ++i) control.Tick();
    ASSERT_GE(control.collisionLog().size(), 1U) << "the balls have met by 2 s";
    const int64_t contact = control.collisionLog().front().tick;
    EXPECT_EQ(control.collisionLog().front().collision.b, 1);
    // Back past the collision a tick at a time.
    control.Stop();
    while (control.tick() > contact - 3) {
        control.StepBack();
        ASSERT_EQ(lab::StateHash(control.world()), plain[static_cast<size_t>(control.tick())]) << control.tick();
    }
    // To the collision and back before it again.
    control.GoToNextCollision();
    EXPECT_EQ(control.tick(), contact);
    EXPECT_EQ(lab::StateHash(control.world()), plain[static_cast<size_t>(contact)]);
    control.StepForward();
    control.GoToPreviousCollision();
    EXPECT_EQ(control.tick(), contact);
    EXPECT_EQ(lab::StateHash(control.world()), plain[static_cast<size_t>(contact)]);
    control.GoToTick(37);
    EXPECT_EQ(lab::StateHash(control.world()), plain[37]);
    // On from there as the run went on.
    control.Start();
    for (int i = 0; i < 200; ++i) control.Tick();
    EXPECT_EQ(lab::StateHash(control.world()), plain[237]);
    // Beyond what was reached, "Do następnego zderzenia" computes on.
    const size_t known = control.collisionLog().size();
    control.GoToTick(control.timeControls().reached);
    control.GoToNextCollision();
    ASSERT_GT(control.collisionLog().size(), known);
    EXPECT_EQ(control.tick(), control.collisionLog()[known].tick);
    ASSERT_LE(control.tick(), 1200);
    EXPECT_EQ(lab::StateHash(control.world()), plain[static_cast<size_t>(control.tick())]);
}

TEST(LabScreenControl, FromStartReturnsToTheSetupAndForgetsTheRun) {
    LabScreenControl control = ControlOn(HeadOn(1.0));
    control.Start();
    for (int i = 0; i < 90; ++i) control.Tick();
    control.FromStart();
    EXPECT_EQ(control.tick(), 0);
    EXPECT_EQ(control.timeControls().reached, 0);
    EXPECT_TRUE(control.collisionLog().empty());
    EXPECT_EQ(lab::StateHash(control.world()), lab::StateHash(lab::World(HeadOn(1.0))));
}

// The total momentum of the balls as shown.
std::pair<double, double> Momentum(const std::vector<lab_control::ShownBall>& balls) {
    double px = 0;
    double py = 0;
    for (const auto& b : balls) {
        px += b.m * b.vx;
        py += b.m * b.vy;
    }
    return {px, py};
}

TEST(CentreOfMassFrame, MomentaAddToZeroAndSpeedsAreKeptAtFullElasticity) {
    // Glancing, unequal masses, both moving: the centre of mass moves.
    const lab::Setup setup =
        MakeSetup(1.0, false, 2, {{1.0, 0.15, 1.0, 1.1, 1.5, 0.2}, {3.0, 0.2, 2.5, 1.0, -0.4, 0.1}});
    LabScreenControl control = ControlOn(setup);
    control.FrameChosen(ReferenceFrame::CentreOfMass);
    const std::vector<lab_control::ShownBall> before = control.ShownBalls();
    const auto centre0 = control.ShownCentreOfMass();
    control.Start();
    while (control.collisionLog().empty() && control.tick() < 600) control.Tick();
    ASSERT_FALSE(control.collisionLog().empty());
    const std::vector<lab_control::ShownBall> after = control.ShownBalls();
    for (const auto& balls : {before, after}) {
        const auto [px, py] = Momentum(balls);
        EXPECT_NEAR(px, 0.0, 1e-14);
        EXPECT_NEAR(py, 0.0, 1e-14);
    }
    for (size_t i = 0; i < 2; ++i) {
        const double speedBefore = std::hypot(before[i].vx, before[i].vy);
        const double speedAfter = std::hypot(after[i].vx, after[i].vy);
        EXPECT_NEAR(speedAfter, speedBefore, 1e-12) << i;
        // The collision turned the velocity, not just kept it.
        EXPECT_GT(std::abs(after[i].vx - before[i].vx) + std::abs(after[i].vy - before[i].vy), 1e-3) << i;
    }
    // The picture moves with the centre of mass: it stays where it started.
    const auto centre = control.ShownCentreOfMass();
    EXPECT_NEAR(centre.x, centre0.x, 1e-12);
    EXPECT_NEAR(centre.y, centre0.y, 1e-12);
    EXPECT_NEAR(centre.vx, 0.0, 1e-15);
    // In the laboratory frame the same balls carry the total momentum.
    control.FrameChosen(ReferenceFrame::Laboratory);
    EXPECT_NEAR(Momentum(control.ShownBalls()).first, 1.0 * 1.5 + 3.0 * -0.4, 1e-14);
    // The frame is named in the picture's words.
    EXPECT_NE(control.pictureWords().find("Układ laboratorium"), std::string::npos);
    control.FrameChosen(ReferenceFrame::CentreOfMass);
    EXPECT_NE(control.pictureWords().find("Układ środka masy"), std::string::npos);
}

TEST(LabMeasurements, TablesFollowTheRunAndThePredictionMatchesTheLoss) {
    LabScreenControl control = ControlOn(HeadOn(0.5));
    const lab_control::TextTable start = control.BallTableNow();
    ASSERT_EQ(start.rows.size(), 4U);  // two balls, the totals, the change
    EXPECT_EQ(start.rows[0], (std::vector<std::string>{"1", "1,00", "1,50", "1,50", "0,00", "1,50", "0,00", "1,13"}));
    EXPECT_EQ(start.rows[2][0], "Razem");
    EXPECT_EQ(start.rows[2][5], "0,00");
    EXPECT_EQ(start.rows[2][7], "2,25");
    control.GoToNextCollision();
    const lab_control::TextTable after = control.BallTableNow();
    // Head-on at e = 0.5: each ball leaves at a quarter of its speed; the
    // momentum's change reads 0,00, the energy's the loss.
    EXPECT_EQ(after.rows[0][3], "-0,75");
    EXPECT_EQ(after.rows[1][3], "0,75");
    EXPECT_EQ(after.rows[3][5], "0,00");
    EXPECT_EQ(after.rows[3][7], "-1,69");
    const lab_control::TextTable log = control.CollisionTableNow();
    ASSERT_EQ(log.rows.size(), 1U);
    EXPECT_EQ(log.rows[0][1], "kula 1 i kula 2");
    EXPECT_EQ(log.rows[0][2], "2,25");  // 1 kg from 1.5 to -0.75 m/s
    EXPECT_EQ(log.rows[0][3], "1,69");
    EXPECT_EQ(log.rows[0][4], log.rows[0][3]);
    const lab::Collision& c = control.collisionLog().front().collision;
    EXPECT_NEAR(lab_control::PredictedEnergyLoss(0.5, 1.0, 1.0, false, c.approachSpeed), c.energyLost, 1e-12);
    EXPECT_DOUBLE_EQ(lab_control::PredictedEnergyLoss(0.0, 2.0, 0.0, true, 3.0), 9.0);
    // Stepped back before it, the log is empty again; the copy holds it
    // once more on the collision.
    control.StepBack();
    EXPECT_TRUE(control.CollisionTableNow().rows.empty());
    control.StepForward();
    EXPECT_NE(lab_control::TableText(control.CollisionTableNow()).find("kula 1 i kula 2\t2,25"), std::string::npos);
    EXPECT_NE(control.CollisionLogFile().find("\r\n"), std::string::npos);
}

TEST(LabWords, SayEachBallAndAnnounceACollisionPolitely) {
    LabScreenControl control = ControlOn(HeadOn(1.0));
    EXPECT_NE(control.pictureWords().find("Kula 1: x 1,00 m, y 1,00 m, prędkość 1,50 m/s, kierunek 0°"),
              std::string::npos)
        << control.pictureWords();
    EXPECT_NE(control.pictureWords().find("Kula 2: x 3,00 m, y 1,00 m, prędkość 1,50 m/s, kierunek 180°"),
              std::string::npos);
    control.Start();
    std::string announced;
    int announcements = 0;
    for (int i = 0; i < 60 && announcements == 0; ++i) {
        const control::Outcome outcome = control.Tick();
        if (!outcome.announcement.empty()) {
            announced = outcome.announcement;
            ++announcements;
        }
    }
    EXPECT_EQ(announced, "Zderzenie: kula 1 i kula 2. Prędkości po: kula 1 1,50 m/s, kula 2 1,50 m/s.");
    // The tick after says nothing new.
    EXPECT_EQ(control.Tick().announcement, "");
    EXPECT_EQ(lab_control::DirectionDegrees(0.0, 1.0), 90);
    EXPECT_EQ(lab_control::DirectionDegrees(1.0, -1.0), 315);
    EXPECT_EQ(lab_control::DirectionDegrees(-1.0, -0.0001), 180);
}

TEST(LabScreenControl, KeyboardMovesTheSelectedBallAndItsVelocity) {
    LabScreenControl control = ControlOn(HeadOn(1.0));
    EXPECT_TRUE(control.BallSelected(1).redraw == control::Redraw::Yes);
    EXPECT_EQ(control.selectedBall(), 1);
    control.BallNudged(1, -2, 0);
    EXPECT_DOUBLE_EQ(control.setup().balls[1].x, 2.9);
    control.VelocityNudged(1, 3, 0);
    EXPECT_DOUBLE_EQ(control.setup().balls[1].vx, -1.2);
    // Selecting a ball that is not there does nothing.
    EXPECT_TRUE(control.BallSelected(4).redraw == control::Redraw::No);
    EXPECT_EQ(control.selectedBall(), 1);
}

// The paths read in place: each point is where its ball was shown at that
// tick, in either frame, however the tick on show was reached later; they
// reach the tick on show, and are recorded anew only with the run.
TEST(LabScreenControl, PathPointsAreWhereTheBallsWereShownAtTheirTicks) {
    for (const ReferenceFrame frame : {ReferenceFrame::Laboratory, ReferenceFrame::CentreOfMass}) {
        LabScreenControl control(",");
        control.PresetChosen(7);  // five balls, walls
        control.FrameChosen(frame);
        const uint64_t recording = control.pathsRecording();
        control.Start();
        std::vector<std::vector<lab_control::ShownBall>> shown;
        shown.push_back(control.ShownBalls());
        for (int i = 0; i < 90; ++i) {
            control.Tick();
            shown.push_back(control.ShownBalls());
        }
        control.StepBack();
        control.GoToTick(40);
        control.GoToNextCollision();
        control.GoToTick(80);
        ASSERT_EQ(control.ShownPathLength(), 81u);
        EXPECT_EQ(control.pathsRecording(), recording) << "the same run";
        const std::vector<std::vector<lab_control::ShownBall>> paths = control.ShownPaths();
        ASSERT_EQ(paths.size(), 5u);
        for (size_t tick = 0; tick < 81; ++tick) {
            for (size_t ball = 0; ball < 5; ++ball) {
                const lab_control::ShownBall point = control.ShownPathPoint(ball, tick);
                EXPECT_EQ(point.x, shown[tick][ball].x) << "ball " << ball << " at tick " << tick;
                EXPECT_EQ(point.y, shown[tick][ball].y) << "ball " << ball << " at tick " << tick;
                EXPECT_EQ(paths[ball][tick].x, point.x);
                EXPECT_EQ(paths[ball][tick].y, point.y);
            }
        }
        control.FromStart();
        EXPECT_NE(control.pathsRecording(), recording) << "\"Od początku\" records the run anew";
        EXPECT_EQ(control.ShownPathLength(), 1u);
    }
}

}  // namespace
