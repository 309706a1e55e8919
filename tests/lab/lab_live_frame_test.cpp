// The picture kept on show and brought up to date each tick is, pixel for
// pixel, the picture drawn whole, whatever is shown and in either frame,
// and the changed box holds every pixel that changed.
#include <gtest/gtest.h>

#include "lab_control/lab_presets.h"
#include "lab_control/lab_screen_control.h"
#include "render/lab_live_frame.h"

namespace {

using lab_control::LabScreenControl;

TEST(LabLiveFrame, EveryTickIsThePictureDrawnWholeAndTheChangeIsInItsBox) {
    LabScreenControl control(",");
    control.PresetChosen(7);  // five balls, walls
    render::LabLiveFrame live;
    render::PixelBuffer before(render::kLabPictureWidth, render::kLabPictureHeight);
    auto check = [&](const char* when) {
        live.Draw(control);
        render::PixelBuffer whole(render::kLabPictureWidth, render::kLabPictureHeight);
        render::RasterizeLabPicture(whole, control);
        ASSERT_TRUE(live.buffer() == whole) << when << " at tick " << control.tick();
        const render::Box& box = live.changedBox();
        for (int y = 0; y < whole.height(); ++y) {
            for (int x = 0; x < whole.width(); ++x) {
                if (before.At(x, y) != whole.At(x, y)) {
                    ASSERT_TRUE(x >= box.x1 && x < box.x2 && y >= box.y1 && y < box.y2)
                        << when << ": pixel " << x << "," << y << " changed outside the box";
                }
            }
        }
        before = whole;
    };
    check("first");
    control.Start();
    for (int i = 0; i < 40; ++i) {
        control.Tick();
        check("plain");
    }
    control.OptionsChosen({.momenta = true, .paths = true, .centreOfMass = true});
    check("options on");
    for (int i = 0; i < 40; ++i) {
        control.Tick();
        check("everything shown");
    }
    control.FrameChosen(lab_control::ReferenceFrame::CentreOfMass);
    for (int i = 0; i < 20; ++i) {
        control.Tick();
        check("centre of mass");
    }
    control.FrameChosen(lab_control::ReferenceFrame::Laboratory);
    check("back in the laboratory");
    control.FromStart();
    control.WallsChosen(false);
    check("walls off");
    control.OptionsChosen({});
    check("options off");
}

}  // namespace
