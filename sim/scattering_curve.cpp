#include "sim/scattering_curve.h"

#include <cmath>

#include "sim/collision_values.h"
#include "sim/simulation.h"

namespace sim {

std::vector<ScatteringPoint> ScatteringCurve(int speedPosition, int massPosition) {
    std::vector<ScatteringPoint> curve;
    curve.reserve(kImpactMax - kImpactMin + 1);
    for (int position = kImpactMin; position <= kImpactMax; ++position) {
        SimState state;
        Restart(state, speedPosition, massPosition, position);
        // Once the balls touch, a step computes the velocities after the
        // collision from v1, m and b alone; with dt 0 it moves nothing.  So
        // these are, bit for bit, the directions a run at this b gets.
        state.hit = 1;
        Step(state);
        const CollisionValues values = MeasureCollision(state);
        ScatteringPoint point{position, state.b, {}, {}};
        if (const auto& theta = (*values.after)[0].directionDegrees) point.theta1 = std::fabs(*theta);
        if (const auto& theta = (*values.after)[1].directionDegrees) point.theta2 = std::fabs(*theta);
        curve.push_back(point);
    }
    return curve;
}

}  // namespace sim
