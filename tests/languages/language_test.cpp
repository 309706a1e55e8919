// The languages without any toolkit: their codes, the choice from the user's
// interface languages, and the translator the front ends install.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "appearance/language.h"

namespace {

using appearance::Language;

// The list is in the user's order of preference and may be empty.
struct InterfaceCase {
    const char* name;
    std::vector<std::string> interfaceLanguages;
    Language chosen;
};

void PrintTo(const InterfaceCase& c, std::ostream* out) { *out << c.name; }

class Interface : public ::testing::TestWithParam<InterfaceCase> {};

// GermanThenUkrainian shows the rule: "de-DE" comes first and is not one of the three languages,
// so the result is Polish although "uk-UA" follows. The cases also fix that letter case is ignored
// and that the language part may end at '-', '_' or '@'.
TEST_P(Interface, ChoosesByTheFirstLanguageOnly) {
    EXPECT_EQ(appearance::LanguageForInterface(GetParam().interfaceLanguages), GetParam().chosen);
}

// clang-format off
const InterfaceCase kInterfaces[] = {
    // Qt's tags and the environment's locale names alike.
    {"UkrainianTag", {"uk-UA"}, Language::Ukrainian},
    {"UkrainianBare", {"uk"}, Language::Ukrainian},
    {"UkrainianLocaleName", {"uk_UA.UTF-8"}, Language::Ukrainian},
    {"EnglishLocaleName", {"en_GB.UTF-8"}, Language::English},
    {"EnglishWithModifier", {"en@euro"}, Language::English},
    {"EnglishUpperCase", {"EN-US"}, Language::English},
    {"EnglishWithScript", {"en-Latn-US"}, Language::English},
    {"Polish", {"pl-PL"}, Language::Polish},
    // Everything else, the C locale included, is the program's own Polish.
    {"C", {"C"}, Language::Polish},
    {"CUtf8", {"C.UTF-8"}, Language::Polish},
    {"Posix", {"POSIX"}, Language::Polish},
    {"EmptyTag", {""}, Language::Polish},
    {"NoLanguages", {}, Language::Polish},
    {"German", {"de"}, Language::Polish},
    {"GermanThenUkrainian", {"de-DE", "uk-UA"}, Language::Polish},
    {"UkrainianThenEnglish", {"uk", "en"}, Language::Ukrainian},
    // A longer code is another language, not one of ours.
    {"ThreeLetterCode", {"ukr"}, Language::Polish},
    {"LanguageName", {"english"}, Language::Polish},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Languages, Interface, ::testing::ValuesIn(kInterfaces),
                         [](const auto& info) { return std::string(info.param.name); });

// The loop alone would still pass if two languages had swapped their codes in both directions, so
// the codes themselves are pinned below.
TEST(LanguageCode, RoundTripsForEveryLanguage) {
    for (Language language : {Language::Polish, Language::English, Language::Ukrainian}) {
        EXPECT_EQ(appearance::LanguageFromCode(appearance::LanguageCode(language)), language)
            << appearance::LanguageCode(language);
    }
    EXPECT_EQ(appearance::LanguageCode(Language::Polish), "pl");
    EXPECT_EQ(appearance::LanguageCode(Language::English), "en");
    EXPECT_EQ(appearance::LanguageCode(Language::Ukrainian), "uk");
}

// Stricter than the choice from interface languages: "EN" and "uk_UA" resemble tags accepted
// there, but here there is no case folding, trimming or cutting at a separator.
TEST(LanguageCode, RefusesAnythingButTheExactCodes) {
    for (const char* code : {"", "EN", "Pl", "ua", "ukr", "en-GB", "uk_UA", " en", "en ", "de", "english"}) {
        EXPECT_EQ(appearance::LanguageFromCode(code), std::nullopt) << '"' << code << '"';
    }
}

// The translator is global: each test leaves none behind.
class TranslatorTest : public ::testing::Test {
protected:
    // Runs after a failed ASSERT too, so a translator set by a broken test cannot reach the next
    // one.
    void TearDown() override { appearance::SetTranslator({}); }
};

TEST_F(TranslatorTest, WithoutOneThePolishComesBackAsItIs) {
    EXPECT_EQ(appearance::Translated("MainWindow", "Parametr zderzenia"), "Parametr zderzenia");
    // Empty text must come back empty rather than as some placeholder.
    EXPECT_EQ(appearance::Translated("Picture", ""), "");
}

TEST_F(TranslatorTest, AsksTheInstalledOneWithContextAndText) {
    appearance::SetTranslator([](std::string_view context, std::string_view polish) {
        return std::string(context) + "|" + std::string(polish);
    });
    EXPECT_EQ(appearance::Translated("Measurements", "Zmiana"), "Measurements|Zmiana");
    EXPECT_EQ(appearance::Translated("Picture", "Kule zderzyły się. "), "Picture|Kule zderzyły się. ");
}

TEST_F(TranslatorTest, AnEmptyOneBringsPolishBack) {
    appearance::SetTranslator([](std::string_view, std::string_view) { return std::string("Change"); });
    // Proves that the translator was in use. Without this step the last check could pass even if
    // SetTranslator had done nothing.
    ASSERT_EQ(appearance::Translated("Measurements", "Zmiana"), "Change");
    appearance::SetTranslator({});
    EXPECT_EQ(appearance::Translated("Measurements", "Zmiana"), "Zmiana");
}

}  // namespace
