#include "numbers/measurement_text.h"

#include <cmath>
#include <cstdio>

namespace numbers {

std::string FormatFixed(double value, int decimals, std::string_view separator) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    // printf's %f prints the double's exact decimal expansion rounded at the
    // last digit, in glibc and in the page's libc alike.
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.*f", decimals, value);
    std::string text(digits);
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    const size_t point = text.find('.');
    if (point != std::string::npos) text.replace(point, 1, separator);
    return text;
}

std::string FormatFixedOrDash(const std::optional<double>& value, int decimals, std::string_view separator) {
    return value ? FormatFixed(*value, decimals, separator) : std::string(kNoValue);
}

}  // namespace numbers
