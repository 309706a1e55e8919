// The frame a window keeps on show: after every tick it must be the frame
// drawn whole, and its changed boxes those a comparison of whole frames finds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/changed_boxes.h"
#include "render/live_frame.h"
#include "render/rasterized_frame.h"
#include "render/scene.h"

namespace {

struct Sliders {
    int speed, mass, impact;
};

// A sequence of runs on one window, as a user makes them: each run is
// started from its sliders and animated for up to `ticks` ticks (to its end
// when that comes first), then the next begins at once, as Restart or a
// slider change does.
struct SessionCase {
    std::string name;
    std::vector<Sliders> runs;
    int ticks;
};

const SessionCase kSessions[] = {
    // The worked runs, each to its end.
    {"default_run", {{6, 5, 100}}, 1000},
    {"head_on", {{6, 5, 0}}, 1000},
    {"fast_light_ball_2", {{10, 1, 0}}, 1000},
    // Heavy ball 2, glancing: long arrows, paths crossing the field.
    {"slow_heavy_glancing", {{2, 9, 37}}, 1000},
    // Arrows that leave the frame at its edges.
    {"fastest_grazing", {{10, 9, 199}, {10, 1, 150}}, 1000},
    // Runs cut short: the next frame differs almost everywhere the last drew.
    {"restarts_mid_run", {{6, 5, 100}, {10, 9, 150}, {2, 1, 0}, {8, 3, 199}}, 60},
};

class LiveFrameTest : public testing::TestWithParam<SessionCase> {};

TEST_P(LiveFrameTest, EveryTickIsTheWholeFrameAndItsComparison) {
    render::LiveFrame live;
    render::PixelBuffer previous(render::kFrameWidth, render::kFrameHeight);  // black, as the live frame starts
    int tick = 0;
    for (const Sliders& sliders : GetParam().runs) {
        sim::SimState state;
        sim::Restart(state, sliders.speed, sliders.mass, sliders.impact);
        state.dt = sim::kRunningDt;
        for (int i = 0; i < GetParam().ticks; ++i, ++tick) {
            const bool stopped = sim::Step(state);
            render::PixelBuffer expected(render::kFrameWidth, render::kFrameHeight);
            render::RasterizeFrame(expected, state, ",");
            live.Draw(state, ",");
            ASSERT_TRUE(live.buffer() == expected) << "tick " << tick;
            ASSERT_EQ(live.changedBoxes(), render::ChangedBoxes(previous, expected)) << "tick " << tick;
            previous = expected;
            if (stopped) break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sessions, LiveFrameTest, testing::ValuesIn(kSessions),
                         [](const testing::TestParamInfo<SessionCase>& info) { return info.param.name; });

TEST(LiveFrame, FirstFrameChangesTheWholeBlackPicture) {
    render::LiveFrame live;
    sim::SimState state;
    sim::Restart(state, 6, 5, 100);
    sim::Step(state);
    live.Draw(state, ".");
    const std::vector<render::Box> whole{{0, 0, render::kFrameWidth, render::kFrameHeight}};
    EXPECT_EQ(live.changedBoxes(), whole);
}

TEST(LiveFrame, AnIdleFrameDrawnAgainChangesNothing) {
    render::LiveFrame live;
    sim::SimState state;
    sim::Restart(state, 6, 5, 100);  // dt 0: idle, nothing moves
    sim::Step(state);
    live.Draw(state, ".");
    live.Draw(state, ".");
    EXPECT_TRUE(live.changedBoxes().empty());
    // A new decimal separator changes the readouts, and only them.
    live.Draw(state, ",");
    ASSERT_FALSE(live.changedBoxes().empty());
    for (const render::Box& box : live.changedBoxes()) EXPECT_GE(box.y1, 160);
}

}  // namespace
