// Reading and writing the x87's extended values bit for bit, for the tests
// that compare the software type with the native one (x86-64 only).
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

#include "sim/soft_extended.h"

namespace simtest {

// The 80 bits of the value: the 64-bit significand and the sign and exponent.
inline std::pair<uint64_t, uint16_t> Bits(long double x) {
    uint64_t significand = 0;
    uint16_t signAndExponent = 0;
    std::memcpy(&significand, &x, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&x) + sizeof significand, sizeof signAndExponent);
    if (std::isnan(x)) return {0, 0xFFFF};  // every NaN alike: the payload is not part of the contract
    return {significand, signAndExponent};
}

// Exact: the value is representable, so ldexp does not round.
inline long double ToNative(sim::SoftExtended x) {
    if (x.IsNaN()) return std::numeric_limits<long double>::quiet_NaN();
    long double magnitude = 0;
    if (x.IsInfinite()) {
        magnitude = std::numeric_limits<long double>::infinity();
    } else if (!x.IsZero()) {
        magnitude = std::ldexp(static_cast<long double>(x.Significand()), x.Exponent());
    }
    return x.IsNegative() ? -magnitude : magnitude;
}

// Hexadecimal, so that the failure shows every bit.
inline std::string Describe(long double x) {
    char text[64];
    std::snprintf(text, sizeof text, "%La", x);
    return text;
}

}  // namespace simtest
