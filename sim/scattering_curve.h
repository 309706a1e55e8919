// The scattering angles against the impact parameter: |theta1| and |theta2|
// after the collision at every position of the impact slider, for one speed
// and mass ratio, as the core computes them in a run.
#pragma once

#include <optional>
#include <vector>

namespace sim {

struct ScatteringPoint {
    int impactPosition = 0;
    double b = 0.0;
    // Degrees; none where the ball is left at rest (a head-on hit of equal masses).
    std::optional<double> theta1, theta2;
};

// A run made, as a dot on both curves: the directions' magnitudes in
// degrees, none for a ball left at rest.
struct ScatteringDot {
    int impactPosition = 0;
    std::optional<double> theta1, theta2;
};

// One point per impact position, kImpactMin..kImpactMax in order.
std::vector<ScatteringPoint> ScatteringCurve(int speedPosition, int massPosition);

}  // namespace sim
