// The measurements view's number texts: rounding, the sign of a zero, the
// separator and the values that are no numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "numbers/measurement_text.h"

namespace {

using numbers::FormatFixed;

// One row of the table; name becomes the end of the test's name, so it must be unique and hold
// only letters, digits and underscores.
struct FixedCase {
    const char* name;
    double value;
    int decimals;
    const char* separator;
    const char* text;
};

class FormatFixedTest : public testing::TestWithParam<FixedCase> {};

TEST_P(FormatFixedTest, Formats) {
    const FixedCase& c = GetParam();
    EXPECT_EQ(FormatFixed(c.value, c.decimals, c.separator), c.text);
}

// The sign is decided after rounding: -0.006 at two decimals becomes -0,01 and keeps it, while
// -1e-15 becomes 0,00 and loses it. 59.96 at one decimal carries into 60.0. The multibyte text is
// written as two literals because a hex escape takes every hex digit after it, so a 5 straight
// after \xAB would join the escape. Values that are no numbers ignore both the decimals and the
// separator.
INSTANTIATE_TEST_SUITE_P(Cases, FormatFixedTest,
                         testing::Values(FixedCase{"two_decimals_comma", 3.14159, 2, ",", "3,14"},
                                         FixedCase{"one_decimal_point", 59.96, 1, ".", "60.0"},
                                         FixedCase{"negative", -30.04, 1, ",", "-30,0"},
                                         FixedCase{"tiny_negative_is_zero", -1e-15, 2, ",", "0,00"},
                                         FixedCase{"negative_zero", -0.0, 1, ",", "0,0"},
                                         FixedCase{"small_negative_kept", -0.006, 2, ",", "-0,01"},
                                         FixedCase{"multibyte_separator", 1.5, 1, "\xD9\xAB",
                                                   "1\xD9\xAB"
                                                   "5"},
                                         FixedCase{"nan", std::nan(""), 2, ",", "NAN"},
                                         FixedCase{"minus_infinity", -INFINITY, 2, ",", "-INF"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
