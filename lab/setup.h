// A laboratory setup as the user writes it down: the box's walls, the
// restitution, one or two dimensions, and one to five balls.  The setup file
// (lab/setup_file.h) reads and writes exactly this; the world
// (lab/world.h) starts from it.
#pragma once

#include <vector>

namespace lab {

// The box, in metres, with its origin at the bottom-left corner and y upwards.
inline constexpr double kBoxWidth = 4.0;
inline constexpr double kBoxHeight = 2.0;

inline constexpr int kMinBalls = 1;
inline constexpr int kMaxBalls = 5;
inline constexpr double kMinMass = 0.1, kMaxMass = 10.0;
inline constexpr double kMinRadius = 0.05, kMaxRadius = 0.3, kDefaultRadius = 0.15;
inline constexpr double kMaxSpeedComponent = 10.0;

struct BallSetup {
    double m = 1.0;
    double r = kDefaultRadius;
    double x = 0.0, y = 0.0;
    double vx = 0.0, vy = 0.0;

    bool operator==(const BallSetup&) const = default;
};

struct Setup {
    double e = 1.0;      // restitution, 0..1, for ball-ball and wall contacts alike
    bool walls = true;   // off: the balls fly on past the edges
    int dimensions = 2;  // 1: every ball on one horizontal line, vy = 0
    std::vector<BallSetup> balls;

    bool operator==(const Setup&) const = default;
};

}  // namespace lab
