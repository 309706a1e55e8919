// Small helpers shared by the lab's tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "lab/setup.h"
#include "lab/ticks.h"
#include "lab/world.h"

namespace lab_testing {

inline lab::Setup MakeSetup(double e, bool walls, int dimensions, std::vector<lab::BallSetup> balls) {
    lab::Setup setup;
    setup.e = e;
    setup.walls = walls;
    setup.dimensions = dimensions;
    setup.balls = std::move(balls);
    return setup;
}

inline uint64_t Bits(double value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Runs the world on by `ticks` frames, appending every collision to `log`.
inline void RunTicks(lab::World& world, int64_t ticks, std::vector<lab::Collision>* log = nullptr) {
    const int64_t first = static_cast<int64_t>(world.time() * lab::kLabTicksPerSecond + 0.5);
    for (int64_t tick = first + 1; tick <= first + ticks; ++tick) world.AdvanceTo(lab::LabTickTime(tick), log);
}

}  // namespace lab_testing
