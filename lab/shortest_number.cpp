#include "lab/shortest_number.h"

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// uselocale and newlocale are POSIX's, which <clocale> does not promise.
#include <locale.h>  // NOLINT(modernize-deprecated-headers)

namespace lab {

namespace {

// Switches this thread to the "C" locale for as long as it lives: the
// desktop program runs in the user's, whose decimal point may be a comma.
class CLocale {
public:
    CLocale() : previous_(uselocale(Locale())) {}
    ~CLocale() { uselocale(previous_); }
    CLocale(const CLocale&) = delete;
    CLocale& operator=(const CLocale&) = delete;

private:
    static locale_t Locale() {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
        return c;
    }
    locale_t previous_;
};

// The bits as integers (std::bit_cast is missing from Emscripten's library).
bool SameBits(double a, double b) {
    std::uint64_t aBits = 0;
    std::uint64_t bBits = 0;
    std::memcpy(&aBits, &a, sizeof aBits);
    std::memcpy(&bBits, &b, sizeof bBits);
    return aBits == bBits;
}

}  // namespace

std::string ShortestText(double value) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity";
    const CLocale c;
    // The fewest significant digits that read back as the same double.
    char scientific[40];
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, value);
        if (SameBits(std::strtod(scientific, nullptr), value)) break;
    }
    // "-d.ddde±x" into its sign, digits and exponent.
    const char* p = scientific;
    std::string sign = *p == '-' ? (++p, "-") : "";
    std::string digits;
    for (; *p != 'e'; ++p) {
        if (*p != '.') digits += *p;
    }
    const int exponent = std::atoi(p + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int count = static_cast<int>(digits.size());
    // Positional where that reads naturally, as JavaScript writes numbers.
    if (exponent >= 21 || exponent < -6) {
        std::string text = sign + digits.substr(0, 1);
        if (count > 1) text += "." + digits.substr(1);
        return text + "e" + (exponent < 0 ? "-" : "+") + std::to_string(std::abs(exponent));
    }
    // The digits before the point: none, all of them and zeros, or some.
    const int whole = exponent + 1;
    if (whole <= 0) return sign + "0." + std::string(static_cast<size_t>(-whole), '0') + digits;
    if (whole >= count) {
        const int zeros = whole - count;
        return sign + digits + std::string(static_cast<size_t>(zeros), '0');
    }
    return sign + digits.substr(0, static_cast<size_t>(whole)) + "." + digits.substr(static_cast<size_t>(whole));
}

double ReadNumberText(std::string_view text) {
    const CLocale c;
    const std::string copy(text);  // strtod needs the terminating zero
    return std::strtod(copy.c_str(), nullptr);
}

}  // namespace lab
