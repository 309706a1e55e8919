// The "Pomiary" window beside the main window: opened and raised from the
// menu, following every run, its time commands acting on the run, and the
// main window unchanged by it.
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>

#include "control/run_control.h"
#include "tests/window/form_fixture.h"
#include "ui/measurements_window.h"

namespace windowtest {
namespace {

// Drives the main window and its measurements window together, through menu actions, button clicks
// and direct calls of the timer's handler, so no test waits for real time. Several tests record
// the run's state after each tick and use the tick number as index, then compare the window's
// state and picture with the recorded entry after a jump in time. The companion does not exist
// until Pomiary1 is first triggered, so the click and list helpers, which dereference it, need
// that done first.
class CompanionTest : public FormTest {
protected:
    MeasurementsWindow* companion() { return form->findChild<MeasurementsWindow*>(QStringLiteral("formPomiary")); }
    void click(const char* name) {
        QTest::mouseClick(testsupport::ControlNamed<QPushButton>(*companion(), name), Qt::LeftButton);
    }
    QTableWidget& runsList() { return *testsupport::ControlNamed<QTableWidget>(*companion(), "listaPrzebiegow"); }
    // The frame the picture shows against the frame of the run's own state at `tick`.
    void expectPictureOfTick(const std::vector<sim::SimState>& run, int64_t tick) {
        ASSERT_LT(tick, static_cast<int64_t>(run.size()));
        render::QtFrame reference(1.0);
        reference.Draw(run[static_cast<size_t>(tick)], separator);
        EXPECT_EQ(Shown(picture()), reference.image().convertToFormat(QImage::Format_RGB32)) << "tick " << tick;
    }
};

TEST_F(CompanionTest, PomiaryOpensTheWindowBesideAndRaisesItAgain) {
    const QSize mainSize = form->frameGeometry().size();
    EXPECT_EQ(companion(), nullptr);
    action("Pomiary1").trigger();
    MeasurementsWindow* opened = companion();
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->isVisible());
    EXPECT_EQ(opened->windowTitle(), QStringLiteral("Pomiary"));
    // An overlap counts as a failure only if the screen is at least twice as wide as the
    // companion; on a narrower one it may be unavoidable.
    EXPECT_FALSE(opened->frameGeometry().intersects(form->frameGeometry()) &&
                 form->screen()->availableGeometry().width() >= 2 * opened->frameGeometry().width())
        << "beside the main window where the screen has room";
    opened->close();
    action("Pomiary1").trigger();
    EXPECT_EQ(companion(), opened) << "the same window, shown again";
    EXPECT_TRUE(opened->isVisible());
    EXPECT_EQ(form->frameGeometry().size(), mainSize);
    EXPECT_FALSE(opened->testAttribute(Qt::WA_QuitOnClose)) << "closing the main window alone ends the program";
}

TEST_F(CompanionTest, RunsMadeWithTheWindowClosedAreListedWhenItOpens) {
    action("Start1").trigger();
    // The helper returns 0 if the timer is still on after 300 ticks, so this also proves that the
    // run ended.
    ASSERT_EQ(tickUntilTimerOff(300), 217);
    action("Pomiary1").trigger();
    ASSERT_EQ(runsList().rowCount(), 1);
    EXPECT_EQ(runsList().item(0, 5)->text(), QStringLiteral("60.0"));
    auto& table = *testsupport::ControlNamed<QTableWidget>(*companion(), "tabelaWartosci");
    EXPECT_EQ(table.item(6, 5)->text(), QStringLiteral("0.00"));
    EXPECT_EQ(table.item(6, 7)->text(), QStringLiteral("0.00"));
}

TEST_F(CompanionTest, KrokFromIdleStartsTheRunPausedAfterOneTick) {
    sim::SimState next = state();
    // The expected state is computed apart from the window: one step of a copy, with the time step
    // of a running animation.
    next.dt = sim::kRunningDt;
    sim::Step(next);
    action("Pomiary1").trigger();
    click("Krok1");
    EXPECT_FALSE(timer().isActive());
    EXPECT_FALSE(slidersEnabled());
    EXPECT_EQ(label("StaticText1").text(), kStatusRunning);
    EXPECT_EQ(state(), next);
    expectPictureOfTick({next}, 0);
}

TEST_F(CompanionTest, SteppingBackShowsTheRunsFramesAndStartGoesOnFromThere) {
    action("Pomiary1").trigger();
    action("Start1").trigger();
    // Entry 0 is the state right after Start, before any tick, so run[n] is the state after n
    // ticks.
    std::vector<sim::SimState> run{state()};
    for (int tick = 1; tick <= 120; ++tick) {
        form->TimerTicked();
        run.push_back(state());
    }
    click("KrokWstecz1");
    EXPECT_FALSE(timer().isActive()) << "stepping pauses the animation";
    EXPECT_EQ(state(), run[119]);
    expectPictureOfTick(run, 119);

    click("DoZderzenia1");
    // The collision button goes back from tick 119 to 90, not to the start of the run.
    EXPECT_EQ(state(), run[90]);
    expectPictureOfTick(run, 90);

    action("Start1").trigger();
    EXPECT_TRUE(timer().isActive());
    // Thirty ticks lead from 90 back to 120, and must reproduce the state recorded the first time
    // exactly.
    for (int tick = 91; tick <= 120; ++tick) form->TimerTicked();
    EXPECT_EQ(state(), run[120]);
    expectPictureOfTick(run, 120);
}

TEST_F(CompanionTest, TempoSpacesTheTimersTicks) {
    action("Pomiary1").trigger();
    auto& tempo = *testsupport::ControlNamed<QComboBox>(*companion(), "Tempo1");
    for (auto [index, interval] : {std::pair{1, 60}, std::pair{2, 120}, std::pair{0, 30}}) {
        tempo.setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt reserves for the user's choice, so the
        // test emits it itself.
        emit tempo.activated(index);
        EXPECT_EQ(timer().interval(), interval);
    }
}

TEST_F(CompanionTest, TheTimelineFollowsTheAnimationAndShowsWhereItStopped) {
    action("Pomiary1").trigger();
    auto& tickText = *testsupport::ControlNamed<QLabel>(*companion(), "opisCzasu");
    action("Start1").trigger();
    // While the animation runs, shown only on the ticks the run control's rate names.
    constexpr int kRate = control::kTimelineEveryTicks;
    int ticked = 0;
    // These are running totals, not increments: ticked carries over between rounds. The last total
    // must be the largest, which holds for a rate of up to 8, or the 20 subtracted below would no
    // longer match the ticks made.
    for (const int ticks : {kRate - 1, kRate, 2 * kRate + 3, 20}) {
        for (; ticked < ticks; ++ticked) form->TimerTicked();
        // Rounds down to the last multiple of the rate: one tick short of the first multiple still
        // shows 0.
        const int shown = ticks - ticks % kRate;
        EXPECT_EQ(tickText.text(), QStringLiteral("krok %1 z %1").arg(shown)) << ticks << " ticks";
    }
    ASSERT_EQ(tickUntilTimerOff(300), 217 - 20);
    // The final tick must be shown even where 217 is not a multiple of the rate.
    EXPECT_EQ(tickText.text(), QStringLiteral("krok 217 z 217"));
    action("Stop11").trigger();
    click("KrokWstecz1");
    // Stepping back moves the position only; the recorded length stays 217.
    EXPECT_EQ(tickText.text(), QStringLiteral("krok 216 z 217"));
}

}  // namespace
}  // namespace windowtest
