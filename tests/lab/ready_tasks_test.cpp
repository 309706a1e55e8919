// The ready tasks ("Zadania"): each one's setup opens, and each answer's
// figure is what the program's own engine computes, on the main screen's
// core (sim/) or in the lab's world (lab/), to the answer's rounding.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "control/setup_link.h"
#include "lab/setup_file.h"
#include "lab/world.h"
#include "lab_control/ready_tasks.h"
#include "sim/collision_values.h"
#include "sim/simulation.h"

namespace {

using lab_control::ReadyTask;
using lab_control::ReadyTasks;
using lab_control::TaskAnswer;
using lab_control::TaskQuantity;
using lab_control::TaskQuestion;
using lab_control::TaskScreen;

// The main screen's run from its sliders until the balls have touched, as
// Start runs it.
sim::CollisionValues MainScreenCollision(const control::SliderSetup& sliders) {
    sim::SimState state;
    sim::Restart(state, sliders.speed, sliders.mass, sliders.impact);
    // The running step is set after Restart, so it holds whatever Restart leaves in dt.
    state.dt = sim::kRunningDt;
    // Three things end the run: a contact recorded in hit, Step returning true, or the cap of
    // 100000 ticks. The cap keeps a setup whose balls do not touch from hanging the test.
    for (int tick = 0; tick < 100000 && state.hit == 0; ++tick) {
        if (sim::Step(state)) break;
    }
    return sim::MeasureCollision(state);
}

// std::get throws if the file is refused, so a bad setup fails the calling test without its
// reason; the test of the six setups prints the reason.
lab::Setup LabSetup(const ReadyTask& task) { return std::get<lab::Setup>(lab::ReadSetupFile(task.labSetup)); }

// Sums m v² / 2 at the world's present time from both velocity components: a ball of mass 2 with
// velocity (3, 4) adds 0.5 * 2 * 25 = 25.
double KineticEnergy(const lab::World& world) {
    double energy = 0.0;
    for (int i = 0; i < world.ballCount(); ++i) {
        const lab::Ball ball = world.BallNow(i);
        energy += 0.5 * ball.m * (ball.vx * ball.vx + ball.vy * ball.vy);
    }
    return energy;
}

// The lab's world run in frames of 1/60 s up to `seconds`, its contacts kept.
lab::World LabWorldAt(const lab::Setup& setup, double seconds, std::vector<lab::Collision>& log) {
    lab::World world(setup);
    // Each frame's time is divided out afresh, so no rounding error builds up. The comparison is
    // strict and the last step goes to `seconds` itself: for 0.04 the world stops at 1/60, 2/60
    // and then 0.04. Contacts are appended to the log, so callers pass an empty one.
    for (int frame = 1; frame / 60.0 < seconds; ++frame) world.AdvanceTo(frame / 60.0, &log);
    world.AdvanceTo(seconds, &log);
    return world;
}

// Total momentum divided by total mass, then its length: masses 1 and 3 with velocities 4 and 0
// along x give 4 / 4 = 1. Only the speed is returned, not the direction.
double CentreOfMassSpeed(const lab::World& world) {
    double mass = 0.0, px = 0.0, py = 0.0;
    for (int i = 0; i < world.ballCount(); ++i) {
        const lab::Ball ball = world.BallNow(i);
        mass += ball.m;
        px += ball.m * ball.vx;
        py += ball.m * ball.vy;
    }
    return std::hypot(px, py) / mass;
}

// What the engine gives for one answer.
double Computed(const ReadyTask& task, const TaskQuestion& question) {
    // NAN stands for "no such figure": a quantity that does not belong to the task's screen, or an
    // event that did not happen. The test of the answers asserts a finite number first, so such a
    // question fails there instead of being compared.
    const TaskAnswer& answer = question.expected;
    if (task.screen == TaskScreen::Main) {
        // The sliders are asked for by question as well as by task, so questions of one task may
        // run from different positions.
        const sim::CollisionValues values = MainScreenCollision(lab_control::SlidersFor(task, question));
        if (!values.after) return NAN;
        const auto& after = *values.after;
        switch (answer.quantity) {
            case TaskQuantity::AngleBetweenPaths: return values.angleBetweenDegrees.value_or(NAN);
            // The sign, which tells the side the ball goes to, is dropped: -30 and 30 both count
            // as 30. A missing direction stays NAN through fabs.
            case TaskQuantity::Ball1Angle: return std::fabs(after[0].directionDegrees.value_or(NAN));
            case TaskQuantity::Ball2Angle: return std::fabs(after[1].directionDegrees.value_or(NAN));
            case TaskQuantity::Ball1SpeedAfter: return after[0].speed;
            default: return NAN;
        }
    }
    const lab::Setup setup = LabSetup(task);
    std::vector<lab::Collision> log;
    switch (answer.quantity) {
        case TaskQuantity::EnergyLostPercent: {
            // A world that has not been advanced still has the setup's velocities, so this is the
            // energy at the start.
            const double before = KineticEnergy(lab::World(setup));
            LabWorldAt(setup, 10.0, log);
            // A contact with b below zero is with a wall and is passed over; the first one between
            // two balls decides. Its loss is a share of the starting energy: 3 lost out of 12
            // gives 25.
            for (const lab::Collision& contact : log) {
                if (contact.b >= 0) return 100.0 * contact.energyLost / before;
            }
            return NAN;
        }
        case TaskQuantity::BallSpeed: {
            // answer.ball counts from zero. The log is filled here only because LabWorldAt needs
            // one.
            const lab::Ball ball = LabWorldAt(setup, answer.atSeconds, log).BallNow(answer.ball);
            return std::hypot(ball.vx, ball.vy);
        }
        case TaskQuantity::CentreOfMassSpeed: return CentreOfMassSpeed(LabWorldAt(setup, answer.atSeconds, log));
        default: return NAN;
    }
}

TEST(ReadyTasks, SixWithTheirSetupsAndQuestions) {
    std::set<std::string> titles;
    int main = 0, lab = 0;
    for (const ReadyTask& task : ReadyTasks()) {
        titles.insert(std::string(task.title));
        EXPECT_FALSE(task.text.empty()) << task.title;
        EXPECT_FALSE(task.questions.empty()) << task.title;
        if (task.screen == TaskScreen::Main) {
            ++main;
            // The setup as a link reads back the same: positions on the sliders.
            const auto read = control::ReadSetupLink(control::SetupLinkFragment(task.sliders));
            // Fatal, because the std::get below would throw on a refused link.
            ASSERT_TRUE(std::holds_alternative<control::SliderSetup>(read)) << task.title;
            EXPECT_EQ(std::get<control::SliderSetup>(read), task.sliders) << task.title;
            EXPECT_TRUE(task.labSetup.empty()) << task.title;
        } else {
            ++lab;
            const lab::SetupOrRefusal read = lab::ReadSetupFile(task.labSetup);
            // The message is evaluated only when the assertion fails, so std::get of the refusal's
            // text does not throw for a setup that was read.
            ASSERT_TRUE(std::holds_alternative<lab::Setup>(read)) << task.title << ": " << std::get<std::string>(read);
            // Being readable is not enough: the setup must also pass the lab's own check, which
            // answers with an empty text when it finds no problem.
            EXPECT_EQ(lab::SetupProblem(std::get<lab::Setup>(read)), "") << task.title;
        }
        for (const TaskQuestion& question : task.questions) {
            // Without the %1 mark the figure would have no place in the answer and would not be
            // shown.
            EXPECT_NE(question.answer.find("%1"), std::string_view::npos) << question.question;
            // For a main screen task both sides are the same; for a lab task the right side is
            // false, so this demands that only main screen questions have sliders of their own.
            EXPECT_EQ(question.expected.ownSliders, question.expected.ownSliders && task.screen == TaskScreen::Main);
        }
    }
    // The set drops repeated titles, so equal sizes mean that every title is different.
    EXPECT_EQ(titles.size(), ReadyTasks().size());
    EXPECT_EQ(main, 3);
    EXPECT_EQ(lab, 3);
}

TEST(ReadyTasks, EveryAnswerIsWhatTheEngineComputesToItsRounding) {
    for (const ReadyTask& task : ReadyTasks()) {
        for (const TaskQuestion& question : task.questions) {
            const TaskAnswer& answer = question.expected;
            const double computed = Computed(task, question);
            ASSERT_TRUE(std::isfinite(computed)) << task.title << " / " << question.question;
            // Half a unit of the last decimal shown: with one decimal the limit is 0.05, so 48.6
            // stands for a computed 48.57 but not for 48.52.
            EXPECT_LE(std::fabs(computed - answer.value), 0.5 * std::pow(10.0, -answer.decimals))
                << task.title << " / " << question.question << ": the engine gives " << computed;
        }
    }
}

// The lab's answers are about what their texts say: a moment after the first
// contact of two balls (or before it, for a "before") and before any wall, and
// the laws the answers name.
TEST(ReadyTasks, LabAnswersShowTheLawsTheyName) {
    for (const ReadyTask& task : ReadyTasks()) {
        if (task.screen != TaskScreen::Lab) continue;
        const lab::Setup setup = LabSetup(task);
        for (const TaskQuestion& question : task.questions) {
            // Computed finds this figure from the first contact of two balls in a ten second run
            // and does not use atSeconds, so there is no moment to check for walls.
            if (question.expected.quantity == TaskQuantity::EnergyLostPercent) continue;
            std::vector<lab::Collision> log;
            LabWorldAt(setup, question.expected.atSeconds, log);
            for (const lab::Collision& contact : log) EXPECT_GE(contact.b, 0) << task.title << ": a wall first";
        }
    }
    // The blocks below pick tasks by position, counted from zero, and expect the lab's three at 3,
    // 4 and 5; a new order of ReadyTasks needs new numbers here.
    const auto task = [](int i) { return ReadyTasks()[static_cast<size_t>(i)]; };
    {
        // The energy lost: (1 - e^2) m2 / (m1 + m2) of the energy, ball 2 at rest.
        const lab::Setup setup = LabSetup(task(3));
        const double m1 = setup.balls[0].m, m2 = setup.balls[1].m;
        // With e = 0.5 and equal masses this gives 100 * 0.75 * 0.5 = 37.5.
        const double predicted = 100.0 * (1.0 - setup.e * setup.e) * m2 / (m1 + m2);
        EXPECT_NEAR(Computed(task(3), task(3).questions[0]), predicted, 1e-9);
        // The written figure is held to the law itself and not just to its rounding, so it has to
        // be exact.
        EXPECT_NEAR(task(3).questions[0].expected.value, predicted, 1e-9);
    }
    {
        // The cradle: the last ball leaves with the first's speed, the rest stand.
        const lab::Setup setup = LabSetup(task(4));
        std::vector<lab::Collision> log;
        const lab::World world = LabWorldAt(setup, task(4).questions[0].expected.atSeconds, log);
        const int last = world.ballCount() - 1;
        EXPECT_EQ(task(4).questions[0].expected.ball, last);
        EXPECT_NEAR(world.BallNow(last).vx, setup.balls[0].vx, 1e-12);
        for (int i = 0; i < last; ++i) EXPECT_NEAR(world.BallNow(i).vx, 0.0, 1e-12) << "ball " << i + 1;
        // The motion crosses each neighbouring pair once, and a row of n balls has n - 1 pairs,
        // which is `last`.
        EXPECT_GE(log.size(), static_cast<size_t>(last));
    }
    {
        // The centre of mass: one velocity before the contact and after it,
        // though the contact took energy.
        const lab::Setup setup = LabSetup(task(5));
        std::vector<lab::Collision> before, after;
        // The order of the questions matters: the first one's moment must lie before the contact
        // and the second one's after it.
        const lab::World early = LabWorldAt(setup, task(5).questions[0].expected.atSeconds, before);
        const lab::World late = LabWorldAt(setup, task(5).questions[1].expected.atSeconds, after);
        EXPECT_TRUE(before.empty());
        // Fatal, because front() must not be called on an empty log.
        ASSERT_FALSE(after.empty());
        // A contact without loss would also keep the velocity, so the loss is checked to make the
        // comparison below tell something.
        EXPECT_GT(after.front().energyLost, 0.0);
        EXPECT_NEAR(CentreOfMassSpeed(early), CentreOfMassSpeed(late), 1e-12);
    }
}

TEST(ReadyTasks, AnAnswerShowsItsFigureWithTheSeparator) {
    const auto Figure = [](TaskQuantity quantity, double value, int decimals) {
        TaskAnswer answer;
        answer.quantity = quantity;
        answer.value = value;
        answer.decimals = decimals;
        return answer;
    };
    // The cases cover padding with zeros (1.6 to two decimals is 1,60), a zero value, both
    // separators, a mark at the start and inside the text, and a text without the mark, which
    // comes back unchanged.
    const struct {
        std::string_view answer;
        TaskAnswer expected;
        std::string_view separator;
        std::string_view shown;
    } cases[] = {
        {"%1°: right", Figure(TaskQuantity::AngleBetweenPaths, 90, 0), ",", "90°: right"},
        {"%1 m/s", Figure(TaskQuantity::BallSpeed, 1.6, 2), ",", "1,60 m/s"},
        {"is %1.", Figure(TaskQuantity::Ball2Angle, 48.6, 1), ".", "is 48.6."},
        {"%1 m/s: stands", Figure(TaskQuantity::BallSpeed, 0, 2), ",", "0,00 m/s: stands"},
        {"no figure", Figure(TaskQuantity::BallSpeed, 1, 0), ",", "no figure"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lab_control::AnswerText(c.answer, c.expected, c.separator), c.shown) << c.answer;
    }
}

}  // namespace
