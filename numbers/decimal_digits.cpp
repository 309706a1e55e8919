/*
 * Turns a binary floating value into decimal text with integers alone. ExactDigits expands
 * significand and exponent into the full decimal expansion through BigInteger, and RoundToDigits
 * rounds that expansion once, so no earlier rounding can disturb a tie. GeneralText then lays the
 * digits out in fixed or scientific notation. Callers must deal with NaN and the infinities first.
 */
#include "numbers/decimal_digits.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace numbers {

namespace {

// A non-negative integer of any size, in base 2^32, least significant first.
class BigInteger {
public:
    explicit BigInteger(uint64_t value) {
        limbs_.push_back(static_cast<uint32_t>(value));
        limbs_.push_back(static_cast<uint32_t>(value >> 32));
        Trim();
    }

    void MultiplyBy(uint32_t factor) {
        uint64_t carry = 0;
        for (uint32_t& limb : limbs_) {
            // Cannot overflow: (2^32 - 1) * (2^32 - 1) plus a carry below 2^32 stays under 2^64.
            const uint64_t product = uint64_t{limb} * factor + carry;
            limb = static_cast<uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) limbs_.push_back(static_cast<uint32_t>(carry));
    }

    void MultiplyByPowerOfTwo(int power) {
        // 2^31 is the largest power of two a uint32_t factor can hold; the 0 to 30 left over go
        // into the last multiplication.
        for (; power >= 31; power -= 31) MultiplyBy(uint32_t{1} << 31);
        MultiplyBy(uint32_t{1} << power);
    }

    void MultiplyByPowerOfFive(int power) {
        constexpr uint32_t kFivePow13 = 1220703125;  // the largest power of 5 below 2^32
        for (; power >= 13; power -= 13) MultiplyBy(kFivePow13);
        uint32_t rest = 1;
        // At most 5^12 = 244140625, which fits 32 bits.
        for (; power > 0; --power) rest *= 5;
        MultiplyBy(rest);
    }

    std::string ToDecimalString() const {
        // Nine digits at a time, from the least significant end.
        std::vector<uint32_t> number = limbs_;
        std::string reversed;
        while (!number.empty()) {
            uint64_t remainder = 0;
            for (size_t i = number.size(); i-- > 0;) {
                // The remainder is below 10^9, so the quotient of this long-division step fits one
                // limb.
                const uint64_t current = (remainder << 32) | number[i];
                number[i] = static_cast<uint32_t>(current / 1000000000);
                remainder = current % 1000000000;
            }
            while (!number.empty() && number.back() == 0) number.pop_back();
            // All nine digits are written, zeros too, because inner groups need their leading
            // zeros. 1000000005 gives "500000000" and then "100000000"; the surplus zeros at the
            // top end are dropped after the loop.
            for (int i = 0; i < 9; ++i, remainder /= 10) reversed += static_cast<char>('0' + remainder % 10);
        }
        while (reversed.size() > 1 && reversed.back() == '0') reversed.pop_back();
        return {reversed.rbegin(), reversed.rend()};
    }

private:
    void Trim() {
        while (limbs_.size() > 1 && limbs_.back() == 0) limbs_.pop_back();
    }
    std::vector<uint32_t> limbs_;
};

// All the digits of significand * 2^exponent, exactly, and the power of ten
// of the first one.
Decimal ExactDigits(uint64_t significand, int exponent) {
    BigInteger number(significand);
    Decimal out;
    if (exponent >= 0) {
        number.MultiplyByPowerOfTwo(exponent);
        out.digits = number.ToDecimalString();
        out.exponent = static_cast<int>(out.digits.size()) - 1;
    } else {
        // significand / 2^n = significand * 5^n / 10^n
        number.MultiplyByPowerOfFive(-exponent);
        out.digits = number.ToDecimalString();
        // For 3 * 2^-2 the number is 3 * 25 = 75, and the exponent is 2 - 1 - 2 = -1, that is 7.5
        // * 10^-1.
        out.exponent = static_cast<int>(out.digits.size()) - 1 + exponent;
    }
    return out;
}

// Keeps `count` digits, rounding to nearest with halves to even.
void RoundToDigits(Decimal& dec, int count) {
    const auto keep = static_cast<size_t>(count);
    if (dec.digits.size() <= keep) {
        dec.digits.append(keep - dec.digits.size(), '0');
        return;
    }
    const char next = dec.digits[keep];
    const bool restNonZero = dec.digits.find_first_not_of('0', keep + 1) != std::string::npos;
    const bool lastOdd = ((dec.digits[keep - 1] - '0') & 1) != 0;
    // To two digits, 125 stays 12 (an exact half after an even 2), 375 becomes 38 (after an odd
    // 7), and 1251 becomes 13 because more follows the 5.
    const bool up = next > '5' || (next == '5' && (restNonZero || lastOdd));
    dec.digits.resize(keep);
    if (!up) return;
    size_t pos = keep;
    while (pos > 0 && dec.digits[pos - 1] == '9') dec.digits[--pos] = '0';
    if (pos == 0) {
        dec.digits.insert(dec.digits.begin(), '1');  // 99.9 -> 100: one digit more, one place higher
        dec.digits.pop_back();
        ++dec.exponent;
    } else {
        ++dec.digits[pos - 1];
    }
}

}  // namespace

Decimal ToDecimal(sim::Extended value, int significantDigits) {
    const sim::SoftExtended x = sim::ToSoftExtended(value);
    Decimal out;
    if (x.IsZero()) {
        out.digits.assign(static_cast<size_t>(significantDigits), '0');
    } else {
        out = ExactDigits(x.Significand(), x.Exponent());
        RoundToDigits(out, significantDigits);
    }
    // Set after both branches, so a negative zero keeps its sign and GeneralText writes "-0".
    out.negative = x.IsNegative();
    return out;
}

std::string GeneralText(sim::Extended value, int precision) {
    const Decimal dec = ToDecimal(value, precision);
    std::string out = dec.negative ? "-" : "";
    const auto trimmed = [](std::string digits) {
        // For all zeros the search gives npos, and npos + 1 wraps to 0, so the whole text is
        // erased and no point is written.
        digits.erase(digits.find_last_not_of('0') + 1);
        return digits;
    };
    // The exponent is the one after rounding: 999.9 at precision 3 has become 100 with exponent 3,
    // so it is written as 1e+03.
    if (dec.exponent < precision && dec.exponent >= -4) {
        // Fixed: the digits with the point after the first exponent+1 of them.
        std::string digits = dec.digits;
        // 0.05 at precision 2 has digits "50" and exponent -2: padded to "0050", it splits into
        // "0" and "050" and reads 0.05.
        if (dec.exponent < 0) digits.insert(0, static_cast<size_t>(-dec.exponent), '0');
        const size_t whole = dec.exponent < 0 ? 1 : static_cast<size_t>(dec.exponent) + 1;
        const std::string fraction = trimmed(digits.substr(whole));
        out += digits.substr(0, whole);
        if (!fraction.empty()) out += "." + fraction;
        return out;
    }
    // Scientific: d.ddd, then e, a sign and at least two digits.
    out += dec.digits[0];
    const std::string fraction = trimmed(dec.digits.substr(1));
    if (!fraction.empty()) out += "." + fraction;
    out += dec.exponent < 0 ? "e-" : "e+";
    const std::string power = std::to_string(std::abs(dec.exponent));
    if (power.size() < 2) out += '0';
    return out + power;
}

}  // namespace numbers
