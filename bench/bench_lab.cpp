// The lab engine's figures: events per second against a plain double event
// loop of the same physics written here as the floor, the cost of a frame
// with five balls (at e = 1 and in the collapse cases), and a step back to
// any tick of a ten-minute run.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "lab/setup.h"
#include "lab/ticks.h"
#include "lab/world.h"
#include "lab_control/lab_run.h"

namespace {

lab::Setup FiveBalls(double e) {
    lab::Setup setup;
    setup.e = e;
    setup.balls = {{1.0, 0.15, 0.5, 0.5, 7.3, -2.1},
                   {2.5, 0.25, 1.5, 1.2, -4.4, 6.6},
                   {0.3, 0.1, 2.6, 0.4, 9.1, 8.2},
                   {7.0, 0.3, 3.3, 1.5, -1.7, 0.9},
                   {4.2, 0.2, 2.0, 1.6, 3.3, -9.5}};
    return setup;
}

lab::Setup ThreePressedToAWall() {
    lab::Setup setup;
    setup.e = 0.05;
    setup.dimensions = 1;
    setup.balls = {{1.0, 0.15, 0.16, 1.0, -0.1, 0.0}, {1.0, 0.15, 0.47, 1.0, -0.5, 0.0}, {1.0, 0.15, 0.8, 1.0, -3.0, 0.0}};
    return setup;
}

lab::Setup FiveIntoACorner() {
    lab::Setup setup;
    setup.e = 0.0;
    setup.balls = {{1.0, 0.15, 0.3, 0.3, -2.0, -2.0}, {2.0, 0.2, 0.8, 0.3, -4.0, -1.0},
                   {1.5, 0.15, 0.3, 0.8, -1.0, -4.0}, {5.0, 0.25, 1.0, 1.0, -5.0, -5.0},
                   {0.5, 0.1, 1.6, 0.5, -9.0, -3.0}};
    return setup;
}

constexpr double kSimulatedSeconds = 1'000'000.0;

// The floor: the textbook event loop in plain doubles.  Every ball is moved
// to each event (x += v dt), every contact's time is found anew with the
// plain quadratic formula, no rule for simultaneous contacts, no collapse.
struct PlainBall {
    double m, r, x, y, vx, vy;
};

int64_t PlainEventLoop(std::vector<PlainBall> balls, double until) {
    int64_t events = 0;
    double now = 0.0;
    const size_t n = balls.size();
    while (true) {
        double best = until - now;
        int kind = -1;  // -1 none, 0 pair, 1 wall x, 2 wall y
        size_t bi = 0, bj = 0;
        for (size_t i = 0; i < n; ++i) {
            const PlainBall& a = balls[i];
            for (size_t j = i + 1; j < n; ++j) {
                const PlainBall& b = balls[j];
                const double dx = b.x - a.x, dy = b.y - a.y, wx = b.vx - a.vx, wy = b.vy - a.vy;
                const double bb = dx * wx + dy * wy;
                if (bb >= 0.0) continue;
                const double aa = wx * wx + wy * wy, rr = a.r + b.r;
                const double cc = dx * dx + dy * dy - rr * rr;
                const double d = bb * bb - aa * cc;
                if (d < 0.0) continue;
                const double t = std::max(0.0, (-bb - std::sqrt(d)) / aa);
                if (t < best) best = t, kind = 0, bi = i, bj = j;
            }
            const double tx = a.vx > 0.0 ? (lab::kBoxWidth - a.r - a.x) / a.vx : a.vx < 0.0 ? (a.r - a.x) / a.vx : 1e300;
            const double ty = a.vy > 0.0 ? (lab::kBoxHeight - a.r - a.y) / a.vy : a.vy < 0.0 ? (a.r - a.y) / a.vy : 1e300;
            if (std::max(tx, 0.0) < best) best = std::max(tx, 0.0), kind = 1, bi = i;
            if (std::max(ty, 0.0) < best) best = std::max(ty, 0.0), kind = 2, bi = i;
        }
        for (PlainBall& ball : balls) ball.x += ball.vx * best, ball.y += ball.vy * best;
        now += best;
        if (kind < 0) return events;
        ++events;
        if (kind == 1) {
            balls[bi].vx = -balls[bi].vx;
        } else if (kind == 2) {
            balls[bi].vy = -balls[bi].vy;
        } else {
            PlainBall &a = balls[bi], &b = balls[bj];
            const double dx = b.x - a.x, dy = b.y - a.y;
            const double s = 2.0 * ((b.vx - a.vx) * dx + (b.vy - a.vy) * dy) / ((dx * dx + dy * dy) * (a.m + b.m));
            a.vx += s * b.m * dx, a.vy += s * b.m * dy;
            b.vx -= s * a.m * dx, b.vy -= s * a.m * dy;
        }
    }
}

// Processor time, not wall time: the machine is shared, and the floor and
// the engine are measured one after the other.
double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

double labNsPerEvent = 0.0, plainNsPerEvent = 0.0;

void BM_LabEngineEventsElasticFiveBalls(benchmark::State& state) {
    int64_t events = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        const double start = CpuSeconds();
        lab::World world(FiveBalls(1.0));
        // Frames of a second: the per-frame bound never comes near at e = 1.
        for (double t = 1.0; t <= kSimulatedSeconds; t += 1.0) world.AdvanceTo(t);
        events += world.collisions();
        seconds += CpuSeconds() - start;
    }
    state.counters["events"] = benchmark::Counter(static_cast<double>(events), benchmark::Counter::kIsRate);
    labNsPerEvent = seconds * 1e9 / static_cast<double>(events);
}
BENCHMARK(BM_LabEngineEventsElasticFiveBalls)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PlainEventLoopElasticFiveBalls(benchmark::State& state) {
    std::vector<PlainBall> balls;
    for (const lab::BallSetup& b : FiveBalls(1.0).balls) balls.push_back({b.m, b.r, b.x, b.y, b.vx, b.vy});
    int64_t events = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        const double start = CpuSeconds();
        events += PlainEventLoop(balls, kSimulatedSeconds);
        seconds += CpuSeconds() - start;
    }
    state.counters["events"] = benchmark::Counter(static_cast<double>(events), benchmark::Counter::kIsRate);
    plainNsPerEvent = seconds * 1e9 / static_cast<double>(events);
}
BENCHMARK(BM_PlainEventLoopElasticFiveBalls)->Unit(benchmark::kMillisecond)->Iterations(1);

// The frame with the most events among the first `ticks`, timed alone: the
// least of many runs of it from a copy, which a busy machine cannot inflate.
double HeaviestFrameMicroseconds(const lab::Setup& setup, int64_t ticks, size_t& mostEvents) {
    lab::World world(setup), before = world;
    int64_t heaviest = 1;
    mostEvents = 0;
    std::vector<lab::Collision> log;
    for (int64_t tick = 1; tick <= ticks; ++tick) {
        const lab::World at = world;
        log.clear();
        world.AdvanceTo(lab::LabTickTime(tick), &log);
        if (log.size() > mostEvents) mostEvents = log.size(), heaviest = tick, before = at;
    }
    double least = 1e300;
    for (int i = 0; i < 200; ++i) {
        lab::World frame = before;
        const auto begin = std::chrono::steady_clock::now();
        frame.AdvanceTo(lab::LabTickTime(heaviest));
        benchmark::DoNotOptimize(frame);
        least = std::min(least, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
    }
    return least;
}

// One frame: the step to the next tick's time with its events.  The collapse
// cases start again every two seconds, so that the frames measured are those
// of the collapse itself, not of the balls at rest after it.  Beside the
// mean: the heaviest frame of those two seconds, and its events.
void FrameCost(benchmark::State& state, const lab::Setup& setup, int64_t restartTicks) {
    const lab::World start(setup);
    lab::World world = start;
    int64_t tick = 0;
    for (auto _ : state) {
        if (++tick > restartTicks) {
            state.PauseTiming();
            world = start;
            tick = 1;
            state.ResumeTiming();
        }
        world.AdvanceTo(lab::LabTickTime(tick));
    }
    size_t mostEvents = 0;
    state.counters["heaviest_frame_us"] = HeaviestFrameMicroseconds(setup, std::min<int64_t>(restartTicks, 600), mostEvents);
    state.counters["its_events"] = static_cast<double>(mostEvents);
}

void BM_LabFrameFiveBallsElastic(benchmark::State& state) { FrameCost(state, FiveBalls(1.0), 36000); }
BENCHMARK(BM_LabFrameFiveBallsElastic)->Unit(benchmark::kMicrosecond);
void BM_LabFrameThreePressedToAWallAtE005(benchmark::State& state) { FrameCost(state, ThreePressedToAWall(), 120); }
BENCHMARK(BM_LabFrameThreePressedToAWallAtE005)->Unit(benchmark::kMicrosecond);
void BM_LabFrameFiveIntoACornerAtE0(benchmark::State& state) { FrameCost(state, FiveIntoACorner(), 120); }
BENCHMARK(BM_LabFrameFiveIntoACornerAtE0)->Unit(benchmark::kMicrosecond);

// A step back anywhere in a ten-minute run: the ticks just before a
// checkpoint cost the most (the longest replay), so those are taken, all
// through the run.
void BM_LabStepBackTenMinuteRun(benchmark::State& state) {
    lab_control::LabRun run(FiveBalls(0.5));
    const int64_t ticks = 10 * 60 * lab::kLabTicksPerSecond;
    for (int64_t i = 0; i < ticks; ++i) run.StepForward();
    int64_t checkpoint = ticks / lab_control::kLabCheckpointInterval;
    for (auto _ : state) {
        run.GoToTick(checkpoint * lab_control::kLabCheckpointInterval);
        run.StepBack();
        benchmark::DoNotOptimize(run.world());
        if (--checkpoint < 1) checkpoint = ticks / lab_control::kLabCheckpointInterval;
    }
}
BENCHMARK(BM_LabStepBackTenMinuteRun)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (labNsPerEvent > 0.0 && plainNsPerEvent > 0.0) {
        std::printf("Lab engine per event: %.0f ns of processor time, plain event loop: %.0f ns; %.2fx its time (goal: at most 2x)\n",
                    labNsPerEvent, plainNsPerEvent, labNsPerEvent / plainNsPerEvent);
    }
    return 0;
}
