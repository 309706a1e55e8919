// The real program chooses its language at start-up: --lang over the user's
// interface languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), those when they
// start with English or Ukrainian, Polish otherwise, C included.  Seen from
// outside: the main window's pixels in each case.
#include <gtest/gtest.h>

#include "tests/desktop/x_desktop.h"

namespace {

// The main window's pixels, started with these arguments and these locale
// variables over a neutral C locale, on one desktop for all the starts.
class LanguageChoice : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(desktop.failure().isEmpty()) << desktop.failure().toStdString(); }

    QByteArray MainWindowPixels(const QStringList& arguments, const QStringList& locale) {
        desktop.endPrograms();
        QStringList environment{QStringLiteral("LANGUAGE="), QStringLiteral("LC_ALL="), QStringLiteral("LC_MESSAGES="),
                                QStringLiteral("LANG=C.UTF-8")};
        environment << locale;
        desktop.start(QStringLiteral(KOLIDAR_PROGRAM), arguments, environment);
        const auto window = desktop.framedWindow(QStringLiteral("Kolidar 2D"));
        if (!window) {
            ADD_FAILURE() << "no main window";
            return {};
        }
        return desktop.pixels(*window);
    }

    XDesktop desktop{QSize(1280, 1024)};
};

TEST_F(LanguageChoice, LangBeatsTheEnvironmentWhichBeatsPolish) {
    const QByteArray polish = MainWindowPixels({QStringLiteral("--lang"), QStringLiteral("pl")}, {});
    const QByteArray english = MainWindowPixels({QStringLiteral("--lang=en")}, {});
    const QByteArray ukrainian = MainWindowPixels({QStringLiteral("--lang"), QStringLiteral("uk")}, {});
    ASSERT_FALSE(polish.isEmpty());
    ASSERT_TRUE(polish != english && polish != ukrainian && english != ukrainian) << "the languages look alike";

    // The C locale is Polish, the program's own language.
    EXPECT_TRUE(MainWindowPixels({}, {}) == polish) << "LANG=C.UTF-8";
    // The interface languages choose, the first one counting.
    EXPECT_TRUE(MainWindowPixels({}, {QStringLiteral("LANGUAGE=uk:en")}) == ukrainian) << "LANGUAGE=uk:en";
    // LANGUAGE lists the interface languages even where a C locale formats
    // the numbers, as Qt reads them.
    EXPECT_TRUE(MainWindowPixels({}, {QStringLiteral("LC_ALL=C"), QStringLiteral("LANGUAGE=uk")}) == ukrainian)
        << "LC_ALL=C LANGUAGE=uk";
    EXPECT_TRUE(MainWindowPixels({}, {QStringLiteral("LANG=en_GB.UTF-8")}) == english) << "LANG=en_GB.UTF-8";
    // German's decimal comma reaches the readouts whatever the language.
    const QStringList german{QStringLiteral("LANG=de_DE.UTF-8")};
    EXPECT_TRUE(MainWindowPixels({}, german) == MainWindowPixels({QStringLiteral("--lang=pl")}, german))
        << "LANG=de_DE.UTF-8";
    // --lang beats them.
    EXPECT_TRUE(MainWindowPixels({QStringLiteral("--lang"), QStringLiteral("en")}, {QStringLiteral("LANGUAGE=uk")}) ==
                english)
        << "--lang en, LANGUAGE=uk";
    EXPECT_TRUE(MainWindowPixels({QStringLiteral("--lang=pl")}, {QStringLiteral("LC_ALL=en_US.UTF-8")}) == polish)
        << "--lang=pl, LC_ALL=en_US.UTF-8";
}

}  // namespace
