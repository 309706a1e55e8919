// The measurements view's number texts: fixed decimals with the readouts'
// decimal separator.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace numbers {

// `decimals` digits after the separator, rounded to nearest from the
// double's exact value.  A value that shows as zero shows without a sign:
// a change of -1e-15 in a conserved total reads "0,00", never "-0,00".
// NaN and the infinities read "NAN", "INF" and "-INF", as the readouts do.
std::string FormatFixed(double value, int decimals, std::string_view separator);

// The text of a value that may be missing, such as the direction of a ball
// at rest: "—" when there is none.
std::string FormatFixedOrDash(const std::optional<double>& value, int decimals, std::string_view separator);

inline constexpr std::string_view kNoValue = "—";

}  // namespace numbers
