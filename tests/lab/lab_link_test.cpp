// Lab setup links: every setup comes back from its link exactly, and a
// damaged, forged or too long link is refused with its reason, never
// passing on what it holds.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "control/setup_link.h"
#include "lab/setup_file.h"
#include "lab_control/lab_setup_link.h"
#include "tests/lab/lab_test_support.h"
#include "tests/lab/random_setups.h"

namespace {

using lab_control::LabLinkProblem;
using lab_testing::Bits;

// Turns setups into links and back, and feeds the readers links that must be refused. A link is
// "#lab=1." followed by the setup file's text in base64url; ReadLabLink gives the setup or a
// refusal, ReadLabLinkForPage the rewritten file text or a message. Bad links are mostly made by
// Link, which alters one place in kGood, or by cutting kGoodLink. This helper's ASSERTs end only
// the helper, so a caller goes on after a mismatch.
void ExpectSameBits(const lab::Setup& back, const lab::Setup& setup, const std::string& link) {
    // Bits are compared because == on doubles would take -0.0 for 0.0 and miss a lost sign.
    ASSERT_EQ(Bits(back.e), Bits(setup.e)) << link;
    ASSERT_EQ(back.walls, setup.walls) << link;
    ASSERT_EQ(back.dimensions, setup.dimensions) << link;
    // Has to hold before the loop, which indexes both lists by the size of one.
    ASSERT_EQ(back.balls.size(), setup.balls.size()) << link;
    for (size_t i = 0; i < setup.balls.size(); ++i) {
        const lab::BallSetup& a = back.balls[i];
        const lab::BallSetup& b = setup.balls[i];
        for (auto [x, y] : {std::pair{a.m, b.m}, {a.r, b.r}, {a.x, b.x}, {a.y, b.y}, {a.vx, b.vx}, {a.vy, b.vy}}) {
            ASSERT_EQ(Bits(x), Bits(y)) << "ball " << i + 1 << " of " << link;
        }
    }
}

TEST(LabLink, EverySeededSetupComesBackExactlyAsFragmentAddressOrBareText) {
    for (uint64_t index = 0; index < 100; ++index) {
        const lab::Setup setup = lab_testing::RandomSetup(index);
        // An empty text means the setup has no problem. Were it invalid, a refusal further down
        // would say nothing about the link.
        ASSERT_EQ(lab::SetupProblem(setup), "") << index;
        const std::string fragment = lab_control::LabLinkFragment(setup);
        ASSERT_TRUE(fragment.starts_with("#lab=1.")) << fragment;
        // Only characters an address carries as they are: nothing to escape.
        ASSERT_EQ(fragment.find_first_not_of("#=.-_ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
                  std::string::npos)
            << fragment;
        // Three ways a link may arrive: with its #, without it, and as a whole address. The
        // address given to LabLink already ends in a slider fragment, and the result must still be
        // read as a lab setup.
        for (const std::string& link :
             {fragment, fragment.substr(1), lab_control::LabLink("https://example.org/kolidar/#s=1.6.5.100", setup)}) {
            const lab_control::LabSetupOrRefusal read = lab_control::ReadLabLink(link);
            ASSERT_TRUE(std::holds_alternative<lab::Setup>(read)) << link;
            ExpectSameBits(std::get<lab::Setup>(read), setup, link);
        }
        // The page gets the file as the program writes it, and opens the same setup from it.
        const lab_control::LabLinkReading forPage = lab_control::ReadLabLinkForPage(fragment);
        ASSERT_TRUE(forPage.opened) << forPage.message;
        EXPECT_EQ(forPage.setupText, lab::WriteSetupFile(setup));
        // The main screen's reader leaves a lab link to the lab.
        EXPECT_EQ(std::get<control::LinkProblem>(control::ReadSetupLink(fragment)), control::LinkProblem::LabSetup);
    }
}

TEST(LabLink, TheLongestSetupLeavesRoomForThePagesAddress) {
    // Five balls, each number at its longest shortest text.
    const lab::BallSetup ball{1.2345678901234567,      0.12345678901234568, -1.2345678901234567e-300,
                              1.2345678901234567e+300, -1.2345678901234567, -1.2345678901234567e-300};
    // Walls are off because these positions lie far outside the box, and with walls a ball outside
    // it is refused.
    lab::Setup setup = lab_testing::MakeSetup(0.12345678901234568, false, 2, {});
    for (int i = 0; i < lab::kMaxBalls; ++i) {
        lab::BallSetup placed = ball;
        // Moves each ball a metre on from the one before; with radii of about 0.12 m they stay
        // clear of each other, as overlapping balls would be refused.
        placed.x = -1.2345678901234567e-300 - i * 1.0;
        setup.balls.push_back(placed);
    }
    ASSERT_EQ(lab::SetupProblem(setup), "");
    const std::string link = lab_control::LabLink("https://kolidar.example.org/some/school/path/", setup);
    EXPECT_LT(link.size() + 512, control::kMaxSetupLinkLength) << link.size();
    ExpectSameBits(std::get<lab::Setup>(lab_control::ReadLabLink(link)), setup, link);
}

TEST(LabLink, Base64UrlHasOneSpellingWithoutPadding) {
    // Six bits make one digit, and bits left over are filled up with zeros: "f" is 01100110, split
    // into 011001 (25, Z) and 10 with 0000 added (32, g). The row starting with a zero byte gives
    // its length, since a plain literal would end there.
    for (const auto& [bytes, text] :
         std::vector<std::pair<std::string, std::string>>{{"", ""},
                                                          {"f", "Zg"},
                                                          {"fo", "Zm8"},
                                                          {"foo", "Zm9v"},
                                                          {"foob", "Zm9vYg"},
                                                          {"fooba", "Zm9vYmE"},
                                                          {"foobar", "Zm9vYmFy"},
                                                          {"\xfb\xff", "-_8"},
                                                          {std::string("\0\x10\x83", 3), "ABCD"}}) {
        EXPECT_EQ(lab_control::Base64UrlText(bytes), text);
        EXPECT_EQ(lab_control::BytesOfBase64Url(text), bytes) << text;
    }
    // Padding, the other alphabet's digits, a lone digit, unused bits set.
    for (const char* text : {"Zg==", "Zm8=", "+/8", "Z", "Zm9vY", "Zh", "Zm9", "Zm9 v"}) {
        // "Zh" differs from "Zg" only in the four filling bits, so both would stand for "f";
        // refusing it keeps one text for each byte string. "Zm9vY" leaves a single digit after a
        // group of four, six bits where a byte needs eight.
        EXPECT_EQ(lab_control::BytesOfBase64Url(text), std::nullopt) << text;
    }
}

// The spacing matters: Link looks for pieces of this text literally, such as "m": 2 with its one
// space.
const char* const kGood =
    R"({"kolidar": 1, "e": 0.8, "walls": true, "dimensions": 2,
 "balls": [{"m": 1, "r": 0.15, "x": 0.8, "y": 1, "vx": 1.2, "vy": 0}, {"m": 2, "r": 0.2, "x": 2, "y": 1, "vx": -1, "vy": 0.5}]})";

// A link of kGood with `from` replaced by `to`.
std::string Link(std::string_view from = {}, std::string_view to = {}) {
    std::string text = kGood;
    if (!from.empty()) {
        const size_t at = text.find(from);
        // EXPECT, since a function returning a string cannot use ASSERT. If the piece is missing,
        // the replace below throws std::out_of_range.
        EXPECT_NE(at, std::string::npos) << from;
        // Changes the first match only: "y": 1 stands in both balls, and ball 1's is the one
        // replaced.
        text.replace(at, from.size(), to);
    }
    return "#lab=1." + lab_control::Base64UrlText(text);
}

struct BadLink {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    std::string link;
    LabLinkProblem problem;
};

// gtest finds this by its name and argument type. Printing just the name keeps a link of a hundred
// kilobytes out of the test's output.
void PrintTo(const BadLink& c, std::ostream* out) { *out << c.name; }

// The quotes belong to the value, so it is a proper JSON string and the file around it still
// parses.
constexpr std::string_view kScript = R"("<script>alert(1)</script>")";

// Must stand above kBadLinks, which cuts it up while being initialised. The prefix is 7
// characters, hence substr(7) for the rest. kGood's 184 bytes give 246 digits: one fewer leaves
// 245, a lone digit after 61 groups, which is malformed; two fewer leave 61 whole groups, good
// base64url for a file without its closing brace, which is refused.
const std::string kGoodLink = Link();

// clang-format off
const BadLink kBadLinks[] = {
    {"TruncatedByOne", kGoodLink.substr(0, kGoodLink.size() - 1), LabLinkProblem::Malformed},
    {"TruncatedByTwo", kGoodLink.substr(0, kGoodLink.size() - 2), LabLinkProblem::Refused},
    // Cut at a whole group of four digits: good base64url, half a file.
    {"TruncatedToHalf", kGoodLink.substr(0, 7 + (kGoodLink.size() - 7) / 8 * 4), LabLinkProblem::Refused},
    {"TruncatedToKindAndVersion", "#lab=1.", LabLinkProblem::Malformed},
    {"TruncatedBeforeTheDot", "#lab=1", LabLinkProblem::Malformed},
    {"TruncatedToTheKind", "#lab=", LabLinkProblem::Malformed},
    {"VersionTwo", "#lab=2." + kGoodLink.substr(7), LabLinkProblem::WrongVersion},
    {"VersionZero", "#lab=0." + kGoodLink.substr(7), LabLinkProblem::WrongVersion},
    {"VersionWithLeadingZero", "#lab=01." + kGoodLink.substr(7), LabLinkProblem::Malformed},
    {"VersionNegative", "#lab=-1." + kGoodLink.substr(7), LabLinkProblem::Malformed},
    {"FileVersionNewer", Link(R"("kolidar": 1)", R"("kolidar": 2)"), LabLinkProblem::Refused},
    {"RestitutionOutOfRange", Link(R"("e": 0.8)", R"("e": 1.5)"), LabLinkProblem::Refused},
    {"MassOutOfRange", Link(R"("m": 2)", R"("m": 0)"), LabLinkProblem::Refused},
    {"SpeedOutOfRange", Link(R"("vx": -1)", R"("vx": -10.5)"), LabLinkProblem::Refused},
    {"BallOutsideTheBox", Link(R"("x": 2)", R"("x": 3.9)"), LabLinkProblem::Refused},
    {"HugeNumber", Link(R"("y": 1, "vx": 1.2)", R"("y": 1e999, "vx": 1.2)"), LabLinkProblem::Refused},
    {"OverlappingBalls", Link(R"("x": 2)", R"("x": 1.1)"), LabLinkProblem::Refused},
    {"NotJson", "#lab=1." + lab_control::Base64UrlText("kolidar: 1, e: 0.8"), LabLinkProblem::Refused},
    {"MarkupAsTheWholeFile", "#lab=1." + lab_control::Base64UrlText("<svg onload=alert(1)>"), LabLinkProblem::Refused},
    {"MarkupInTheFragment", "#lab=1.<img src=x onerror=alert(1)>", LabLinkProblem::Malformed},
    {"PercentEscapes", "#lab=1.%7B%22kolidar%22%3A1%7D", LabLinkProblem::Malformed},
    {"StandardBase64Digits", "#lab=1.eyJr+/", LabLinkProblem::Malformed},
    {"Padded", kGoodLink + "==", LabLinkProblem::Malformed},
    {"SliderLink", "#s=1.6.5.100", LabLinkProblem::NotLab},
    {"ScriptAddress", "javascript:alert(1)", LabLinkProblem::NoSetup},
    {"AddressWithoutFragment", "https://example.org/kolidar/", LabLinkProblem::NoSetup},
    {"EmptyFragment", "https://example.org/kolidar/#", LabLinkProblem::NoSetup},
    {"OneHundredKilobytes", kGoodLink + std::string(size_t{100} * 1024, 'A'), LabLinkProblem::TooLong},
};
// clang-format on

class BadLinks : public ::testing::TestWithParam<BadLink> {};

// Runs once for each row of kBadLinks, through both readers: ReadLabLink must give the row's
// problem, and the page must get no setup text and a message free of markup characters.
TEST_P(BadLinks, AreRefusedWithTheirReasonAndAMessageThatRepeatsNothingOfThem) {
    const BadLink& c = GetParam();
    const lab_control::LabSetupOrRefusal read = lab_control::ReadLabLink(c.link);
    // Checked first because std::get below throws if the link was read as a setup.
    ASSERT_TRUE(std::holds_alternative<lab_control::LabLinkRefusal>(read));
    const lab_control::LabLinkRefusal& refusal = std::get<lab_control::LabLinkRefusal>(read);
    EXPECT_EQ(refusal.problem, c.problem) << refusal.detail;
    // Detail goes with Refused alone, where the text was decoded but turned down as a file; with
    // the other problems it must be empty.
    EXPECT_EQ(refusal.detail.empty(), c.problem != LabLinkProblem::Refused) << refusal.detail;
    const lab_control::LabLinkReading forPage = lab_control::ReadLabLinkForPage(c.link);
    EXPECT_FALSE(forPage.opened);
    EXPECT_TRUE(forPage.setupText.empty());
    EXPECT_TRUE(forPage.message.ends_with("Otwarto ustawienia domyślne.")) << forPage.message;
    EXPECT_EQ(forPage.message.find_first_of("<>&"), std::string::npos) << forPage.message;
}

// The lambda names each run after its row, so a failure shows as TruncatedByOne, say, and not as a
// number.
INSTANTIATE_TEST_SUITE_P(LabLink, BadLinks, ::testing::ValuesIn(kBadLinks),
                         [](const auto& info) { return std::string(info.param.name); });

// Script in place of every value of the file: refused, whichever it is.
TEST(LabLink, ScriptInEveryFieldIsRefused) {
    for (const char* field : {R"("kolidar": 1)", R"("e": 0.8)", R"("walls": true)", R"("dimensions": 2)", R"("m": 1)",
                              R"("r": 0.15)", R"("x": 0.8)", R"("y": 1)", R"("vx": 1.2)", R"("vy": 0})"}) {
        std::string replaced = field;
        // The "vy" piece carries ball 1's closing brace. Cutting after the colon and space drops
        // it, so it is put back: "vy": 0} becomes "vy": , the script and }. Without it the file
        // would fail as broken JSON and not for the value.
        const bool closesBall = replaced.ends_with('}');
        replaced = replaced.substr(0, replaced.find(':') + 2) + std::string(kScript) + (closesBall ? "}" : "");
        const std::string link = Link(field, replaced);
        const lab_control::LabLinkReading forPage = lab_control::ReadLabLinkForPage(link);
        EXPECT_FALSE(forPage.opened) << field;
        EXPECT_EQ(forPage.message.find('<'), std::string::npos) << forPage.message;
        ASSERT_TRUE(std::holds_alternative<lab_control::LabLinkRefusal>(lab_control::ReadLabLink(link))) << field;
    }
    // The old list moves to the unknown name "was", which keeps the JSON whole, so that the text
    // in place of the balls is what gets refused.
    const std::string balls = Link(R"("balls": [)", R"("balls": )" + std::string(kScript) + ", \"was\": [");
    EXPECT_FALSE(lab_control::ReadLabLinkForPage(balls).opened);
    // A name the file does not know is passed over, and the page gets
    // the file as the program writes it, without the name.
    const lab_control::LabLinkReading extra =
        lab_control::ReadLabLinkForPage(Link(R"("walls": true)", R"("walls": true, "<script>": "<b>x</b>")"));
    // A refused link gives an empty setupText, in which the search for < below would find nothing
    // and pass.
    ASSERT_TRUE(extra.opened) << extra.message;
    EXPECT_EQ(extra.setupText.find('<'), std::string::npos) << extra.setupText;
}

}  // namespace
