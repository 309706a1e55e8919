// The number type of the physics and the drawing: every right-hand side is
// evaluated in it and only then stored into a double.
//
// The program has always computed in the x87's 80-bit extended format (a
// 64-bit significand, every operation rounded to nearest, halves to even),
// and what it shows depends on that: with plain doubles, 656 of the 16,200
// slider settings draw differently, and with the 128-bit quad that ARM and
// WebAssembly call long double, 28 still do (a sum that is exactly 512.5 in
// extended precision is a hair above it in quad, and the pixel rounds the
// other way).  So the type is chosen here, once, at compile time:
//  - x86-64 with the x87 format: the native long double, at no cost;
//  - anywhere else (or with KOLIDAR_SOFT_EXTENDED, to measure and test it on
//    x86): SoftExtended, which rounds exactly as the x87 does.
// sin, cos and atan2 are correctly rounded on every processor, x86 included
// (see quad_math.h), never the x87's own instructions.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "sim/quad_math.h"
#include "sim/soft_extended.h"

#if defined(__FAST_MATH__)
#error \
    "The physics must round every operation exactly as written; -ffast-math reorders and fuses operations and changes the drawn pictures. Build without it."
#endif

namespace sim {

#if defined(__x86_64__) && !defined(KOLIDAR_SOFT_EXTENDED)
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double is not the x87's 80-bit format here (-mlong-double-64 or -mlong-double-128?); the "
              "physics needs its 64-bit significand, or define KOLIDAR_SOFT_EXTENDED to use the software type");
using Extended = long double;
inline Extended Sqrt(Extended x) { return std::sqrt(x); }
inline int64_t Lrint(Extended x) { return std::llrint(x); }
// The same value in the software type (exact), for code that reads the bits
// of a value the same way on every processor, such as the decimal digits.
inline SoftExtended ToSoftExtended(Extended x) { return {x}; }
#else
using Extended = SoftExtended;
inline SoftExtended ToSoftExtended(Extended x) { return x; }
#endif

}  // namespace sim
