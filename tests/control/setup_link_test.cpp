// Setup links: every slider setting there and back, and the links that must
// be refused, each for its own reason.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "control/setup_link.h"
#include "sim/simulation.h"

namespace {

using control::LinkProblem;
using control::ReadSetupLink;
using control::SliderSetup;

// Walks the full product of the three slider ranges, taken from the simulation's own limits, so a
// changed limit is covered without editing the test. The first failing combination ends the whole
// test, since ASSERT returns from the body.
TEST(SetupLink, EverySliderSettingComesBackExactlyFromItsLink) {
    for (int speed = sim::kSpeedMin; speed <= sim::kSpeedMax; ++speed) {
        for (int mass = sim::kMassMin; mass <= sim::kMassMax; ++mass) {
            for (int impact = sim::kImpactMin; impact <= sim::kImpactMax; ++impact) {
                const SliderSetup setup{speed, mass, impact};
                const std::string fragment = control::SetupLinkFragment(setup);
                // As the page's address, as its fragment, and as that without its "#".
                for (const std::string& link : {control::SetupLink("https://example.org/kolidar/?lang=en", setup),
                                                fragment, fragment.substr(1)}) {
                    const auto read = ReadSetupLink(link);
                    // Must come before std::get, which throws when the variant holds the other
                    // alternative.
                    ASSERT_TRUE(std::holds_alternative<SliderSetup>(read)) << link;
                    ASSERT_EQ(std::get<SliderSetup>(read), setup) << link;
                }
            }
        }
    }
}

TEST(SetupLink, IsThePagesAddressWithTheSetupInPlaceOfItsFragment) {
    // After the kind "s" come the version, speed, mass and impact, joined by dots: version 1, then
    // 6, 5 and 100.
    EXPECT_EQ(control::SetupLinkFragment({6, 5, 100}), "#s=1.6.5.100");
    // With no address the link is the fragment alone. These are the lowest settings; speed 1 or
    // mass 0 is refused in the table below.
    EXPECT_EQ(control::SetupLink("", {2, 1, 0}), "#s=1.2.1.0");
    // The old fragment is replaced, not followed by a second one. These are the highest settings;
    // 11, 10 and 200 are out of range.
    EXPECT_EQ(control::SetupLink("https://example.org/k/#s=1.6.5.100", {10, 9, 199}),
              "https://example.org/k/#s=1.10.9.199");
}

struct BadLink {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    // A std::string rather than a char pointer, so that a link can contain a NUL.
    std::string link;
    LinkProblem problem;
};

// GoogleTest finds this by argument type and prints the short name in place of the row's contents,
// which can run to 100 KB.
void PrintTo(const BadLink& c, std::ostream* out) { *out << c.name; }

class BadLinks : public ::testing::TestWithParam<BadLink> {};

TEST_P(BadLinks, AreRefusedForTheirReason) {
    const auto read = ReadSetupLink(GetParam().link);
    ASSERT_TRUE(std::holds_alternative<LinkProblem>(read));
    EXPECT_EQ(std::get<LinkProblem>(read), GetParam().problem);
    // Each reason used in the table must also have a text to show.
    EXPECT_FALSE(control::LinkProblemText(GetParam().problem).empty());
}

// Some rows fix which reason wins when several fit. Over-long links are TooLong although their
// fields are malformed too. Impact 200 is OutOfRange, but 1000, with a fourth digit, is Malformed.
// NulInside passes its length, 13, because the string would otherwise end at the NUL as "#s=1.6",
// which is Malformed anyway, and the row would no longer test the NUL.
const BadLink kBadLinks[] = {
    {"Empty", "", LinkProblem::NoSetup},
    {"HashAlone", "#", LinkProblem::NoSetup},
    {"AddressWithoutFragment", "https://example.org/kolidar/", LinkProblem::NoSetup},
    {"AddressWithEmptyFragment", "https://example.org/kolidar/#", LinkProblem::NoSetup},
    {"TruncatedAfterKind", "#s=", LinkProblem::Malformed},
    {"TruncatedAfterVersion", "#s=1", LinkProblem::Malformed},
    {"TruncatedAfterSpeed", "#s=1.6", LinkProblem::Malformed},
    {"TruncatedAfterMass", "#s=1.6.5", LinkProblem::Malformed},
    {"TruncatedAtLastDot", "#s=1.6.5.", LinkProblem::Malformed},
    {"OneFieldTooMany", "#s=1.6.5.100.7", LinkProblem::Malformed},
    {"VersionZero", "#s=0.6.5.100", LinkProblem::WrongVersion},
    {"VersionTwo", "#s=2.6.5.100", LinkProblem::WrongVersion},
    {"VersionLetters", "#s=v1.6.5.100", LinkProblem::Malformed},
    {"SpeedBelow", "#s=1.1.5.100", LinkProblem::OutOfRange},
    {"SpeedAbove", "#s=1.11.5.100", LinkProblem::OutOfRange},
    {"MassZero", "#s=1.6.0.100", LinkProblem::OutOfRange},
    {"MassAbove", "#s=1.6.10.100", LinkProblem::OutOfRange},
    {"ImpactAbove", "#s=1.6.5.200", LinkProblem::OutOfRange},
    {"ImpactFourDigits", "#s=1.6.5.1000", LinkProblem::Malformed},
    {"HugeNumber", "#s=1.99999999999999999999.5.100", LinkProblem::Malformed},
    {"NegativeImpact", "#s=1.6.5.-1", LinkProblem::Malformed},
    {"PlusSign", "#s=1.+6.5.100", LinkProblem::Malformed},
    {"LeadingZero", "#s=1.06.5.100", LinkProblem::Malformed},
    {"Fraction", "#s=1.6.5.10,5", LinkProblem::Malformed},
    {"Spaces", "#s=1. 6.5.100", LinkProblem::Malformed},
    {"TrailingNewline", "#s=1.6.5.100\n", LinkProblem::Malformed},
    {"NulInside", std::string("#s=1.6\0.5.100", 13), LinkProblem::Malformed},
    {"FullwidthDigit", "#s=1.\xef\xbc\x96.5.100", LinkProblem::Malformed},
    {"PercentEncodedDigit", "#s=1.%36.5.100", LinkProblem::Malformed},
    {"PercentEncodedDot", "#s=1.6%2E5.100", LinkProblem::Malformed},
    {"PercentEncodedKind", "#%73=1.6.5.100", LinkProblem::UnknownKind},
    {"DoubleEncoded", "#s=1.6.5.%2531%2530%2530", LinkProblem::Malformed},
    {"MarkupInVersion", "#s=<img src=x onerror=alert(1)>.6.5.100", LinkProblem::Malformed},
    {"MarkupInSpeed", "#s=1.<img src=x onerror=alert(1)>.5.100", LinkProblem::Malformed},
    {"MarkupInMass", "#s=1.6.<svg onload=alert(1)>.100", LinkProblem::Malformed},
    {"MarkupInImpact", "#s=1.6.5.<script>alert(1)</script>", LinkProblem::Malformed},
    {"ScriptAsKind", "#javascript:alert(1)", LinkProblem::UnknownKind},
    {"ScriptWithoutHash", "javascript:alert(1)", LinkProblem::NoSetup},
    {"ScriptInImpact", "#s=1.6.5.javascript:alert(1)", LinkProblem::Malformed},
    {"UpperCaseKind", "#S=1.6.5.100", LinkProblem::UnknownKind},
    {"OtherKind", "#x=1.6.5.100", LinkProblem::UnknownKind},
    {"QueryInFragment", "#?s=1.6.5.100", LinkProblem::UnknownKind},
    {"LabSetup", "#lab=1.eyJrb2xpZGFyIjoxfQ", LinkProblem::LabSetup},
    {"TooLong", "#s=1.6.5.100" + std::string(size_t{100} * 1024, '0'), LinkProblem::TooLong},
    {"TooLongOfDots", "#s=1." + std::string(3000, '.'), LinkProblem::TooLong},
};

// Names each case after its row, as in SetupLink/BadLinks.AreRefusedForTheirReason/VersionTwo,
// instead of by index, so inserting a row doesn't rename the others.
INSTANTIATE_TEST_SUITE_P(SetupLink, BadLinks, ::testing::ValuesIn(kBadLinks),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
