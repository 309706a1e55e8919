// The decimal digits of an extended value, computed exactly from its binary
// significand and exponent in integer arithmetic, so that every processor
// produces the same texts (the C library's long double printing exists only
// where long double is the x87 format).
#pragma once

#include <string>

#include "sim/extended.h"

namespace numbers {

// value = 0.d1d2d3... * 10^(exponent + 1), with d1 != 0 unless the value is 0.
struct Decimal {
    bool negative = false;
    std::string digits;  // exactly the requested number of significant digits
    int exponent = 0;    // power of ten of the first digit
};

// A finite value to significantDigits (>= 1) digits, rounded to nearest on
// its exact value, halves to even (as printf's "%.*Le" and std::to_chars do).
Decimal ToDecimal(sim::Extended value, int significantDigits);

// What std::to_chars(..., chars_format::general, precision) writes for a
// finite value: like printf's "%.*Lg", with trailing zeros dropped.
std::string GeneralText(sim::Extended value, int precision);

}  // namespace numbers
