// Cost of the collision step, per phase, and of a whole default run.
#include <benchmark/benchmark.h>

#include "sim/simulation.h"

namespace {

sim::SimState Started(int speed, int mass, int impact) {
    sim::SimState s;
    sim::Restart(s, speed, mass, impact);
    sim::Step(s);
    s.dt = sim::kRunningDt;
    return s;
}

// Approach: ball 1 far from the target, and with dt = 0 it stays there.
void BM_StepApproach(benchmark::State& state) {
    sim::SimState s = Started(6, 5, 100);
    s.dt = 0.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sim::Step(s));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StepApproach);

// Scattering: both balls moving after the collision, reset whenever they stop.
void BM_StepScattering(benchmark::State& state) {
    sim::SimState start = Started(6, 5, 100);
    while (!start.hit) sim::Step(start);
    sim::SimState s = start;
    for (auto _ : state) {
        if (sim::Step(s)) s = start;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StepScattering);

void BM_WholeDefaultRun(benchmark::State& state) {
    for (auto _ : state) {
        sim::SimState s = Started(6, 5, 100);
        int steps = 0;
        while (!sim::Step(s)) ++steps;
        benchmark::DoNotOptimize(steps);
    }
}
BENCHMARK(BM_WholeDefaultRun)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
