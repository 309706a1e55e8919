#include "sim/simulation.h"

#include <algorithm>

namespace sim {

namespace {
using ld = Extended;

// The literals 0.2L and 0.01L: the extended values nearest 1/5 and 1/100.
const ld kFifth = ld(1) / 5;
const ld kHundredth = ld(1) / 100;

// A slider never reports a position outside its range, and the core keeps
// to the same rule: an impact position past 199 would give b >= 2 and NaN
// from the square roots, a wild speed position an overflowing product.
int SpeedPosition(int position) { return std::clamp(position, kSpeedMin, kSpeedMax); }
int MassPosition(int position) { return std::clamp(position, kMassMin, kMassMax); }
int ImpactPosition(int position) { return std::clamp(position, kImpactMin, kImpactMax); }
}  // namespace

int Round(Extended value) { return static_cast<int>(Lrint(value)); }

double MassRatioFromPosition(int position) {
    position = MassPosition(position);
    if (position >= 6) {
        return position - 4;
    }
    // Formed in extended precision; the stored double is the one nearest p/5.
    return static_cast<double>(static_cast<ld>(position) * kFifth);
}

double ImpactFromPosition(int position) {
    position = ImpactPosition(position);
    // Formed in extended precision; the stored double is the one nearest p/100
    // (a double product would be one ulp off at 24 positions).
    return static_cast<double>(static_cast<ld>(position) * kHundredth);
}

double SpeedFromPosition(int position) {
    position = SpeedPosition(position);
    constexpr int k = 10;
    return position * k;  // integer product, then converted
}

void Restart(SimState& s, int speedPosition, int massPosition, int impactPosition) {
    speedPosition = SpeedPosition(speedPosition);  // mass and impact: by their mappings
    s.k = 10;
    s.r = 10;
    s.dt = 0.0;
    s.m = MassRatioFromPosition(massPosition);
    s.b = ImpactFromPosition(impactPosition);
    s.hit = 0;
    s.x1 = kStartX;
    s.x2 = kTargetX;
    s.y1 = kLineY;
    s.y2 = kLineY;
    s.fi1 = 0.0;
    s.fi2 = 0.0;
    s.v1 = speedPosition * s.k;
    s.v2 = 0.0;
    s.vx1 = 0.0;
    s.vy1 = 0.0;
    s.vx2 = 0.0;
    s.vy2 = 0.0;
    s.out1 = 0;
    s.out2 = 0;
}

bool Step(SimState& s) {
    const ld b = s.b;
    const ld dt = s.dt;

    // Ball 1 is drawn h above its line and ball 2 h below, so the centres sit
    // about b*r apart vertically.  5*b is exact in extended precision; only the
    // final rounding (halves to even) loses anything.
    s.h = Round(0.5 * b * s.r);

    // Touching centres are 2r apart: the horizontal part is sqrt((2r)^2 - (br)^2).
    s.d = static_cast<double>(Sqrt(4.0 - b * b) * s.r);

    // Measured from ball 2's resting place, never cleared once set.
    if (!(static_cast<ld>(kTargetX) - s.x1 >= static_cast<ld>(s.d))) {
        s.hit = 1;
    }

    if (s.hit == 0) {
        s.x1 = static_cast<double>(s.v1 * dt + s.x1);
        s.px1 = Round(s.x1);
        s.x2 = kTargetX;
        s.px2 = Round(s.x2);
        s.y1 = kLineY;
        s.y2 = kLineY;
        s.py1 = kLineY;
        s.py2 = kLineY;
        s.vx1 = s.v1;
        s.vy1 = 0.0;
        return false;
    }

    // Elastic collision of smooth equal spheres, target at rest.  In the
    // centre-of-mass frame ball 1 moves at w = v1/(m+1) and the centre of mass
    // at m*w.  For an impact parameter b (in radii) the line of centres at
    // contact makes sin(alpha) = b/2 with the motion; the CM deflection angle
    // theta = pi - 2*alpha gives cos(theta) = b^2/2 - 1 and
    // sin(theta) = b*sqrt(1 - b^2/4).  Ball 1 leaves at w(cos, sin) + (m*w, 0);
    // ball 2, m times slower in the CM frame, leaves opposite: -m*w(cos, sin) + (m*w, 0).
    const ld m = s.m;
    const double w = static_cast<double>(s.v1 / (m + 1.0));
    const double wc = static_cast<double>((b * b * 0.5 - 1.0) * w);
    const double ws = static_cast<double>(Sqrt(1.0 - 0.25 * b * b) * (static_cast<ld>(w) * b));
    s.vx1 = static_cast<double>(wc + m * w);
    s.vy1 = ws;
    s.u1 = static_cast<double>(Sqrt(static_cast<ld>(s.vx1) * s.vx1 + static_cast<ld>(s.vy1) * s.vy1));
    s.vx2 = static_cast<double>((-m) * wc + m * w);
    s.vy2 = static_cast<double>((-m) * ws);
    s.u2 = static_cast<double>(Sqrt(static_cast<ld>(s.vx2) * s.vx2 + static_cast<ld>(s.vy2) * s.vy2));
    s.fi1 = static_cast<double>(Atan2(static_cast<ld>(s.vy1), static_cast<ld>(s.vx1)));
    s.fi2 = static_cast<double>(Atan2(static_cast<ld>(s.vy2), static_cast<ld>(s.vx2)));

    // The edge tests use the drawn positions as they stand before this move,
    // so a ball makes one last move from just inside an edge.  Ball 1 can
    // only leave right, up or left (vy1 >= 0); ball 2 only right or down.
    if (s.px1 + s.r < kFieldRight && s.py1 - s.r - s.h > kFieldTop && s.px1 - s.r > kFieldLeft) {
        s.x1 = static_cast<double>(dt * s.vx1 + s.x1);
        s.px1 = Round(s.x1);
        s.y1 = static_cast<double>(s.y1 - dt * s.vy1);
        s.py1 = Round(s.y1);
    } else {
        s.out1 = 1;
    }

    if (s.px2 + s.r >= kFieldRight || s.py2 + s.r + s.h >= kFieldBottom) {
        s.out2 = 1;
    } else {
        s.x2 = static_cast<double>(dt * s.vx2 + s.x2);
        s.px2 = Round(s.x2);
        s.y2 = static_cast<double>(s.y2 - dt * s.vy2);
        s.py2 = Round(s.y2);
    }

    return s.out1 == 1 && s.out2 == 1;
}

}  // namespace sim
