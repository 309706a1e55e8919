// A thousand seeded user events on the lab screen's control, each checked
// against a model of what it must leave: the run state the table of states
// × events gives, a setup the setup file's checks accept (and unchanged by
// edits outside Idle), and the frame on show the plain run's at its tick,
// bit for bit.  KOLIDAR_SEED=<n> runs another sequence.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "lab/setup_file.h"
#include "lab/world.h"
#include "lab_control/lab_presets.h"
#include "lab_control/lab_screen_control.h"

namespace {

using lab_control::BallField;
using lab_control::LabRunState;
using lab_control::LabScreenControl;

// The plain run's hash at each tick, extended as far as asked.
class PlainRun {
public:
    // Entry t of the list is the hash at tick t, so the world stands at tick size - 1. With ticks
    // 0 to 2 known, asking for 5 advances through 3, 4 and 5; asking for 1 afterwards only reads
    // the list. Another setup starts the list afresh from tick 0. The test for an empty list
    // covers the first call, when the setup asked for could equal the default one.
    uint64_t HashAt(const lab::Setup& setup, int64_t tick) {
        if (!(setup == setup_) || hashes_.empty()) {
            setup_ = setup;
            world_.emplace(setup);
            hashes_.assign(1, lab::StateHash(*world_));
        }
        while (static_cast<int64_t>(hashes_.size()) <= tick) {
            // One frame at a time, just as the control's own ticks go, since the hashes are
            // compared bit for bit.
            world_->AdvanceTo(lab::LabTickTime(static_cast<int64_t>(hashes_.size())));
            hashes_.push_back(lab::StateHash(*world_));
        }
        return hashes_[static_cast<size_t>(tick)];
    }

private:
    lab::Setup setup_;
    // Empty until the first call, because a world is built from a setup.
    std::optional<lab::World> world_;
    std::vector<uint64_t> hashes_;
};

// Time moves the run along or changes its state, Edit changes the setup and has to be refused
// outside Idle, Show changes only what is displayed and is allowed in any state.
enum class Kind { Time, Edit, Show };

// Numbers with either separator mixed with a word, an empty cell and values that some fields may
// refuse. The test does not say which are taken, only that the setup left behind passes the
// checks.
const char* const kTyped[] = {"1", "0,5", "2.25", "-1,5", "0.12", "3", "dwa", "", "11", "-0.3", "1e-1", "0,2999"};

// One user event, chosen by `choice`, with `expected` set to the run state
// the table of states × events leaves; returns what kind of event it was.
Kind Apply(LabScreenControl& control, int choice, std::mt19937_64& random, LabRunState& expected) {
    // below(n) gives 0 to n - 1 and needs n above 0. uniform keeps the top 53 bits, as many as a
    // double holds exactly, and divides by 2 to the 53rd, so low can come up and the fraction
    // stays below 1.
    auto below = [&random](int n) { return static_cast<int>(random() % static_cast<uint64_t>(n)); };
    auto uniform = [&random](double low, double high) {
        return low + (high - low) * static_cast<double>(random() >> 11) / 9007199254740992.0;
    };
    // Taken before the event, since what is expected depends on the state and the tick it found.
    const LabRunState before = control.runState();
    const int64_t tickBefore = control.tick();
    const int balls = static_cast<int>(control.setup().balls.size());
    Kind kind = Kind::Time;
    expected = before;
    switch (choice) {
        case 0:
            control.Start();
            expected = LabRunState::Running;
            break;
        case 1:
            control.Stop();
            // Stopping does something only to a run in progress; Idle and Paused stay as they
            // were.
            if (before == LabRunState::Running) expected = LabRunState::Paused;
            break;
        case 2:
        case 3:
        case 4:
            // Between 1 and 40 ticks. In Idle or Paused they must leave the state alone, so the
            // expectation is not touched here.
            for (int i = below(40); i >= 0; --i) control.Tick();
            break;
        case 5:
            control.StepForward();
            expected = LabRunState::Paused;
            break;
        case 6:
            control.StepBack();
            // There is no frame before tick 0, so a step back from there changes nothing, not even
            // Running into Paused.
            if (before != LabRunState::Idle && tickBefore > 0) expected = LabRunState::Paused;
            break;
        case 7:
            control.GoToNextCollision();
            // Whether a contact was found is known only from the tick having moved; a jump that
            // finds none must leave the state as it was.
            if (control.tick() != tickBefore) expected = LabRunState::Paused;
            break;
        case 8:
            control.GoToPreviousCollision();
            if (control.tick() != tickBefore) expected = LabRunState::Paused;
            break;
        case 9:
            // Draws from 0 to one past the furthest tick reached, so the request beyond the end is
            // tried too.
            control.GoToTick(below(static_cast<int>(control.timeControls().reached) + 2));
            if (before != LabRunState::Idle) expected = LabRunState::Paused;
            break;
        case 10:
            control.FromStart();
            expected = LabRunState::Idle;
            break;
        case 11:
            control.TempoChosen(below(3));
            kind = Kind::Show;
            break;
        case 12:
            control.PresetChosen(below(8));
            kind = Kind::Edit;
            break;
        case 13:
            control.BallTyped(below(balls), static_cast<BallField>(below(lab_control::kBallFieldCount)),
                              kTyped[below(static_cast<int>(std::size(kTyped)))]);
            kind = Kind::Edit;
            break;
        case 14:
            control.RestitutionChosen(below(101));
            kind = Kind::Edit;
            break;
        case 15:
            control.WallsChosen(below(2) == 0);
            kind = Kind::Edit;
            break;
        case 16:
            control.OneDimensionChosen(below(2) == 0);
            kind = Kind::Edit;
            break;
        case 17:
            control.BallDragged(below(balls), uniform(-1.0, 5.0), uniform(-1.0, 3.0));
            kind = Kind::Edit;
            break;
        case 18:
            control.VelocityTipDragged(below(balls), uniform(-12.0, 12.0), uniform(-12.0, 12.0));
            kind = Kind::Edit;
            break;
        case 19:
            control.BallNudged(below(balls), below(3) - 1, below(3) - 1);
            kind = Kind::Edit;
            break;
        case 20:
            control.BallCountChosen(1 + below(5));
            kind = Kind::Edit;
            break;
        case 21:
            control.FrameChosen(below(2) == 0 ? lab_control::ReferenceFrame::Laboratory
                                              : lab_control::ReferenceFrame::CentreOfMass);
            kind = Kind::Show;
            break;
        case 22:
            control.OptionsChosen({below(2) == 0, below(2) == 0, below(2) == 0});
            kind = Kind::Show;
            break;
        default:
            // Numbers 0 to 5, while a setup here has at most five balls, so some selections name a
            // ball that is not there.
            control.BallSelected(below(6));
            kind = Kind::Show;
            break;
    }
    return kind;
}

TEST(LabRandomUse, AThousandEventsKeepTheModel) {
    const char* seedText = std::getenv("KOLIDAR_SEED");
    // The default is fixed so that a plain run repeats itself; every failure prints the seed and
    // the event's number, which is what is needed to run the sequence again.
    const uint64_t seed = seedText != nullptr ? std::strtoull(seedText, nullptr, 10) : 20270102;
    std::mt19937_64 random(seed);
    auto below = [&random](int n) { return static_cast<int>(random() % static_cast<uint64_t>(n)); };

    LabScreenControl control(",");
    PlainRun plain;
    for (int event = 0; event < 1000; ++event) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", event " + std::to_string(event));
        const LabRunState before = control.runState();
        const int64_t tickBefore = control.tick();
        const lab::Setup setupBefore = control.setup();
        // 24 choices: cases 0 to 22 and 23, which falls to the default branch. A new event needs
        // this number raised, or the default branch would swallow it.
        const int choice = below(24);
        LabRunState expected = before;
        const Kind kind = Apply(control, choice, random, expected);
        ASSERT_EQ(control.runState(), expected) << "event " << choice;
        EXPECT_EQ(control.timerOn(), expected == LabRunState::Running);
        EXPECT_EQ(control.setupEditable(), expected == LabRunState::Idle);
        ASSERT_EQ(lab::SetupProblem(control.setup()), "") << "event " << choice;
        // A refused edit must both leave the setup untouched and say why.
        if (kind == Kind::Edit && before != LabRunState::Idle) {
            EXPECT_EQ(control.setup(), setupBefore) << "an edit outside Idle";
            EXPECT_NE(control.refusal().message, "");
        }
        // A changed setup makes the run so far meaningless, so the control has to be back at tick
        // 0.
        if (kind == Kind::Edit && !(control.setup() == setupBefore)) {
            EXPECT_EQ(control.tick(), 0);
        }
        if (expected == LabRunState::Idle && kind != Kind::Time) {
            EXPECT_TRUE(control.tick() == tickBefore || control.tick() == 0);
        }
        EXPECT_LE(control.tick(), control.timeControls().reached);
        // The frame may depend only on the setup and the tick, not on the way there: ticks, steps
        // back, jumps and returns to the start must all land on the state a straight run has.
        ASSERT_EQ(lab::StateHash(control.world()), plain.HashAt(control.setup(), control.tick()))
            << "event " << choice << " at tick " << control.tick();
        // The log is in order and holds only ticks reached.
        int64_t last = 0;
        for (const auto& logged : control.collisionLog()) {
            // Equal ticks are allowed, since one frame can resolve several contacts; only going
            // backwards is wrong.
            EXPECT_GE(logged.tick, last);
            last = logged.tick;
        }
        EXPECT_LE(last, control.timeControls().reached);
        // Seen from the centre of mass the momenta of the balls add up to zero, whatever the event
        // was; the tolerance is for rounding in the sums.
        if (control.frame() == lab_control::ReferenceFrame::CentreOfMass) {
            double px = 0;
            double py = 0;
            for (const auto& ball : control.ShownBalls()) {
                px += ball.m * ball.vx;
                py += ball.m * ball.vy;
            }
            EXPECT_NEAR(px, 0.0, 1e-12);
            EXPECT_NEAR(py, 0.0, 1e-12);
        }
    }
}

}  // namespace
