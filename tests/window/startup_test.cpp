// The window as it comes up: labels, status line, first frame, idle timer.
#include "tests/window/form_fixture.h"

namespace windowtest {
namespace {

using StartupTest = FormTest;

TEST_F(StartupTest, LabelsStatusAndTimerAreThoseOfTheIdleExperiment) {
    EXPECT_EQ(label("opisv1").text(), "6");
    EXPECT_EQ(label("opism2").text(), "1");
    EXPECT_EQ(label("opisb2").text(), "1");
    EXPECT_EQ(label("StaticText1").text(), kStatusAtStartUp);

    EXPECT_FALSE(timer().isActive());
    EXPECT_EQ(timer().interval(), 30);
    EXPECT_EQ(timer().timerType(), Qt::PreciseTimer);
    // Idle is told from Paused by dt: a paused run keeps kRunningDt.
    EXPECT_EQ(state().dt, 0.0);
    EXPECT_TRUE(slidersEnabled());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(StartupTest, PictureShowsTheInitialFrameOfTheDefaultSliders) {
    // A state of its own, set from the defaults, so the expected frame owes nothing to the
    // window's state.
    sim::SimState initial;
    sim::Restart(initial, sim::kSpeedDefault, sim::kMassDefault, sim::kImpactDefault);
    ASSERT_NE(picture().shownFrame(), nullptr);
    EXPECT_EQ(Shown(picture()), ReferenceFrame(initial, separator));

    // Drawing the first frame steps with dt = 0: nothing has moved.
    EXPECT_EQ(state().x1, sim::kStartX);
    EXPECT_EQ(state().x2, sim::kTargetX);
    EXPECT_EQ(state().hit, 0);
}

TEST_F(StartupTest, SpeedSliderHasTheFocusAndTabGoesToMassThenImpact) {
    // The form remembers its focus widget even while inactive; QApplication::focusWidget() reports
    // only the active window's, hence the wait before the second check.
    EXPECT_EQ(form->focusWidget(), &slider("suwakv1"));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(QApplication::focusWidget(), &slider("suwakv1"));
    // Each key goes to whichever widget has the focus now, so a wrong first step also sends the
    // second Tab from the wrong place.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &slider("suwakm1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &slider("suwakb"));
}

}  // namespace
}  // namespace windowtest
