// The setup file: what it refuses and how it says so, what it ignores and
// assumes, and that every setup comes back from it exactly.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>

#include "lab/setup_file.h"
#include "lab/shortest_number.h"
#include "tests/lab/lab_test_support.h"
#include "tests/lab/random_setups.h"

namespace {

using lab_testing::Bits;

// The refusal cases are edits of this text. Its line breaks and indentation count too, since some
// expected messages give a line and column in it.
const char* const kGood =
    R"({"kolidar": 1, "e": 0.8, "walls": true, "dimensions": 2,
        "balls": [{"m": 1.0, "r": 0.15, "x": 0.8, "y": 1.0, "vx": 1.2, "vy": 0.0},
                  {"m": 2.0, "r": 0.2, "x": 2.0, "y": 1.0, "vx": -1.0, "vy": 0.5}]})";

// kGood with one piece replaced.
std::string Replaced(std::string_view from, std::string_view to) {
    std::string text = kGood;
    // Only the first match is replaced, so "0.8" means e and not the x of ball 1, and "\"y\":
    // 1.0," means ball 1. A piece that is absent is reported, and then replace throws because npos
    // lies past the end.
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// The name becomes the test's suffix, so it must be unique and made of letters and digits.
struct RefusalCase {
    const char* name;
    std::string text;
    const char* message;  // the whole message, naming the problem and the ball
};

// GoogleTest finds this overload by argument lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class SetupRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(SetupRefusal, NamesTheProblemAndTheBall) {
    const lab::SetupOrRefusal read = lab::ReadSetupFile(GetParam().text);
    // Stops the test here when the text was accepted, because std::get on the next line would
    // throw if the variant held a Setup.
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << "accepted";
    EXPECT_EQ(std::get<std::string>(read), GetParam().message);
}

// Must match the balls of kGood character for character, the line break and the indentation
// included, because WithBalls looks it up there.
const std::string kTwoBalls = R"("balls": [{"m": 1.0, "r": 0.15, "x": 0.8, "y": 1.0, "vx": 1.2, "vy": 0.0},
                  {"m": 2.0, "r": 0.2, "x": 2.0, "y": 1.0, "vx": -1.0, "vy": 0.5}])";
std::string Ball(std::string_view fields) { return "{" + std::string(fields) + "}"; }
std::string WithBalls(const std::string& balls) { return Replaced(kTwoBalls, "\"balls\": [" + balls + "]"); }
const std::string kBall = R"("m": 1, "x": 1, "y": 1, "vx": 0, "vy": 0)";

// Columns count from 1. NotJson has 14 characters, so the missing name is reported at column 15,
// just past the end; NameTwice points at the opening quote of the second "e", column 26. The
// geometry cases break one rule each: in Overlapping the centres are 0.3 apart while the radii add
// up to 0.35, in OutsideTheBox 1.9 + 0.2 passes the height of 2, and in OneDimensionOffTheLine
// ball 2 keeps its vy of 0.5.
INSTANTIATE_TEST_SUITE_P(
    Lab, SetupRefusal,
    ::testing::Values(
        RefusalCase{"NotJson", "{\"kolidar\": 1,", "the setup file is not valid JSON: expected a name in quotes at line 1, column 15"},
        RefusalCase{"TrailingComma", Replaced("0.5}]", "0.5},]"), "the setup file is not valid JSON: unexpected character at line 3, column 83"},
        RefusalCase{"NotAnObject", "[1, 2]", "the setup file holds no JSON object"},
        RefusalCase{"LaterVersion", Replaced("\"kolidar\": 1", "\"kolidar\": 2"), "the setup file is of version 2, newer than this program reads (1)"},
        RefusalCase{"NoVersion", Replaced("\"kolidar\": 1, ", ""), "missing \"kolidar\""},
        RefusalCase{"MissingE", Replaced("\"e\": 0.8, ", ""), "missing \"e\""},
        RefusalCase{"EOutOfRange", Replaced("0.8", "1.01"), "\"e\" is 1.01, outside 0 to 1"},
        RefusalCase{"WallsNotBool", Replaced("true", "1"), "\"walls\" must be true or false"},
        RefusalCase{"DimensionsThree", Replaced("\"dimensions\": 2", "\"dimensions\": 3"), "\"dimensions\" is 3, outside 1 to 2"},
        RefusalCase{"NoBalls", WithBalls(""), "the setup has 0 balls; it needs 1 to 5"},
        RefusalCase{"SixBalls", WithBalls(Ball(R"("m": 1, "x": 0.5, "y": 1, "vx": 0, "vy": 0)") + "," +
                                           Ball(R"("m": 1, "x": 1.0, "y": 1, "vx": 0, "vy": 0)") + "," +
                                           Ball(R"("m": 1, "x": 1.5, "y": 1, "vx": 0, "vy": 0)") + "," +
                                           Ball(R"("m": 1, "x": 2.0, "y": 1, "vx": 0, "vy": 0)") + "," +
                                           Ball(R"("m": 1, "x": 2.5, "y": 1, "vx": 0, "vy": 0)") + "," +
                                           Ball(R"("m": 1, "x": 3.0, "y": 1, "vx": 0, "vy": 0)")),
                    "the setup has 6 balls; it needs 1 to 5"},
        RefusalCase{"BallMissingVx", Replaced("\"vx\": -1.0, ", ""), "ball 2: missing \"vx\""},
        RefusalCase{"MassTooSmall", Replaced("\"m\": 2.0", "\"m\": 0.05"), "ball 2: \"m\" is 0.05, outside 0.1 to 10"},
        RefusalCase{"RadiusTooLarge", Replaced("\"r\": 0.15", "\"r\": 0.31"), "ball 1: \"r\" is 0.31, outside 0.05 to 0.3"},
        RefusalCase{"SpeedTooHigh", Replaced("\"vy\": 0.5", "\"vy\": -10.5"), "ball 2: \"vy\" is -10.5, outside -10 to 10"},
        RefusalCase{"NotFinite", Replaced("\"x\": 2.0", "\"x\": 1e999"), "ball 2: \"x\" is not a finite number"},
        RefusalCase{"NumberAsText", Replaced("\"y\": 1.0,", "\"y\": \"1.0\","), "ball 1: \"y\" must be a number"},
        RefusalCase{"BallNotObject", WithBalls("[1, 2]"), "ball 1 is not an object"},
        RefusalCase{"Overlapping", Replaced("\"x\": 2.0", "\"x\": 1.1"), "balls 1 and 2 overlap"},
        RefusalCase{"OutsideTheBox", Replaced("\"y\": 1.0, \"vx\": -1.0", "\"y\": 1.9, \"vx\": -1.0"),
                    "ball 2 is outside the box (4 m by 2 m, its walls on)"},
        RefusalCase{"OneDimensionOffTheLine", Replaced("\"dimensions\": 2", "\"dimensions\": 1"),
                    "ball 2: in 1D every ball has the y of ball 1 and \"vy\" 0"},
        RefusalCase{"NameTwice", Replaced("\"e\": 0.8", "\"e\": 0.8, \"e\": 0.9"),
                    "the setup file is not valid JSON: a name given twice in one object at line 1, column 26"}),
    [](const auto& info) { return std::string(info.param.name); });

// The text gives neither "dimensions" nor the ball's "r", so both must come from the defaults.
// Mass 10 and speeds of 10 and -10 sit right on their limits, which shows that the ends of the
// ranges are accepted.
TEST(SetupFile, IgnoresUnknownFieldsAndAssumesTheRadiusAndTwoDimensions) {
    const std::string text =
        R"({"kolidar": 1, "e": 0, "walls": false, "comment": {"any": [1, "thing"]},
            "balls": [{"m": 10, "x": -7, "y": 12, "vx": 10, "vy": -10, "colour": "red"}]})";
    const lab::SetupOrRefusal read = lab::ReadSetupFile(text);
    // The message after << is evaluated only when the check fails, and then the variant does hold
    // the refusal text.
    ASSERT_TRUE(std::holds_alternative<lab::Setup>(read)) << std::get<std::string>(read);
    const lab::Setup& setup = std::get<lab::Setup>(read);
    EXPECT_EQ(setup.dimensions, 2);
    EXPECT_FALSE(setup.walls);  // off: a ball may start outside the box
    ASSERT_EQ(setup.balls.size(), 1U);
    EXPECT_EQ(setup.balls[0], (lab::BallSetup{10.0, lab::kDefaultRadius, -7.0, 12.0, 10.0, -10.0}));
}

// The number is written in the file with no more digits than it needs:
// one digit fewer no longer reads back as the same double.
void ExpectShortest(double value, const std::string& text) {
    const std::string written = lab::ShortestText(value);
    EXPECT_NE(text.find(written), std::string::npos) << written << " not in " << text;
    // The significant digits: the mantissa's without its leading and trailing zeros.
    std::string mantissa;
    // Cutting at 'e' keeps the exponent's digits out of the count, and the sign and the point are
    // skipped. So 0.05 gives "005", then "5": one significant digit.
    for (char c : written.substr(0, written.find('e'))) {
        if (std::isdigit(static_cast<unsigned char>(c))) mantissa += c;
    }
    // For zero nothing but zeros is found, so this erases the whole string; the next line then
    // gets npos + 1, which is 0, and leaves it empty.
    mantissa.erase(0, mantissa.find_first_not_of('0'));
    mantissa.erase(mantissa.find_last_not_of('0') + 1);
    const int digits = static_cast<int>(mantissa.size());
    // Zero and one-digit numbers cannot be shortened, and %g treats a precision of 0 as 1, so the
    // check below would compare the number with itself.
    if (digits <= 1) return;
    char shorter[400];
    // Rounds to one digit fewer. For 0.30000000000000004, with 17 digits, this prints 0.3, which
    // reads back as a different double, so all 17 were needed.
    std::snprintf(shorter, sizeof shorter, "%.*g", digits - 1, value);
    EXPECT_NE(Bits(std::strtod(shorter, nullptr)), Bits(value)) << written << " could be " << shorter;
}

// Every setup comes back from its file bit for bit: the seeded ones, whose
// numbers have all seventeen digits, and the values at the ends of the ranges.
TEST(SetupFile, EverySetupRoundTripsExactly) {
    std::vector<lab::Setup> setups;
    for (uint64_t i = 0; i < 500; ++i) setups.push_back(lab_testing::RandomSetup(i));
    // Both balls share one y, as 1D demands, and -0.0 passes as a vy of 0. Ball 1 touches the left
    // wall (0.05 - 0.05 = 0) and ball 2 the right one (3.7 + 0.3 = 4). 5e-324 is the smallest
    // positive double.
    setups.push_back(lab_testing::MakeSetup(0.1, true, 1, {{0.1, 0.05, 0.05, 0.30000000000000004, -10.0, -0.0},
                                                         {10.0, 0.3, 3.7, 0.30000000000000004, 5e-324, 0.0}}));
    for (const lab::Setup& setup : setups) {
        const std::string text = lab::WriteSetupFile(setup);
        const lab::SetupOrRefusal read = lab::ReadSetupFile(text);
        ASSERT_TRUE(std::holds_alternative<lab::Setup>(read)) << std::get<std::string>(read) << "\n" << text;
        const lab::Setup& back = std::get<lab::Setup>(read);
        // Compares bits because == would take -0.0 and 0.0 for the same number and miss a lost
        // sign.
        ASSERT_EQ(Bits(back.e), Bits(setup.e)) << text;
        ASSERT_EQ(back.walls, setup.walls);
        ASSERT_EQ(back.dimensions, setup.dimensions);
        ASSERT_EQ(back.balls.size(), setup.balls.size());
        for (size_t i = 0; i < setup.balls.size(); ++i) {
            const lab::BallSetup& a = setup.balls[i];
            const lab::BallSetup& b = back.balls[i];
            // Here x and y are the written and the read value of one field, not coordinates.
            for (auto [x, y] : {std::pair{a.m, b.m}, {a.r, b.r}, {a.x, b.x}, {a.y, b.y}, {a.vx, b.vx}, {a.vy, b.vy}}) {
                ASSERT_EQ(Bits(x), Bits(y)) << text;
                ExpectShortest(x, text);
            }
        }
    }
}

}  // namespace
