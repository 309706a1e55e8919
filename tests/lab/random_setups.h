// Seeded random laboratory setups, the same on every machine: integers from
// SplitMix64 turned into doubles by exact scaling and correctly rounded
// arithmetic only.
#pragma once

#include <cstdint>

#include "lab/setup.h"

namespace lab_testing {

class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}
    uint64_t Next();
    // Uniform in [low, high].
    double Uniform(double low, double high);
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }

private:
    uint64_t state_;
};

// Setup number `index` of the seeded set: one to five balls, any mass,
// radius and velocity in range, e often 0, near 0 or 1, mostly walls on,
// sometimes 1D, and now and then balls packed against a wall.
lab::Setup RandomSetup(uint64_t index);

}  // namespace lab_testing
