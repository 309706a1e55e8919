/*
 * Folds a state into a running hash field by field, where the order and width of each call shape
 * the result.
 */
#include "sim/fingerprint.h"

namespace sim {

void AddState(Fnv1a64& hash, const SimState& s) {
    // Doubles go in as bits, so 0.0 and -0.0 hash differently although SimState's == calls them
    // equal.
    hash.Double(s.dt);
    hash.Double(s.b);
    hash.I32(s.px1);
    hash.I32(s.px2);
    hash.I32(s.r);
    hash.Double(s.x1);
    hash.Double(s.x2);
    hash.Double(s.v1);
    hash.Double(s.v2);
    hash.Double(s.y1);
    hash.Double(s.y2);
    hash.Double(s.d);
    hash.I32(s.py1);
    hash.I32(s.py2);
    hash.Double(s.m);
    hash.I32(s.k);
    hash.I32(s.h);
    hash.I32(s.hit);
    hash.Byte(s.out1);
    hash.Byte(s.out2);
    hash.Double(s.vx1);
    hash.Double(s.vy1);
    hash.Double(s.vx2);
    hash.Double(s.vy2);
    hash.Double(s.u1);
    hash.Double(s.u2);
    hash.Double(s.fi1);
    hash.Double(s.fi2);
}

}  // namespace sim
