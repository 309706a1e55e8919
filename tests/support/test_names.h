// Readable, stable names for the cases of parameterised tests.  Without a
// name, a case is listed by its index and, by test discovery, by the bytes of
// its parameter, pointers and padding included, which change from build to
// build and make names that `ctest -R` cannot match.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace testsupport {

// `text` as a test name: the test framework allows only letters, digits and
// underscores, so every other run of characters becomes one underscore, and
// a minus sign becomes "minus" so that -1 and 1 stay apart.
inline std::string TestNameOf(std::string_view text) {
    std::string name;
    bool gap = false;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80 && std::isalnum(byte) != 0) {
            if (gap && !name.empty()) name += '_';
            name += c;
            gap = false;
        } else if (c == '-') {
            if (!name.empty()) name += '_';
            name += "minus";
            gap = true;
        } else {
            gap = true;
        }
    }
    return name.empty() ? "_" : name;
}

// For tables where several rows share a text: "Row3_0_13" for row 3 showing
// "0.13", "Row3" if the text has no letter or digit.
inline std::string RowName(std::size_t index, std::string_view text) {
    const std::string name = TestNameOf(text);
    return "Row" + std::to_string(index) + (name == "_" ? "" : "_" + name);
}

// Names each case by what the test framework prints for its parameter (its
// PrintTo or operator<<).
struct PrintedName {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        return TestNameOf(::testing::PrintToString(info.param));
    }
};

}  // namespace testsupport
