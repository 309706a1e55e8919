// The lab's tables are shown anew only when what they read changed: a frame
// between collisions leaves the ball table (masses and velocities) and the
// log as they were; a contact, the frame of reference and a restart bring
// them anew, and the tables then read as they would have been filled every
// frame.
#include <gtest/gtest.h>

#include "lab/setup_file.h"
#include "lab_control/lab_screen_control.h"
#include "tests/lab/lab_test_support.h"

namespace {

using lab_control::LabScreenControl;

TEST(LabTablesShown, OnlyWhenTheirTextsCanHaveChanged) {
    LabScreenControl control(",");
    control.SetupOpened(lab::WriteSetupFile(lab_testing::MakeSetup(
        0.5, false, 1, {{1.0, 0.2, 1.0, 1.0, 1.5, 0.0}, {2.0, 0.2, 3.0, 1.0, 0.0, 0.0}})));
    control.Start();
    lab_control::TextTable shownValues = control.BallTableNow();
    lab_control::TextTable shownLog = control.CollisionTableNow();
    int quietTicks = 0;
    int valueTicks = 0;
    for (int i = 0; i < 120; ++i) {
        const size_t contactsBefore = control.collisionLog().size();
        const control::Outcome outcome = control.Tick();
        const bool contact = control.collisionLog().size() != contactsBefore;
        EXPECT_EQ(outcome.measurements.values, contact) << "tick " << control.tick();
        EXPECT_EQ(outcome.measurements.runs, contact) << "tick " << control.tick();
        if (outcome.measurements.values) {
            shownValues = control.BallTableNow();
            ++valueTicks;
        } else {
            ++quietTicks;
        }
        if (outcome.measurements.runs) shownLog = control.CollisionTableNow();
        // What the window shows is what it would show refilled every tick.
        EXPECT_EQ(shownValues, control.BallTableNow()) << "tick " << control.tick();
        EXPECT_EQ(shownLog, control.CollisionTableNow()) << "tick " << control.tick();
    }
    EXPECT_EQ(valueTicks, 1) << "one contact in the first two seconds";
    EXPECT_GT(quietTicks, 100);
    // Another frame of reference, a step back over the contact and a restart
    // change the texts.
    const control::Outcome framed = control.FrameChosen(lab_control::ReferenceFrame::CentreOfMass);
    EXPECT_TRUE(framed.measurements.values);
    EXPECT_TRUE(framed.measurements.runs);
    control.Stop();
    const int64_t contactTick = control.collisionLog().front().tick;
    const control::Outcome back = control.GoToTick(contactTick - 1);
    EXPECT_TRUE(back.measurements.values);
    EXPECT_TRUE(back.measurements.runs);
    EXPECT_FALSE(control.GoToTick(contactTick - 2).measurements.values) << "no contact between";
    control.GoToTick(contactTick + 5);
    const control::Outcome restarted = control.FromStart();
    EXPECT_TRUE(restarted.measurements.values);
    EXPECT_TRUE(restarted.measurements.runs);
}

}  // namespace
