// The lab's frames: ticks 1/60 s of simulated time apart, tick n at exactly
// n / 60 s however it is reached.
#pragma once

#include <cstdint>

namespace lab {

inline constexpr int kLabTicksPerSecond = 60;

// Computed in the engine's library, with its flags, on every path.
double LabTickTime(int64_t tick);

}  // namespace lab
