// The lab's picture, pixel by pixel where it says something: the box and its
// wall, the grid, the balls' colours and fills, the arrows and the options.
#include <gtest/gtest.h>

#include "lab/setup_file.h"
#include "lab_control/lab_presets.h"
#include "lab_control/lab_screen_control.h"
#include "render/lab_scene.h"
#include "render/pixel_buffer.h"
#include "tests/lab/lab_test_support.h"

namespace {

using lab_control::LabScreenControl;
using render::LabPoint;
using render::PictureFromLab;

constexpr render::Color kWhite{255, 255, 255};

render::PixelBuffer Picture(const LabScreenControl& control) {
    render::PixelBuffer picture(render::kLabPictureWidth, render::kLabPictureHeight);
    render::RasterizeLabPicture(picture, control);
    return picture;
}

render::Color At(const render::PixelBuffer& picture, LabPoint point) {
    return picture.At(static_cast<int>(point.x), static_cast<int>(point.y));
}

LabScreenControl ControlOn(const lab::Setup& setup) {
    LabScreenControl control(",");
    control.SetupOpened(lab::WriteSetupFile(setup));
    return control;
}

lab::Setup Pair(bool walls, double m1, double m2) {
    return lab_testing::MakeSetup(1.0, walls, 2, {{m1, 0.2, 1.0, 1.0, 1.5, 0.0}, {m2, 0.2, 3.0, 1.0, 0.0, 0.0}});
}

TEST(LabPicture, BoxWallGridAndBalls) {
    LabScreenControl control = ControlOn(Pair(true, 1.0, 4.0));
    const render::PixelBuffer walled = Picture(control);
    // The wall just outside the box, white inside, the grid every 0.5 m.
    EXPECT_NE(At(walled, {render::kLabMargin - 3.0, 300.0}), kWhite);
    EXPECT_EQ(At(walled, {render::kLabMargin + 3.0, 300.0}), kWhite);
    const LabPoint grid = PictureFromLab(0.5, 0.25);
    EXPECT_NE(At(walled, grid), kWhite);
    EXPECT_EQ(At(walled, {grid.x + 3, grid.y + 3}), kWhite);
    // Ball 2 (the heaviest) in its full colour, ball 1 paler; their rims in
    // their own colours.
    const LabPoint ball1 = PictureFromLab(1.0, 0.9);
    const LabPoint ball2 = PictureFromLab(3.0, 0.9);
    EXPECT_EQ(At(walled, ball2), render::LabBallColor(1));
    EXPECT_EQ(At(walled, ball1), render::LabBallFill(0, 1.0, 4.0));
    EXPECT_GT(render::LabBallFill(0, 1.0, 4.0).g, render::LabBallColor(0).g);
    EXPECT_EQ(At(walled, PictureFromLab(1.0, 1.0 - 0.2 + 1.0 / render::kLabPixelsPerMetre)), render::LabBallColor(0));
    // Ball 1's velocity arrow, to the right; none for ball 2 at rest.
    EXPECT_EQ(At(walled, PictureFromLab(1.0 + 1.5 * render::kLabVelocityScale / render::kLabPixelsPerMetre * 0.8, 1.0)),
              render::kBlack);
    EXPECT_NE(At(walled, PictureFromLab(3.0 + 0.1, 1.0)), render::kBlack);
    // Walls off: no wall, the world shown past the box's edge.
    control.FromStart();
    control.WallsChosen(false);
    EXPECT_EQ(At(Picture(control), {render::kLabMargin - 3.0, 300.0}), At(walled, {10.0, 10.0}));
    // Drawing steps nothing: the same pixels again.
    EXPECT_EQ(Picture(control), Picture(control));
}

TEST(LabPicture, OptionsMomentaPathsAndCentreOfMass) {
    LabScreenControl control = ControlOn(Pair(true, 5.0, 1.0));
    // The momentum arrow (7.5 kg m/s) reaches far past the velocity arrow,
    // in the ball's darker colour.
    const LabPoint beyond = PictureFromLab(1.0 + 0.6, 1.0);
    const render::PixelBuffer plain = Picture(control);
    control.OptionsChosen({.momenta = true});
    EXPECT_NE(At(Picture(control), beyond), At(plain, beyond));
    EXPECT_EQ(At(Picture(control), beyond), (render::Color{105, 0, 0}));
    // The centre of mass, at (5 * 1 + 1 * 3) / 6 m: a cross.
    const LabPoint crossArm = PictureFromLab(4.0 / 3.0 + 0.03, 1.0 + 0.03);
    EXPECT_NE(At(plain, crossArm), render::kBlack);
    control.OptionsChosen({.centreOfMass = true});
    EXPECT_EQ(At(Picture(control), crossArm), render::kBlack);
    // Paths: dotted behind ball 1 once it has moved.
    control.OptionsChosen({.paths = true});
    for (int i = 0; i < 30; ++i) control.StepForward();
    const render::PixelBuffer withPath = Picture(control);
    control.OptionsChosen({});
    const render::PixelBuffer withoutPath = Picture(control);
    int dots = 0;
    for (int x = static_cast<int>(PictureFromLab(1.05, 1.0).x); x < PictureFromLab(1.5, 1.0).x; ++x) {
        const int y = static_cast<int>(PictureFromLab(0.0, 1.0).y);
        if (withPath.At(x, y) == render::LabBallColor(0) && withoutPath.At(x, y) != render::LabBallColor(0)) ++dots;
    }
    EXPECT_GT(dots, 0);
}

TEST(LabPicture, CentreOfMassFrameMovesThePictureWithTheCentre) {
    // Ball 1 alone, moving left: in its centre-of-mass frame it stays put
    // and the box moves right past it.
    LabScreenControl control = ControlOn(lab_testing::MakeSetup(1.0, true, 2, {{1.0, 0.2, 3.0, 1.0, -1.5, 0.0}}));
    control.FrameChosen(lab_control::ReferenceFrame::CentreOfMass);
    const render::PixelBuffer start = Picture(control);
    for (int i = 0; i < 24; ++i) control.StepForward();  // 0.6 m on
    const render::PixelBuffer later = Picture(control);
    const LabPoint ball = PictureFromLab(3.0, 0.9);
    EXPECT_EQ(At(later, ball), At(start, ball));
    EXPECT_EQ(At(later, ball), render::LabBallColor(0));
    // The left wall, 0.6 m further right.
    const double wallX = render::kLabMargin - 3.0;
    const double y = 300.0;
    const double moved = 0.6 * render::kLabPixelsPerMetre;
    EXPECT_EQ(At(later, {wallX + moved, y}), At(start, {wallX, y}));
    EXPECT_EQ(At(later, {wallX, y}), At(start, {10.0, 10.0})) << "outside the box now";
    control.FrameChosen(lab_control::ReferenceFrame::Laboratory);
    EXPECT_NE(At(Picture(control), ball), render::LabBallColor(0)) << "in the laboratory it has moved on";
}

}  // namespace
