// What the collision measures, for the measurements view: each ball's
// velocity, direction, momentum and kinetic energy before and after the
// collision, their totals and the change in them.
//
// Units are the readouts': a speed as the picture's readout shows it (pixels
// per time unit over k), the masses m1 = m and m2 = 1, so a momentum is
// mass x shown speed and an energy half mass x shown speed squared.
// Directions are degrees counter-clockwise from ball 1's initial direction.
//
// Everything is read from the state the core computed (its speeds and its
// correctly rounded directions) with double arithmetic only, so the values
// are the same on every processor.
#pragma once

#include <array>
#include <optional>

#include "sim/simulation.h"

namespace sim {

struct BallMotion {
    double speed = 0.0;
    double vx = 0.0, vy = 0.0;
    // None for a ball at rest: a speed of zero has no direction.
    std::optional<double> directionDegrees;
    double px = 0.0, py = 0.0;
    double energy = 0.0;
    bool operator==(const BallMotion&) const = default;
};

struct MotionTotals {
    double px = 0.0, py = 0.0;
    double energy = 0.0;
    bool operator==(const MotionTotals&) const = default;
};

struct CollisionValues {
    double mass1 = 0.0;
    double mass2 = 1.0;
    std::array<BallMotion, 2> before;
    MotionTotals totalBefore;
    // Known once the balls have touched.
    std::optional<std::array<BallMotion, 2>> after;
    std::optional<MotionTotals> totalAfter;
    // After minus before.
    std::optional<MotionTotals> change;
    // |theta1| + |theta2|, when both balls move after the collision.
    std::optional<double> angleBetweenDegrees;
    // Every field, so that none added later can be left out of a comparison.
    bool operator==(const CollisionValues&) const = default;
};

CollisionValues MeasureCollision(const SimState& state);

// Radians (as the core keeps directions) to degrees.
double Degrees(double radians);

}  // namespace sim
