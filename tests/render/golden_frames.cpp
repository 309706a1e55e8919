#include "golden_frames.h"

#include "render/rasterized_frame.h"
#include "render/scene.h"
#include "sim/simulation.h"

namespace rendertest {

namespace {

struct WorkedRun {
    const char* name;
    int speed, mass, impact;
};

const WorkedRun kRuns[] = {
    {"defaults", 6, 5, 100},
    // Equal masses head-on: ball 1 stops dead at contact, so the run never
    // ends by itself; its picture stops changing when ball 2 reaches the edge.
    {"head_on_equal_masses", 6, 5, 0},
    {"light_ball_rebounds", 10, 1, 0},
};

// Longer than any of the runs above takes to come to rest.
constexpr int kMaxTicks = 300;

}  // namespace

std::vector<GoldenFrame> DrawGoldenFrames() {
    std::vector<GoldenFrame> frames;
    for (const WorkedRun& run : kRuns) {
        const std::string prefix = run.name;
        render::PixelBuffer picture(render::kFrameWidth, render::kFrameHeight);
        sim::SimState s;
        sim::Restart(s, run.speed, run.mass, run.impact);
        sim::Step(s);
        render::RasterizeFrame(picture, s, ".");
        frames.push_back({prefix + "-start", picture});

        s.dt = sim::kRunningDt;
        bool stopped = false;
        for (int tick = 1; tick <= kMaxTicks && !stopped; ++tick) {
            const int hitBefore = s.hit;
            stopped = sim::Step(s);
            render::RasterizeFrame(picture, s, ".");
            if (s.hit == 1 && hitBefore == 0) frames.push_back({prefix + "-contact", picture});
        }
        frames.push_back({prefix + "-end", picture});
    }
    return frames;
}

}  // namespace rendertest
