// sin, cos and atan2 to the extended format, correctly rounded, on every
// processor.  The x87's own instructions for them are not correctly rounded
// and differ between processor makers, so they cannot define a result that
// must be the same everywhere.  Each is evaluated in IEEE quad precision
// (113 bits, within a unit or two of its last place) and rounded once to 64
// bits, which gives the correctly rounded value unless the exact one lies
// within about 2^-110 of a point half-way between two 64-bit neighbours.
#pragma once

#include "sim/soft_extended.h"

namespace sim {

SoftExtended Sin(SoftExtended x);
SoftExtended Cos(SoftExtended x);
SoftExtended Atan2(SoftExtended y, SoftExtended x);

#if defined(__x86_64__)
// The same functions for the x87's native format.
long double Sin(long double x);
long double Cos(long double x);
long double Atan2(long double y, long double x);
#endif

}  // namespace sim
