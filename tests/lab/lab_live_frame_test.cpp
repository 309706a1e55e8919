// The picture kept on show and brought up to date each tick is, pixel for
// pixel, the picture drawn whole, whatever is shown and in either frame,
// and the changed box and the changed boxes inside it hold every pixel that
// changed.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <random>
#include <string>

#include "lab/setup_file.h"
#include "lab_control/lab_presets.h"
#include "lab_control/lab_screen_control.h"
#include "render/lab_live_frame.h"
#include "tests/lab/lab_test_support.h"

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

// Seeded runs of user events, the kept picture checked against one drawn
// from scratch after each: the kept paths must follow every way the tick on
// show moves (on, back, by the timeline, to a collision, to the start), a
// change of frame (which moves the box and the paths' points) and options
// switched while a run goes on.
namespace seeded {

enum class Event {
    Ticks,
    Step,
    StepBack,
    Timeline,
    NextCollision,
    PreviousCollision,
    FromStart,
    Frame,
    Options,
    Walls,
    Preset
};
constexpr Event kEvents[] = {Event::Ticks,     Event::Ticks,    Event::Ticks,         Event::Step,
                             Event::StepBack,  Event::Timeline, Event::NextCollision, Event::PreviousCollision,
                             Event::FromStart, Event::Frame,    Event::Options,       Event::Walls,
                             Event::Preset};

// The pixels outside the changed box are the last picture's.
bool OnlyTheBoxChanged(const render::PixelBuffer& before, const render::PixelBuffer& after, const render::Box& box) {
    const size_t pixel = render::PixelBuffer::kBytesPerPixel;
    for (int y = 0; y < after.height(); ++y) {
        const uint8_t* a = before.data() + static_cast<size_t>(y) * before.bytesPerLine();
        const uint8_t* b = after.data() + static_cast<size_t>(y) * after.bytesPerLine();
        if (y < box.y1 || y >= box.y2) {
            if (std::memcmp(a, b, after.bytesPerLine()) != 0) return false;
            continue;
        }
        if (std::memcmp(a, b, static_cast<size_t>(box.x1) * pixel) != 0) return false;
        const size_t right = static_cast<size_t>(box.x2) * pixel;
        if (std::memcmp(a + right, b + right, after.bytesPerLine() - right) != 0) return false;
    }
    return true;
}

// Ball 2 goes up through the line ball 1 later runs along, walls off so that
// it flies away: the two dotted paths share the pixel (400, 220), where ball
// 2's path is drawn over ball 1's although ball 1 got there last.
lab::Setup CrossingPaths() {
    return lab_testing::MakeSetup(1.0, false, 2, {{1.0, 0.1, 0.5, 1.0, 1.0, 0.0}, {1.0, 0.1, 2.0, 0.3, 0.0, 3.0}});
}

// The last picture with the changed boxes' pixels copied in from the new one
// is the new one, as a view that repaints just those boxes shows it; and
// the boxes lie in the changed box.
bool TheBoxesHoldEveryChange(const render::PixelBuffer& before, const render::PixelBuffer& after,
                             const render::LabLiveFrame& live) {
    render::PixelBuffer patched = before;
    const render::Box& hull = live.changedBox();
    for (const render::Box& box : live.changedBoxes()) {
        if (box.x1 < hull.x1 || box.y1 < hull.y1 || box.x2 > hull.x2 || box.y2 > hull.y2) return false;
        for (int y = box.y1; y < box.y2; ++y) {
            const size_t at = static_cast<size_t>(y) * after.bytesPerLine() +
                              static_cast<size_t>(box.x1) * render::PixelBuffer::kBytesPerPixel;
            std::memcpy(patched.data() + at, after.data() + at,
                        static_cast<size_t>(box.width()) * render::PixelBuffer::kBytesPerPixel);
        }
    }
    return patched == after;
}

TEST(LabLiveFrame, SeededRunsOfEventsKeepThePictureDrawnFromScratch) {
    struct Case {
        lab::Setup setup;
        uint64_t seed;
    };
    // Five balls breaking up, a glancing pair, the cradle, an inelastic
    // pair and two paths crossing: paths that cross, bend at walls and stop.
    const Case cases[] = {{lab_control::PresetSetup(7), 1}, {lab_control::PresetSetup(7), 2},
                          {lab_control::PresetSetup(4), 3}, {lab_control::PresetSetup(6), 4},
                          {lab_control::PresetSetup(5), 5}, {CrossingPaths(), 6}};
    for (const Case& c : cases) {
        std::mt19937_64 random(c.seed);
        LabScreenControl control(",");
        control.SetupOpened(lab::WriteSetupFile(c.setup));
        control.OptionsChosen({.momenta = true, .paths = true, .centreOfMass = true});
        render::LabLiveFrame live;
        render::PixelBuffer shown(render::kLabPictureWidth, render::kLabPictureHeight);
        render::PixelBuffer whole(render::kLabPictureWidth, render::kLabPictureHeight);
        std::vector<std::string> story;
        auto check = [&](const char* what) {
            if (::testing::Test::HasFatalFailure()) return;  // one failure told, not every tick after it
            story.push_back(std::string(what) + "@" + std::to_string(control.tick()));
            if (story.size() > 12) story.erase(story.begin());
            live.Draw(control);
            render::RasterizeLabPicture(whole, control);
            std::string last;
            for (const std::string& step : story) last += " " + step;
            ASSERT_TRUE(live.buffer() == whole) << "seed " << c.seed << ", the last events:" << last;
            ASSERT_TRUE(OnlyTheBoxChanged(shown, whole, live.changedBox()))
                << "seed " << c.seed << ", changed outside the box after:" << last;
            ASSERT_TRUE(TheBoxesHoldEveryChange(shown, whole, live))
                << "seed " << c.seed << ", changed outside the boxes after:" << last;
            shown = whole;
        };
        // A plain run first, then the events.
        check("first");
        control.Start();
        for (int i = 0; i < 120; ++i) {
            control.Tick();
            check("tick");
        }
        control.Stop();
        if (c.seed == 6) {
            ASSERT_EQ(whole.At(400, 220), render::LabBallColor(1)) << "the fixture's paths cross where both have a dot";
        }
        for (int event = 0; event < 160; ++event) {
            switch (kEvents[random() % std::size(kEvents)]) {
                case Event::Ticks: {
                    control.Start();
                    const int ticks = 1 + static_cast<int>(random() % 12);
                    for (int i = 0; i < ticks; ++i) {
                        control.Tick();
                        check("tick");
                    }
                    control.Stop();
                    break;
                }
                case Event::Step:
                    control.StepForward();
                    check("Krok");
                    break;
                case Event::StepBack:
                    control.StepBack();
                    check("Krok wstecz");
                    break;
                case Event::Timeline:
                    control.GoToTick(static_cast<int64_t>(random() % static_cast<uint64_t>(control.tick() + 40)));
                    check("timeline");
                    break;
                case Event::NextCollision:
                    control.GoToNextCollision();
                    check("next collision");
                    break;
                case Event::PreviousCollision:
                    control.GoToPreviousCollision();
                    check("previous collision");
                    break;
                case Event::FromStart:
                    control.FromStart();
                    check("Od początku");
                    break;
                case Event::Frame:
                    control.FrameChosen(control.frame() == lab_control::ReferenceFrame::Laboratory
                                            ? lab_control::ReferenceFrame::CentreOfMass
                                            : lab_control::ReferenceFrame::Laboratory);
                    check("frame");
                    break;
                case Event::Options: {
                    const uint64_t bits = random();
                    control.OptionsChosen(
                        {.momenta = (bits & 1u) != 0, .paths = (bits & 6u) != 0, .centreOfMass = (bits & 8u) != 0});
                    check("options");
                    break;
                }
                case Event::Walls:
                    // Taken only at the start: otherwise refused and nothing moves.
                    control.WallsChosen(!control.setup().walls);
                    check("walls");
                    break;
                case Event::Preset:
                    control.PresetChosen(static_cast<int>(random() % 8));
                    check("preset");
                    break;
            }
        }
    }
}

}  // namespace seeded
