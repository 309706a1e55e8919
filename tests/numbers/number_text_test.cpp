#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "numbers/number_text.h"
#include "tests/support/test_names.h"

namespace {

constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();
constexpr long double kInf = std::numeric_limits<long double>::infinity();

// A value, the separator to use, and the text expected.
struct TextCase {
    sim::Extended value;
    const char* separator;
    const char* text;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << static_cast<double>(c.value) << " '" << c.separator << "'"; }

// Several rows expect the same text, so the row number leads the name.
std::string RowName(const testing::TestParamInfo<TextCase>& info) {
    return testsupport::RowName(info.index, info.param.text);
}

using FixedCase = TextCase;
using GeneralCase = TextCase;

class FormatFixed2Test : public testing::TestWithParam<FixedCase> {};

TEST_P(FormatFixed2Test, Formats) {
    const FixedCase& c = GetParam();
    EXPECT_EQ(numbers::FormatFixed2(c.value, c.separator), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatFixed2Test,
    testing::Values(
        // Whole numbers still show two decimals.
        FixedCase{0.0L, ".", "0.00"}, FixedCase{6.0L, ".", "6.00"}, FixedCase{10.0L, ".", "10.00"},
        // Ties round up on the decimal digits, whatever the binary value.
        FixedCase{0.125L, ".", "0.13"}, FixedCase{static_cast<double>(0.125), ".", "0.13"},
        FixedCase{static_cast<double>(1.005), ".", "1.00"},  // the double is 1.00499999999999989...
        FixedCase{1.005L, ".", "1.01"},                      // 18 digits: 1.00500000000000000
        FixedCase{0.995L, ".", "1.00"}, FixedCase{9.995L, ".", "10.00"}, FixedCase{99.995L, ".", "100.00"},
        // Just below a tie at 18 digits stays below.
        FixedCase{0.12499999999999999L, ".", "0.12"},
        // u/k for m = 1 lands a hair from a tie: 18 digits decide.
        FixedCase{200.0L / 3 / 10, ".", "6.67"}, FixedCase{100.0L / 3 / 10, ".", "3.33"},
        FixedCase{static_cast<double>(51.96152422706632) / 10.0L, ".", "5.20"},
        // u1 = 1.95 (sliders at 3, 5 and 13) over k: 18 digits read
        // 0.194999999999999996; 17 would already have rounded up to 0.195.
        FixedCase{static_cast<double>(1.95) / 10.0L, ".", "0.19"},
        // Small values and negatives.
        FixedCase{0.005L, ".", "0.01"}, FixedCase{0.0049L, ".", "0.00"}, FixedCase{0.0004L, ".", "0.00"},
        FixedCase{-1.5L, ".", "-1.50"}, FixedCase{-0.001L, ".", "0.00"},
        // Separators.
        FixedCase{6.0L, ",", "6,00"}, FixedCase{16.666666666666667L, ",", "16,67"},
        FixedCase{3.5L, "\u066B", "3\u066B50"},
        // No digits to show: a word instead, and no separator.
        FixedCase{kNaN, ",", "NAN"}, FixedCase{-kNaN, ".", "NAN"}, FixedCase{kInf, ",", "INF"},
        FixedCase{-kInf, ".", "-INF"}),
    RowName);

class FormatGeneralTest : public testing::TestWithParam<GeneralCase> {};

TEST_P(FormatGeneralTest, Formats) {
    const GeneralCase& c = GetParam();
    EXPECT_EQ(numbers::FormatGeneral(c.value, c.separator), c.text);
}

INSTANTIATE_TEST_SUITE_P(Values, FormatGeneralTest,
                         testing::Values(GeneralCase{0.0L, ".", "0"}, GeneralCase{0.01L, ".", "0.01"},
                                         GeneralCase{1.0L, ".", "1"}, GeneralCase{1.99L, ".", "1.99"},
                                         GeneralCase{0.2L, ".", "0.2"}, GeneralCase{0.2L, ",", "0,2"},
                                         GeneralCase{5.0L, ",", "5"}, GeneralCase{1.0L / 3, ".", "0.333333333333333"},
                                         // The double nearest 0.07 still reads 0.07 at 15 digits.
                                         GeneralCase{static_cast<double>(0.07), ",", "0,07"},
                                         GeneralCase{0.35L, "\u066B", "0\u066B35"},
                                         // No digits to show: a word instead, and no separator.
                                         GeneralCase{kNaN, ",", "NAN"}, GeneralCase{-kNaN, ".", "NAN"},
                                         GeneralCase{kInf, ",", "INF"}, GeneralCase{-kInf, ".", "-INF"}),
                         RowName);

TEST(FormatGeneral, EverySliderValueReadsAsTyped) {
    for (int p = 0; p <= 199; ++p) {
        const long double value = p * 0.01L;
        std::string want = std::to_string(p / 100) + "." + (p % 100 < 10 ? "0" : "") + std::to_string(p % 100);
        while (want.back() == '0') want.pop_back();
        if (want.back() == '.') want.pop_back();
        EXPECT_EQ(numbers::FormatGeneral(value, "."), want) << "position " << p;
    }
}

TEST(DecimalSeparator, FirstWholeCharacterOrFullStop) {
    const struct {
        const char* setting;
        const char* separator;
    } cases[] = {
        {",", ","},
        {".", "."},
        {"\u066B", "\u066B"},   // a two-byte character, kept whole
        {"\u2396x", "\u2396"},  // three bytes, then more text
        {"", "."},
        {nullptr, "."},
        {"\xE2\x8E", "."},  // cut short
        {"\x80", "."},      // not a first byte
    };
    for (const auto& c : cases) EXPECT_EQ(numbers::DecimalSeparatorFrom(c.setting), c.separator);
}

}  // namespace
