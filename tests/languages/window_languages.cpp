/*
 * Runs tests under the language given by their parameter and supplies the set of Polish texts that
 * a translation changes. SetUp switches the shared application object and TearDown puts Polish
 * back, so the language never carries over to the next test.
 */
#include "tests/languages/window_languages.h"

#include <QApplication>
#include <QFile>
#include <QXmlStreamReader>

#include "ui/languages.h"

namespace languagetest {

void InLanguage::SetUp() {
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs in the wrong
    // language.
    ASSERT_TRUE(kolidar::InstallLanguage(*qApp, language())) << appearance::LanguageCode(language());
}

void InLanguage::TearDown() { kolidar::InstallLanguage(*qApp, appearance::Language::Polish); }

QSet<QString> PolishTextsTranslatedDifferently(appearance::Language language) {
    const std::string_view code = appearance::LanguageCode(language);
    QFile file(QStringLiteral(KOLIDAR_SOURCE_DIR "/translations/kolidar_%1.ts")
                   .arg(QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()))));
    QSet<QString> texts;
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << file.fileName().toStdString();
        return texts;
    }
    QXmlStreamReader reader(&file);
    QString source;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement()) continue;
        if (reader.name() == QLatin1String("source")) source = reader.readElementText();
        // readElementText stops on the end tag, so a source just read fails this name check and
        // waits for the translation that follows it.
        if (reader.name() == QLatin1String("translation") && reader.readElementText() != source) texts.insert(source);
    }
    if (reader.hasError()) ADD_FAILURE() << reader.errorString().toStdString();
    // A nearly empty set would let checks over it pass without testing much.
    EXPECT_GT(texts.size(), 50) << "too few texts read from " << file.fileName().toStdString();
    return texts;
}

std::string LanguageName::operator()(const ::testing::TestParamInfo<appearance::Language>& info) const {
    return std::string(appearance::LanguageCode(info.param));
}

}  // namespace languagetest

namespace appearance {
void PrintTo(Language language, std::ostream* out) { *out << LanguageCode(language); }
}  // namespace appearance
