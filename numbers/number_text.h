// The number texts the program shows.  Both formats take any value: NaN and
// the infinities read "NAN", "INF" and "-INF" (see non_finite_text.h).
#pragma once

#include <string>
#include <string_view>

#include "sim/extended.h"

namespace numbers {

// Fixed notation with exactly two decimals and at least one digit before the
// separator.  The digits come from the value's 18 significant decimal digits,
// rounded half up at the second decimal (0.125 -> "0.13").
std::string FormatFixed2(sim::Extended value, std::string_view separator);

// 15 significant digits, trailing zeros dropped, whole numbers without a
// separator (0, 0.01, 1, 1.99, 0.2).
std::string FormatGeneral(sim::Extended value, std::string_view separator);

// The first whole (UTF-8) character of a locale's decimal setting, or "."
// when there is none to read.
std::string DecimalSeparatorFrom(const char* localeDecimalPoint);

}  // namespace numbers
