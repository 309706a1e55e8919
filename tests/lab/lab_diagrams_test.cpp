// The lab's momentum diagram and energy bar: the arrows end where the
// momenta say, tip to tail with the total from the first tail to the last
// tip (zero long in the centre-of-mass frame), and the bar's two parts, the
// kinetic energy and the log's losses summed, fill the start's energy at
// any e, also after stepping back.
#include <gtest/gtest.h>

#include <cmath>

#include "lab/setup_file.h"
#include "lab_control/lab_screen_control.h"
#include "render/lab_diagrams.h"
#include "tests/lab/lab_test_support.h"

namespace {

using lab_control::LabScreenControl;
using lab_control::ReferenceFrame;

// Steps a lab screen control to a chosen moment and checks what is drawn from it in two layers:
// first the numbers behind the picture, the arrows' ends or the bar's parts, against sums made
// here from the shown balls and the collision log, then single pixels of the drawn buffer. Setups
// go in as file text through SetupOpened, and the frame is chosen before the stepping starts. Both
// tests run in the laboratory and in the centre-of-mass frame.
LabScreenControl ControlOn(const lab::Setup& setup) {
    LabScreenControl control(",");
    control.SetupOpened(lab::WriteSetupFile(setup));
    return control;
}

// Three balls without walls that meet within the first seconds.
lab::Setup Three(double e) {
    // Each row is m, r, x, y, vx, vy. The momenta add up to (1.6 - 0.8 - 0.5, 0.3 + 0 + 0.4) =
    // (0.3, 0.7), which is not zero, so the total arrow has a length to show in the laboratory;
    // without walls, collisions between the balls leave that sum as it is.
    return lab_testing::MakeSetup(e, false, 2,
                                  {{1.0, 0.2, 0.8, 1.0, 1.6, 0.3},
                                   {2.0, 0.25, 2.2, 1.1, -0.4, 0.0},
                                   {0.5, 0.15, 3.2, 0.6, -1.0, 0.8}});
}

TEST(LabMomentumDiagram, ArrowsTipToTailWithTheTotalInEitherFrame) {
    for (const ReferenceFrame frame : {ReferenceFrame::Laboratory, ReferenceFrame::CentreOfMass}) {
        SCOPED_TRACE(frame == ReferenceFrame::Laboratory ? "laboratory" : "centre of mass");
        LabScreenControl control = ControlOn(Three(0.7));
        control.FrameChosen(frame);
        // Balls 1 and 2 start 1.4 m apart in x, close in at 2 m/s and touch at 0.45 m, after about
        // half a second; sixty steps make one second, so the arrows are checked after a collision.
        for (int i = 0; i < 60; ++i) control.StepForward();
        const auto balls = control.ShownBalls();
        const render::LabMomentumArrows arrows = render::LabMomentumArrowsOf(balls, control.ShownStart());
        ASSERT_EQ(arrows.balls.size(), balls.size());
        // At a scale of zero every arrow would shrink to a point and the differences below would
        // agree without showing anything.
        ASSERT_GT(arrows.pixelsPerUnit, 0.0);
        constexpr double kCentre = render::kLabMomentumDiagramSize / 2.0;
        EXPECT_DOUBLE_EQ(arrows.balls[0].tail.x, kCentre);
        EXPECT_DOUBLE_EQ(arrows.balls[0].tail.y, kCentre);
        double px = 0.0;
        double py = 0.0;
        for (size_t i = 0; i < balls.size(); ++i) {
            const render::LabArrow& arrow = arrows.balls[i];
            EXPECT_NEAR(arrow.tip.x - arrow.tail.x, balls[i].m * balls[i].vx * arrows.pixelsPerUnit, 1e-9) << i;
            // Tail minus tip, the other way round than for x: the picture's y grows downwards
            // while vy is positive upwards.
            EXPECT_NEAR(arrow.tail.y - arrow.tip.y, balls[i].m * balls[i].vy * arrows.pixelsPerUnit, 1e-9) << i;
            if (i > 0) {
                EXPECT_DOUBLE_EQ(arrow.tail.x, arrows.balls[i - 1].tip.x) << i;
                EXPECT_DOUBLE_EQ(arrow.tail.y, arrows.balls[i - 1].tip.y) << i;
            }
            px += balls[i].m * balls[i].vx;
            py += balls[i].m * balls[i].vy;
        }
        EXPECT_DOUBLE_EQ(arrows.total.tail.x, kCentre);
        EXPECT_DOUBLE_EQ(arrows.total.tail.y, kCentre);
        EXPECT_DOUBLE_EQ(arrows.total.tip.x, arrows.balls.back().tip.x);
        EXPECT_DOUBLE_EQ(arrows.total.tip.y, arrows.balls.back().tip.y);
        EXPECT_NEAR(arrows.total.tip.x - kCentre, px * arrows.pixelsPerUnit, 1e-9);
        const double totalLength = std::hypot(arrows.total.tip.x - kCentre, arrows.total.tip.y - kCentre);
        if (frame == ReferenceFrame::CentreOfMass) {
            // The momenta cancel only up to rounding here, hence a bound instead of an exact zero.
            EXPECT_LT(totalLength, 1e-9);
        } else {
            EXPECT_GT(totalLength, 5.0);
        }
        // The chain fits the picture.
        for (const render::LabArrow& arrow : arrows.balls) {
            EXPECT_GE(arrow.tip.x, 0.0);
            EXPECT_LT(arrow.tip.x, render::kLabMomentumDiagramSize);
            EXPECT_GE(arrow.tip.y, 0.0);
            EXPECT_LT(arrow.tip.y, render::kLabMomentumDiagramSize);
        }
        // In the pixels: just short of each tip, its ball's colour, or the
        // next ball's, whose arrow starts there and is drawn over it.
        const render::PixelBuffer picture = render::RasterizeLabMomentumDiagram(control);
        for (size_t i = 0; i < balls.size(); ++i) {
            const render::LabArrow& arrow = arrows.balls[i];
            const double length = std::hypot(arrow.tip.x - arrow.tail.x, arrow.tip.y - arrow.tail.y);
            if (length < 20.0) continue;
            // Goes back 5 pixels along the arrow from its tip: for a length of 50 that is a tenth
            // of the way to the tail. Arrows under 20 pixels were passed over above.
            const double x = arrow.tip.x - (arrow.tip.x - arrow.tail.x) * 5.0 / length;
            const double y = arrow.tip.y - (arrow.tip.y - arrow.tail.y) * 5.0 / length;
            const render::Color seen = picture.At(static_cast<int>(x), static_cast<int>(y));
            const bool own = seen == render::LabBallColor(static_cast<int>(i));
            // The last ball has no follower, so its pixel must show its own colour; the size test
            // also keeps i + 1 within the balls.
            const bool next = i + 1 < balls.size() && seen == render::LabBallColor(static_cast<int>(i + 1));
            EXPECT_TRUE(own || next) << "ball " << i + 1;
        }
    }
}

TEST(LabEnergyBar, KineticAndHeatFillTheStartingEnergyAtAnyE) {
    for (const double e : {0.0, 0.35, 0.8, 1.0}) {
        for (const ReferenceFrame frame : {ReferenceFrame::Laboratory, ReferenceFrame::CentreOfMass}) {
            SCOPED_TRACE(testing::Message() << "e " << e << (frame == ReferenceFrame::Laboratory ? " lab" : " com"));
            LabScreenControl control = ControlOn(Three(e));
            control.FrameChosen(frame);
            // Can be called at whatever tick is on show. It returns the shares, so it has to use
            // EXPECT: gtest's ASSERT macros need a function returning void.
            auto check = [&control] {
                const lab_control::EnergyShares shares = render::LabEnergySharesNow(control);
                double lost = 0.0;
                for (const auto& logged : control.collisionLog()) {
                    // Counts only collisions up to the tick on show, so an entry for a later tick
                    // adds nothing after stepping back.
                    if (logged.tick <= control.tick()) lost += logged.collision.energyLost;
                }
                EXPECT_DOUBLE_EQ(shares.heat, lost);
                // The tolerance is relative to the start's energy. In the laboratory the balls
                // start with 1.325 + 0.16 + 0.41 = 1.895 J, which allows an error of about 1.9e-9
                // J.
                EXPECT_NEAR(shares.kinetic + shares.heat, shares.start, 1e-9 * shares.start);
                const render::LabEnergyBarParts parts = render::LabEnergyBarPartsOf(shares);
                EXPECT_NEAR(parts.heatEnd, render::kLabEnergyBarWidth - render::kLabEnergyBarInset, 1e-9);
                const render::PixelBuffer bar = render::RasterizeLabEnergyBar(control);
                const int y = render::kLabEnergyBarHeight / 2;
                // The pixel is read 2 to the left of the part's end, so a part too narrow to hold
                // it is skipped; at e = 1 this leaves out the heat.
                if (parts.kineticEnd > render::kLabEnergyBarInset + 2) {
                    EXPECT_EQ(bar.At(static_cast<int>(parts.kineticEnd) - 2, y), render::kLabKineticColor);
                }
                if (parts.heatEnd - parts.kineticEnd > 3) {
                    EXPECT_EQ(bar.At(static_cast<int>(parts.heatEnd) - 2, y), render::kLabHeatColor);
                }
                return shares;
            };
            for (int i = 0; i < 200; ++i) control.StepForward();
            // Must stop the test when it fails, since going back below needs a last entry.
            ASSERT_GE(control.collisionLog().size(), 2u);
            const lab_control::EnergyShares after = check();
            if (e < 1.0) {
                EXPECT_GT(after.heat, 0.01 * after.start);
            } else {
                EXPECT_NEAR(after.heat, 0.0, 1e-12);
            }
            // Back before the last contact: its loss is not heat yet.
            control.GoToTick(control.collisionLog().back().tick - 1);
            // One tick before the last contact that entry no longer counts as lost, so the kinetic
            // part has to be larger by the same amount for the sum to reach the start's energy
            // again.
            check();
        }
    }
}

}  // namespace
