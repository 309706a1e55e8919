// The decimal digits computed from the significand and exponent must be the
// ones the C++ library prints for the x87's long double (x86-64 only): on
// every readout and slider label the program shows, and on a sample that
// reaches ties, carries and extreme exponents.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "numbers/decimal_digits.h"
#include "sim/simulation.h"

namespace {

// The library's digits: to_chars in scientific notation.
numbers::Decimal LibraryDecimal(long double value, int significantDigits) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, significantDigits - 1);
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    numbers::Decimal out;
    size_t i = 0;
    if (text[i] == '-') {
        out.negative = true;
        ++i;
    }
    const size_t e = text.find('e');
    for (; i < e; ++i) {
        if (text[i] != '.') out.digits += text[i];
    }
    out.exponent = std::stoi(std::string(text.substr(e + 1)));
    return out;
}

std::string LibraryGeneral(long double value, int precision) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
    return {buffer, result.ptr};
}

// "" when the digits agree, else both.
std::string CompareDecimal(long double value, int digits) {
    const numbers::Decimal want = LibraryDecimal(value, digits);
    const numbers::Decimal got = numbers::ToDecimal(value, digits);
    if (want.negative == got.negative && want.digits == got.digits && want.exponent == got.exponent) return "";
    return LibraryGeneral(value, 21) + " to " + std::to_string(digits) + " digits: want " + want.digits + "e" +
           std::to_string(want.exponent) + ", got " + got.digits + "e" + std::to_string(got.exponent);
}

std::string CompareGeneral(long double value, int precision) {
    const std::string want = LibraryGeneral(value, precision);
    const std::string got = numbers::GeneralText(value, precision);
    return want == got ? "" : LibraryGeneral(value, 21) + ": want " + want + ", got " + got;
}

// Counts what differs; the first few fail with their description.
class Mismatches {
public:
    void Add(const std::string& difference) {
        if (difference.empty()) return;
        if (++count_ <= 5) ADD_FAILURE() << difference;
    }
    int count() const { return count_; }

private:
    int count_ = 0;
};

TEST(DecimalDigits, EveryReadoutAfterACollision) {
    Mismatches mismatches;
    int readouts = 0;
    for (int speed = sim::kSpeedMin; speed <= sim::kSpeedMax; ++speed) {
        for (int mass = sim::kMassMin; mass <= sim::kMassMax; ++mass) {
            for (int impact = sim::kImpactMin; impact <= sim::kImpactMax; ++impact) {
                sim::SimState s;
                sim::Restart(s, speed, mass, impact);
                s.dt = sim::kRunningDt;
                while (s.hit == 0) sim::Step(s);
                // What the frame formats: the speed over k, in extended precision.
                for (const double speedAfter : {s.u1, s.u2}) {
                    mismatches.Add(CompareDecimal(static_cast<long double>(speedAfter) / s.k, 18));
                    ++readouts;
                }
            }
        }
    }
    EXPECT_EQ(readouts, 32400);
    EXPECT_EQ(mismatches.count(), 0);
}

TEST(DecimalDigits, EverySliderLabel) {
    Mismatches mismatches;
    for (int p = sim::kImpactMin; p <= sim::kImpactMax; ++p) {
        mismatches.Add(CompareGeneral(sim::ImpactFromPosition(p), 15));
    }
    for (int p = sim::kMassMin; p <= sim::kMassMax; ++p) {
        mismatches.Add(CompareGeneral(sim::MassRatioFromPosition(p), 15));
    }
    EXPECT_EQ(mismatches.count(), 0);
}

TEST(DecimalDigits, EdgeValues) {
    const long double values[] = {0.0L, -0.0L, 1.0L, -1.0L, 0.125L, 0.5L, 9.5L, 99.5L, 999999999999999999.5L,
                                  // Ties at the last digit kept, decided by the even neighbour.
                                  1.25L, 0.0000152587890625L, 2.44140625e-4L,
                                  // All nines, carrying into a new leading digit.
                                  9.9999999999999999999L, 0.99999999999999999999L, 999999999999999.5L,
                                  // The general format's switch between fixed and scientific.
                                  1e-4L, 9.9999999999999999e-5L, 1e14L, 1e15L, 123456789012345678.0L,
                                  // Extremes of the format.
                                  0x1p-16445L, 0x1p-16382L, 0x1.fffffffffffffffep16383L, 0x1p63L, 0x1p64L};
    Mismatches mismatches;
    for (const long double value : values) {
        for (const int digits : {1, 2, 15, 17, 18, 19, 21}) {
            mismatches.Add(CompareDecimal(value, digits));
            mismatches.Add(CompareGeneral(value, digits));
        }
    }
    EXPECT_EQ(mismatches.count(), 0);
}

TEST(DecimalDigits, RandomValues) {
    std::mt19937_64 random(314);
    Mismatches mismatches;
    for (int i = 0; i < 100'000; ++i) {
        const uint64_t significand = random() | (uint64_t{1} << 63);
        // Mostly readout-sized values; some with few bits (exact decimal
        // ties), some anywhere in the range.
        const int exponent =
            i % 10 == 0 ? static_cast<int>(random() % 2000) - 1000 : static_cast<int>(random() % 20) - 70;
        const uint64_t kept = i % 3 == 0 ? significand & ~((uint64_t{1} << (random() % 64)) - 1) : significand;
        const long double value = std::ldexp(static_cast<long double>(kept), exponent);
        mismatches.Add(CompareDecimal(value, 18));
        mismatches.Add(CompareGeneral(value, 15));
    }
    EXPECT_EQ(mismatches.count(), 0);
}

}  // namespace
