#include "numbers/number_text.h"
#include "numbers/non_finite_text.h"

#include <string>

#include "numbers/decimal_digits.h"

namespace numbers {

std::string FormatFixed2(sim::Extended value, std::string_view separator) {
    if (const char* text = NonFiniteText(value)) return text;
    // Take 18 significant digits, then round half up on those decimal digits
    // at the second decimal: the digit rule, not the binary value, decides
    // ties, so 0.125 shows as 0.13.
    Decimal dec = ToDecimal(value, 18);
    // Whole digits and the two decimals, as one number scaled by 100.
    const int keep = dec.exponent + 3;  // digits up to the second decimal
    std::string scaled;                 // decimal digits of round(|value| * 100)
    if (keep <= 0) {
        // Below 0.01: only a first digit of 5 or more at the third decimal
        // (keep == 0) rounds up to 0.01.
        scaled.assign(1, keep == 0 && dec.digits[0] >= '5' ? '1' : '0');
    } else {
        std::string head = keep <= static_cast<int>(dec.digits.size())
                               ? dec.digits.substr(0, static_cast<size_t>(keep))
                               : dec.digits + std::string(static_cast<size_t>(keep) - dec.digits.size(), '0');
        const bool roundUp = keep < static_cast<int>(dec.digits.size()) && dec.digits[static_cast<size_t>(keep)] >= '5';
        if (roundUp) {
            int pos = static_cast<int>(head.size()) - 1;
            while (pos >= 0 && head[static_cast<size_t>(pos)] == '9') head[static_cast<size_t>(pos--)] = '0';
            if (pos < 0) {
                head.insert(head.begin(), '1');
            } else {
                ++head[static_cast<size_t>(pos)];
            }
        }
        scaled = head;
    }
    if (scaled.size() < 3) scaled = std::string(3 - scaled.size(), '0') + scaled;
    const bool zero = scaled.find_first_not_of('0') == std::string::npos;

    std::string out;
    if (dec.negative && !zero) out += '-';
    out.append(scaled, 0, scaled.size() - 2);
    out += separator;
    out.append(scaled, scaled.size() - 2, 2);
    return out;
}

std::string FormatGeneral(sim::Extended value, std::string_view separator) {
    if (const char* text = NonFiniteText(value)) return text;
    std::string out = GeneralText(value, 15);
    if (const size_t dot = out.find('.'); dot != std::string::npos) out.replace(dot, 1, separator);
    return out;
}

std::string DecimalSeparatorFrom(const char* localeDecimalPoint) {
    if (localeDecimalPoint == nullptr || localeDecimalPoint[0] == '\0') return ".";
    const auto lead = static_cast<unsigned char>(localeDecimalPoint[0]);
    size_t length = 1;
    if (lead >= 0xF8 || (lead >= 0x80 && lead < 0xC0)) {
        return ".";  // not the first byte of a UTF-8 character
    }
    if (lead >= 0xF0) {
        length = 4;
    } else if (lead >= 0xE0) {
        length = 3;
    } else if (lead >= 0xC0) {
        length = 2;
    }
    for (size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(localeDecimalPoint[i]) & 0xC0) != 0x80) return ".";
    }
    return {localeDecimalPoint, length};
}

}  // namespace numbers
