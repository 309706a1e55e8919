// What the tests of the windows in each language share: installing a
// language around a test, and the program's Polish texts as the committed
// translation files list them.
#pragma once

#include <QSet>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>

#include "appearance/language.h"

namespace languagetest {

// Each test in its language; Polish again afterwards.
class InLanguage : public ::testing::TestWithParam<appearance::Language> {
protected:
    void SetUp() override;
    void TearDown() override;
    static appearance::Language language() { return GetParam(); }
};

// The Polish source texts whose translation into `language` differs from
// them, read from translations/kolidar_<code>.ts.
QSet<QString> PolishTextsTranslatedDifferently(appearance::Language language);

struct LanguageName {
    std::string operator()(const ::testing::TestParamInfo<appearance::Language>& info) const;
};

}  // namespace languagetest

namespace appearance {
void PrintTo(Language language, std::ostream* out);
}
