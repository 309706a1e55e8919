// The software extended type against the x87 itself: every operation must
// give the same bits as the native long double, on edge cases and on a large
// seeded sample.  Built only on x86-64, where both exist.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "extended_test_support.h"
#include "sim/extended.h"
#include "sim/soft_extended.h"

namespace {

using sim::SoftExtended;
using simtest::Bits;
using simtest::ToNative;

// The values where rounding is most easily got wrong.
std::vector<long double> EdgeValues() {
    const long double two64 = 0x1p64L;
    std::vector<long double> values = {
        0.0L, 1.0L, 0.5L, 1.5L, 2.5L, 3.5L, 0.1L, 1.0L / 3, 10.0L, 100.0L,
        // The sum that is 512.5 exactly in extended precision and a pixel
        // boundary once rounded.
        512.5L, 512.0L, 0.5L + 0x1p-63L, 511.5L,
        // Around 2^64 and 2^63: the last integers the significand holds.
        two64, two64 - 1, two64 - 0.5L, two64 + 2, 0x1p63L, 0x1p63L + 0.5L, 0x1p63L - 0.5L, 0x1p62L + 0.5L,
        // A double's half-way points, for the conversion to double.
        1.0L + 0x1p-53L, 1.0L + 3 * 0x1p-53L, 1.0L + 0x1p-53L + 0x1p-63L, 1.0L + 0x1p-53L - 0x1p-64L,
        // Double subnormals and their edges.
        DBL_MIN, DBL_TRUE_MIN, DBL_TRUE_MIN / 2, DBL_TRUE_MIN * 1.5L, DBL_MIN - DBL_TRUE_MIN / 2, DBL_MAX,
        DBL_MAX + 0x1p970L, DBL_MAX + 0x1p969L,
        // Extended subnormals, the smallest normal and the largest value.
        LDBL_TRUE_MIN, LDBL_TRUE_MIN * 3, LDBL_MIN, LDBL_MIN - LDBL_TRUE_MIN, LDBL_MIN / 3, LDBL_MAX, LDBL_MAX / 2,
        1e-4000L, 1e4000L,
        // Infinity and NaN.
        std::numeric_limits<long double>::infinity(), std::numeric_limits<long double>::quiet_NaN()};
    const size_t positives = values.size();
    for (size_t i = 0; i < positives; ++i) values.push_back(-values[i]);  // and every sign
    return values;
}

// One operand, drawn to reach every path: mostly ordinary magnitudes with
// close exponents (carries, cancellation, ties), some from the whole range.
class Operands {
public:
    explicit Operands(uint64_t seed) : random_(seed) {}

    long double Next() {
        const uint64_t pick = random_() % 16;
        const uint64_t significand = random_() | (uint64_t{1} << 63);
        int exponent = 0;
        if (pick < 10) {
            exponent = static_cast<int>(random_() % 40) - 84;  // around 1
        } else if (pick < 12) {
            exponent = static_cast<int>(random_() % 32800) - 16450;  // anywhere, subnormals and overflow too
        } else if (pick < 14) {
            // Few significant bits, so that sums and products land on ties.
            const uint64_t shortSignificand = (random_() % 4096) << 52;
            const long double value = std::ldexp(static_cast<long double>(shortSignificand | (uint64_t{1} << 63)),
                                                 static_cast<int>(random_() % 20) - 70);
            return random_() % 2 ? -value : value;
        } else {
            double d = 0;
            const uint64_t bits = random_();
            std::memcpy(&d, &bits, sizeof d);  // any double, subnormals and NaN included
            return d;
        }
        const long double value = std::ldexp(static_cast<long double>(significand), exponent);
        return random_() % 2 ? -value : value;
    }

    // A second operand, often close to the first so that differences cancel.
    long double NextNear(long double first) {
        if (random_() % 4 != 0) return Next();
        const long double nudge = std::ldexp(first, -static_cast<int>(random_() % 70));
        return random_() % 2 ? first + nudge : -first + nudge;
    }

private:
    std::mt19937_64 random_;
};

constexpr int kSample = 1'000'000;

struct BinaryOperation {
    const char* name;
    std::function<long double(long double, long double)> native;
    std::function<SoftExtended(SoftExtended, SoftExtended)> soft;
};

const BinaryOperation kBinaryOperations[] = {
    {"+", std::plus<long double>{}, std::plus<SoftExtended>{}},
    {"-", std::minus<long double>{}, std::minus<SoftExtended>{}},
    {"*", std::multiplies<long double>{}, std::multiplies<SoftExtended>{}},
    {"/", std::divides<long double>{}, std::divides<SoftExtended>{}},
};

class SoftExtendedBinary : public testing::TestWithParam<BinaryOperation> {
protected:
    // Counts mismatches and reports the first few.
    int Check(long double a, long double b) {
        const BinaryOperation& op = GetParam();
        const long double want = op.native(a, b);
        const SoftExtended got = op.soft(sim::ToSoftExtended(a), sim::ToSoftExtended(b));
        if (Bits(ToNative(got)) == Bits(want)) return 0;
        if (++reported_ <= 5) {
            ADD_FAILURE() << simtest::Describe(a) << ' ' << op.name << ' ' << simtest::Describe(b) << ": want "
                          << simtest::Describe(want) << ", got " << simtest::Describe(ToNative(got));
        }
        return 1;
    }

private:
    int reported_ = 0;
};

TEST_P(SoftExtendedBinary, EdgeCasesGiveTheX87Bits) {
    const std::vector<long double> values = EdgeValues();
    int mismatches = 0;
    for (const long double a : values) {
        for (const long double b : values) mismatches += Check(a, b);
    }
    EXPECT_EQ(mismatches, 0);
}

TEST_P(SoftExtendedBinary, RandomOperandsGiveTheX87Bits) {
    Operands operands(20261214);
    int mismatches = 0;
    for (int i = 0; i < kSample; ++i) {
        const long double a = operands.Next();
        mismatches += Check(a, operands.NextNear(a));
    }
    EXPECT_EQ(mismatches, 0);
}

std::string BinaryName(const testing::TestParamInfo<BinaryOperation>& info) {
    static const char* const kNames[] = {"Add", "Subtract", "Multiply", "Divide"};
    return kNames[info.index];
}

INSTANTIATE_TEST_SUITE_P(Operations, SoftExtendedBinary, testing::ValuesIn(kBinaryOperations), BinaryName);

// One-operand operations and conversions, each compared as bits (or as
// values where the result is not a long double).
struct UnaryOperation {
    const char* name;
    // Returns "" when soft and native agree, else both results as text.
    std::function<std::string(long double)> compare;
};

template <typename T>
std::string Differ(const T& want, const T& got) {
    if (want == got) return "";
    return "want " + std::to_string(want) + ", got " + std::to_string(got);
}

std::string CompareBits(long double want, SoftExtended got) {
    if (Bits(want) == Bits(ToNative(got))) return "";
    return "want " + simtest::Describe(want) + ", got " + simtest::Describe(ToNative(got));
}

const UnaryOperation kUnaryOperations[] = {
    {"Sqrt", [](long double x) { return CompareBits(std::sqrt(x), Sqrt(sim::ToSoftExtended(x))); }},
    {"Lrint", [](long double x) { return Differ<int64_t>(std::llrint(x), Lrint(sim::ToSoftExtended(x))); }},
    {"ToDouble",
     [](long double x) {
         const double want = static_cast<double>(x);
         const double got = static_cast<double>(sim::ToSoftExtended(x));
         uint64_t wantBits = 0, gotBits = 0;
         std::memcpy(&wantBits, &want, sizeof want);
         std::memcpy(&gotBits, &got, sizeof got);
         if (std::isnan(want) && std::isnan(got)) return std::string();
         return Differ(wantBits, gotBits);
     }},
    {"FromDouble",
     [](long double x) {
         const auto d = static_cast<double>(x);
         return CompareBits(static_cast<long double>(d), SoftExtended(d));
     }},
    {"FromInt",
     [](long double x) {
         const int i = std::isfinite(x) ? static_cast<int>(std::fmod(x, 0x1p31L)) : 0;
         return CompareBits(static_cast<long double>(i), SoftExtended(i));
     }},
    {"Negate", [](long double x) { return CompareBits(-x, -sim::ToSoftExtended(x)); }},
};

class SoftExtendedUnary : public testing::TestWithParam<UnaryOperation> {};

TEST_P(SoftExtendedUnary, EdgeCasesAndRandomOperandsGiveTheX87Result) {
    std::vector<long double> values = EdgeValues();
    Operands operands(4242);
    for (int i = 0; i < kSample; ++i) {
        values.push_back(operands.Next());
        // Values near integers and halves, where lrint decides ties.
        values.push_back(std::ldexp(static_cast<long double>(i % 8192 - 4096), -1));
    }
    int mismatches = 0;
    for (const long double x : values) {
        const std::string difference = GetParam().compare(x);
        if (!difference.empty() && ++mismatches <= 5) {
            ADD_FAILURE() << GetParam().name << '(' << simtest::Describe(x) << "): " << difference;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

INSTANTIATE_TEST_SUITE_P(Operations, SoftExtendedUnary, testing::ValuesIn(kUnaryOperations),
                         [](const testing::TestParamInfo<UnaryOperation>& info) { return info.param.name; });

// <, <=, ==, and the other three, on every pair of edge values (signed zeros
// equal, NaN unordered) and on a sample.
TEST(SoftExtendedCompare, EveryComparisonAgreesWithTheX87) {
    std::vector<long double> values = EdgeValues();
    Operands operands(77);
    for (int i = 0; i < 2000; ++i) values.push_back(operands.Next());
    int mismatches = 0;
    for (const long double a : values) {
        for (const long double b : values) {
            const SoftExtended sa = sim::ToSoftExtended(a), sb = sim::ToSoftExtended(b);
            const bool agree = (a < b) == (sa < sb) && (a <= b) == (sa <= sb) && (a == b) == (sa == sb) &&
                               (a != b) == (sa != sb) && (a > b) == (sa > sb) && (a >= b) == (sa >= sb);
            if (!agree && ++mismatches <= 5) {
                ADD_FAILURE() << simtest::Describe(a) << " vs " << simtest::Describe(b);
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// The constants the physics spells as literals on the x87 path.
TEST(SoftExtendedConstants, OneFifthAndOneHundredthAreTheLiterals) {
    EXPECT_EQ(Bits(ToNative(SoftExtended(1) / 5)), Bits(0.2L));
    EXPECT_EQ(Bits(ToNative(SoftExtended(1) / 100)), Bits(0.01L));
}

}  // namespace
