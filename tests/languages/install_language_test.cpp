// Installing a language replaces the one before: the program's texts, the
// Qt-free code's and Qt's own buttons all speak the last one installed.
#include <QApplication>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appearance/language.h"
#include "ui/languages.h"

namespace {

using appearance::Language;

struct SequenceCase {
    const char* name;
    std::vector<Language> installed;  // in this order; the last one counts
    const char* quit;                 // the menu's "&Koniec"
    const char* change;               // the values table's "Zmiana", through the Qt-free translator
    const char* cancel;               // Qt's own Cancel button
};

void PrintTo(const SequenceCase& c, std::ostream* out) { *out << c.name; }

class InstallLanguage : public ::testing::TestWithParam<SequenceCase> {
protected:
    void TearDown() override { kolidar::InstallLanguage(*qApp, Language::Polish); }
};

TEST_P(InstallLanguage, LeavesTheLastOneInstalled) {
    const SequenceCase& c = GetParam();
    for (Language language : c.installed) {
        EXPECT_TRUE(kolidar::InstallLanguage(*qApp, language)) << appearance::LanguageCode(language);
    }
    EXPECT_EQ(QCoreApplication::translate("MainWindow", "&Koniec"), QString::fromUtf8(c.quit));
    EXPECT_EQ(appearance::Translated("Measurements", "Zmiana"), c.change);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(c.cancel));
}

// clang-format off
const SequenceCase kSequences[] = {
    {"Polish", {Language::Polish}, "&Koniec", "Zmiana", "Anuluj"},
    {"English", {Language::English}, "&Quit", "Change", "Cancel"},
    {"Ukrainian", {Language::Ukrainian}, "&Вихід", "Зміна", "Скасувати"},
    {"EnglishThenPolish", {Language::English, Language::Polish}, "&Koniec", "Zmiana", "Anuluj"},
    {"UkrainianThenEnglish", {Language::Ukrainian, Language::English}, "&Quit", "Change", "Cancel"},
    {"PolishThenUkrainianTwice", {Language::Polish, Language::Ukrainian, Language::Ukrainian}, "&Вихід", "Зміна",
     "Скасувати"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Sequences, InstallLanguage, ::testing::ValuesIn(kSequences),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
