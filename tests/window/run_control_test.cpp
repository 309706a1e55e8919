// Idle, Running and Paused against every command, slider move and the timer.
#include <ostream>

#include "tests/support/test_names.h"
#include "tests/window/form_fixture.h"

namespace windowtest {
namespace {

enum class From { Idle, Running, Paused };
enum class Event { Start, Stop, Restart, SpeedKey, MassKey, ImpactKey, TimerRuns };
enum class Status { AtStartUp, AfterRestart, Running };

struct Transition {
    From from;
    Event event;
    bool timerOn;
    double dt;
    bool slidersEnabled;
    Status status;
    bool redrawn;      // a new frame was drawn (by the event or the timer)
    bool ball1Moved;   // the experiment advanced
    bool sliderMoved;  // the key moved the slider (only for the *Key events)
};

constexpr double kRun = sim::kRunningDt;

// The rows stay aligned under the column headings.
// clang-format off
const Transition kTransitions[] = {
    // from           event              timer  dt    sliders status                 redraw moved slider
    {From::Idle,    Event::Start,      true,  kRun, false, Status::Running,      true,  true,  false},
    {From::Idle,    Event::Stop,       false, 0.0,  true,  Status::AtStartUp,    false, false, false},
    {From::Idle,    Event::Restart,    false, 0.0,  true,  Status::AfterRestart, true,  false, false},
    {From::Idle,    Event::SpeedKey,   false, 0.0,  true,  Status::AtStartUp,    true,  false, true},
    {From::Idle,    Event::MassKey,    false, 0.0,  true,  Status::AtStartUp,    false, false, true},
    {From::Idle,    Event::ImpactKey,  false, 0.0,  true,  Status::AtStartUp,    true,  false, true},
    {From::Idle,    Event::TimerRuns,  false, 0.0,  true,  Status::AtStartUp,    false, false, false},
    {From::Running, Event::Start,      true,  kRun, false, Status::Running,      true,  true,  false},
    {From::Running, Event::Stop,       false, kRun, false, Status::Running,      false, false, false},
    {From::Running, Event::Restart,    false, 0.0,  true,  Status::AfterRestart, true,  false, false},
    {From::Running, Event::SpeedKey,   true,  kRun, false, Status::Running,      true,  true,  false},
    {From::Running, Event::MassKey,    true,  kRun, false, Status::Running,      true,  true,  false},
    {From::Running, Event::ImpactKey,  true,  kRun, false, Status::Running,      true,  true,  false},
    {From::Running, Event::TimerRuns,  true,  kRun, false, Status::Running,      true,  true,  false},
    {From::Paused,  Event::Start,      true,  kRun, false, Status::Running,      true,  true,  false},
    {From::Paused,  Event::Stop,       false, kRun, false, Status::Running,      false, false, false},
    {From::Paused,  Event::Restart,    false, 0.0,  true,  Status::AfterRestart, true,  false, false},
    {From::Paused,  Event::SpeedKey,   false, kRun, false, Status::Running,      false, false, false},
    {From::Paused,  Event::MassKey,    false, kRun, false, Status::Running,      false, false, false},
    {From::Paused,  Event::ImpactKey,  false, kRun, false, Status::Running,      false, false, false},
    {From::Paused,  Event::TimerRuns,  false, kRun, false, Status::Running,      false, false, false},
};
// clang-format on

const char* SliderOf(Event event) {
    switch (event) {
        case Event::SpeedKey: return "suwakv1";
        case Event::MassKey: return "suwakm1";
        case Event::ImpactKey: return "suwakb";
        default: return nullptr;
    }
}

QString TextOf(Status status) {
    switch (status) {
        case Status::AtStartUp: return kStatusAtStartUp;
        case Status::AfterRestart: return kStatusAfterRestart;
        case Status::Running: return kStatusRunning;
    }
    return {};
}

// Real time let pass after an event, so that a timer wrongly left running
// would tick (every 30 ms).  Where the timer is meant to run, the row waits
// instead for its first tick, however long a loaded machine takes to deliver
// it, up to the deadline.
constexpr int kTimerWaitMs = 150;
constexpr int kFirstTickDeadlineMs = 10000;

class RunControlTest : public FormTest, public ::testing::WithParamInterface<Transition> {
protected:
    void reach(From from) {
        if (from == From::Idle) return;
        form->StartClicked();
        form->TimerTicked();
        form->TimerTicked();
        if (from == From::Paused) form->StopClicked();
    }

    void apply(Event event) {
        switch (event) {
            case Event::Start: form->StartClicked(); break;
            case Event::Stop: form->StopClicked(); break;
            case Event::Restart: form->RestartClicked(); break;
            case Event::SpeedKey:
            case Event::MassKey:
            case Event::ImpactKey: QTest::keyClick(&slider(SliderOf(event)), Qt::Key_Right); break;
            case Event::TimerRuns: break;
        }
    }

    // Lets real time pass: until the first tick moves ball 1 when the timer
    // runs, a fixed while otherwise.
    void letTimePass(double x1Before) {
        if (timer().isActive()) {
            // Whether the tick came is the row's own check, below.
            static_cast<void>(QTest::qWaitFor([&] { return state().x1 != x1Before; }, kFirstTickDeadlineMs));
        } else {
            QTest::qWait(kTimerWaitMs);
        }
    }
};

TEST_P(RunControlTest, TimerDtSlidersStatusAndPicture) {
    const Transition& row = GetParam();
    reach(row.from);
    const double x1Before = state().x1;
    const int framesBefore = picture().framesShown();
    const char* sliderName = SliderOf(row.event);
    const int positionBefore = sliderName ? slider(sliderName).value() : 0;

    apply(row.event);
    letTimePass(x1Before);

    EXPECT_EQ(timer().isActive(), row.timerOn);
    EXPECT_EQ(state().dt, row.dt);
    EXPECT_EQ(slidersEnabled(), row.slidersEnabled);
    EXPECT_EQ(label("StaticText1").text(), TextOf(row.status));
    EXPECT_EQ(picture().framesShown() != framesBefore, row.redrawn);
    if (row.event == Event::Restart) {
        EXPECT_EQ(state().x1, sim::kStartX);
        EXPECT_EQ(state().hit, 0);
    } else {
        EXPECT_EQ(state().x1 != x1Before, row.ball1Moved);
    }
    if (sliderName != nullptr) {
        const int lineSize = slider(sliderName).singleStep();
        EXPECT_EQ(slider(sliderName).value(), positionBefore + (row.sliderMoved ? lineSize : 0));
    }
}

// A row reads as its state and event, in failure messages and test names.
void PrintTo(const Transition& row, std::ostream* out) {
    static const char* const kFrom[] = {"Idle", "Running", "Paused"};
    static const char* const kEvent[] = {"Start", "Stop", "Restart", "SpeedKey", "MassKey", "ImpactKey", "TimerRuns"};
    *out << kFrom[static_cast<int>(row.from)] << " " << kEvent[static_cast<int>(row.event)];
}

INSTANTIATE_TEST_SUITE_P(AllStates, RunControlTest, ::testing::ValuesIn(kTransitions), testsupport::PrintedName());

// Start itself draws nothing: the first moving frame comes with the first tick.
TEST_F(FormTest, StartLeavesThePictureToTheFirstTick) {
    const int framesBefore = picture().framesShown();
    form->StartClicked();
    EXPECT_EQ(picture().framesShown(), framesBefore);
    EXPECT_EQ(state().x1, sim::kStartX);
}

// Start while running must not restart the timer's period: a tick that is
// due stays due.
TEST_F(FormTest, StartWhileRunningKeepsTheTickThatIsDue) {
    form->StartClicked();
    QTest::qWait(20);
    const int remainingBefore = timer().remainingTime();
    form->StartClicked();
    EXPECT_LE(timer().remainingTime(), remainingBefore);
}

// A disabled slider gives the focus up; enabling it again does not take it back.
TEST_F(FormTest, StartTakesTheFocusFromTheSpeedSliderAndRestartDoesNotGiveItBack) {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ASSERT_EQ(QApplication::focusWidget(), &slider("suwakv1"));
    form->StartClicked();
    EXPECT_FALSE(slider("suwakv1").hasFocus());
    form->RestartClicked();
    EXPECT_FALSE(slider("suwakv1").hasFocus());
}

}  // namespace
}  // namespace windowtest
