// One QApplication for all the tests of a program, on the offscreen platform
// unless the caller chose another: test discovery runs the program with no
// display.
#include <QApplication>

#include <gtest/gtest.h>

#include "ui/fonts.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt takes its own options (-platform, -display, ...) out of argv first.
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kolidar"));
    kolidar::InstallFontSubstitutes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
