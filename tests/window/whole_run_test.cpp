// Whole runs driven tick by tick through the timer's handler.
#include "tests/support/modal_dialogs.h"
#include "tests/window/form_fixture.h"

namespace windowtest {
namespace {

constexpr int kDefaultRunTicks = 217;
// Bounds runs that do not end: tickUntilTimerOff gives the tick that switched the timer off, or 0
// if it is still on after this many.
constexpr int kMaxTicks = 2000;

struct Centres {
    int x1, y1, x2, y2;
    friend bool operator==(const Centres&, const Centres&) = default;
};

// The offset h moves the two balls in opposite directions: with h = 10, a py1 of 100 is drawn at
// 90 and a py2 of 100 at 110.
Centres DrawnCentres(const sim::SimState& s) { return {s.px1, s.py1 - s.h, s.px2, s.py2 + s.h}; }

void PrintTo(const Centres& c, std::ostream* os) {
    *os << "(" << c.x1 << ", " << c.y1 << ") and (" << c.x2 << ", " << c.y2 << ")";
}

using WholeRunTest = FormTest;

TEST_F(WholeRunTest, DefaultRunEndsAtTick217AndShowsTheFinalFrame) {
    form->StartClicked();
    sim::SimState beforeLastTick;
    EXPECT_EQ(tickUntilTimerOff(kMaxTicks, &beforeLastTick), kDefaultRunTicks);

    EXPECT_EQ(DrawnCentres(state()), (Centres{332, 10, 476, 240}));
    // The reference starts from the state before the last tick because a frame shows the state one
    // step on; from state() it would be a step too far.
    EXPECT_EQ(Shown(picture()), ReferenceFrame(beforeLastTick, separator));
    // Ended by itself: Paused, with the sliders still locked.
    EXPECT_EQ(state().dt, sim::kRunningDt);
    EXPECT_FALSE(slidersEnabled());
    EXPECT_EQ(label("StaticText1").text(), kStatusRunning);
}

TEST_F(WholeRunTest, FirstTickMovesBall1ByTwoPixels) {
    form->StartClicked();
    form->TimerTicked();
    EXPECT_EQ(state().px1, sim::kStartX + 2);
}

TEST_F(WholeRunTest, StopAndStartContinuesWhereItStopped) {
    // No event loop runs in this test, so both windows advance only by the direct calls: 100 in
    // one go here, 50 and 50 around the stop below.
    MainWindow uninterrupted(separator);
    uninterrupted.StartClicked();
    for (int tick = 0; tick < 100; ++tick) uninterrupted.TimerTicked();

    form->StartClicked();
    for (int tick = 0; tick < 50; ++tick) form->TimerTicked();
    form->StopClicked();
    EXPECT_FALSE(slidersEnabled());
    form->StartClicked();
    for (int tick = 0; tick < 50; ++tick) form->TimerTicked();

    const sim::SimState& a = uninterrupted.state();
    const sim::SimState& b = state();
    EXPECT_EQ(DrawnCentres(b), DrawnCentres(a));
    // Exact equality holds for the unrounded positions: the same steps in the same order give the
    // same values.
    EXPECT_EQ(b.x1, a.x1);
    EXPECT_EQ(b.y1, a.y1);
    EXPECT_EQ(b.x2, a.x2);
    EXPECT_EQ(b.y2, a.y2);
    EXPECT_EQ(b.hit, a.hit);
    EXPECT_FALSE(slidersEnabled());
}

TEST_F(WholeRunTest, StartAfterTheRunHasEndedStopsAgainOnTheNextTick) {
    form->StartClicked();
    ASSERT_EQ(tickUntilTimerOff(kMaxTicks), kDefaultRunTicks);
    const Centres final = DrawnCentres(state());

    form->StartClicked();
    EXPECT_TRUE(timer().isActive());
    // With a cap of 1, the result 1 means the very first tick found the run over.
    EXPECT_EQ(tickUntilTimerOff(1), 1);
    EXPECT_EQ(DrawnCentres(state()), final);
}

// Impact 0 with equal masses never ends by itself: only Stop or Restart do.
TEST_F(WholeRunTest, HeadOnRunWithEqualMassesKeepsTheTimerOn) {
    slider("suwakb").setValue(0);
    form->StartClicked();
    EXPECT_EQ(tickUntilTimerOff(kMaxTicks), 0);
    form->RestartClicked();
    EXPECT_FALSE(timer().isActive());
}

// The help dialogs are modal, but the animation goes on behind them.
class DialogWhileRunningTest : public FormTest, public ::testing::WithParamInterface<void (MainWindow::*)()> {};

TEST_P(DialogWhileRunningTest, TimerKeepsTickingAndTheDialogIsFreedOnClose) {
    form->StartClicked();
    const testsupport::ModalDialogCloser closer(200);
    const double x1Before = state().x1;
    (form.get()->*GetParam())();
    // The test never calls TimerTicked, so ball 1 can have moved only through ticks delivered by
    // the dialog's event loop.
    EXPECT_GT(state().x1, x1Before);
    EXPECT_TRUE(timer().isActive());
    // Must hold before the null check below, which would also pass if no dialog had been closed.
    ASSERT_EQ(closer.closed(), 1);
    testsupport::DeleteClosedDialogs();
    EXPECT_TRUE(closer.lastClosed().isNull());
}

INSTANTIATE_TEST_SUITE_P(HelpMenu, DialogWhileRunningTest,
                         ::testing::Values(&MainWindow::DescriptionClicked, &MainWindow::AboutClicked),
                         [](const auto& info) {
                             return info.param == &MainWindow::DescriptionClicked ? "Opisprogramu1" : "Oprogramie1";
                         });

}  // namespace
}  // namespace windowtest
