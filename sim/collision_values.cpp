/*
 * Turns one simulation state into both balls' measurements, before and after contact.
 * MeasureCollision hands raw velocities to Motion, which scales them and derives momentum and
 * energy, and Total sums the pair. The state is only read, so with hit at 1 Step must already have
 * filled in the post-collision fields.
 */
#include "sim/collision_values.h"

#include <cmath>
#include <numbers>

namespace sim {

namespace {

BallMotion Motion(double mass, double vx, double vy, double speed, double direction, int k) {
    BallMotion motion;
    motion.vx = vx / k;
    motion.vy = vy / k;
    motion.speed = speed / k;
    // With m = 1 and b = 0 ball 1 stops dead, and its direction stays empty instead of reading as
    // 0 degrees.
    if (speed != 0.0) motion.directionDegrees = Degrees(direction);
    motion.px = mass * motion.vx;
    motion.py = mass * motion.vy;
    motion.energy = 0.5 * mass * motion.speed * motion.speed;
    return motion;
}

MotionTotals Total(const std::array<BallMotion, 2>& balls) {
    return {balls[0].px + balls[1].px, balls[0].py + balls[1].py, balls[0].energy + balls[1].energy};
}

}  // namespace

double Degrees(double radians) { return radians * (180.0 / std::numbers::pi); }

CollisionValues MeasureCollision(const SimState& s) {
    CollisionValues values;
    values.mass1 = s.m;
    values.mass2 = 1.0;
    // Before the collision ball 1 moves along +x and ball 2 rests.
    values.before = {Motion(s.m, s.v1, 0.0, s.v1, 0.0, s.k), Motion(1.0, s.v2, 0.0, s.v2, 0.0, s.k)};
    values.totalBefore = Total(values.before);
    if (s.hit != 1) return values;

    const std::array<BallMotion, 2> after = {Motion(s.m, s.vx1, s.vy1, s.u1, s.fi1, s.k),
                                             Motion(1.0, s.vx2, s.vy2, s.u2, s.fi2, s.k)};
    values.after = after;
    values.totalAfter = Total(after);
    values.change = MotionTotals{values.totalAfter->px - values.totalBefore.px,
                                 values.totalAfter->py - values.totalBefore.py,
                                 values.totalAfter->energy - values.totalBefore.energy};
    // The balls leave on opposite sides of the x axis, so the magnitudes add up to the angle
    // between them: m = 1, b = 1 gives 60 + 30 = 90.
    if (after[0].directionDegrees && after[1].directionDegrees) {
        values.angleBetweenDegrees = std::fabs(*after[0].directionDegrees) + std::fabs(*after[1].directionDegrees);
    }
    return values;
}

}  // namespace sim
