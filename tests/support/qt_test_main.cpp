// One QApplication for all the tests of a program, on the offscreen platform
// unless the caller chose another: test discovery runs the program with no
// display.
#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "ui/fonts.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A data folder of the process's own, for it and the programs it starts:
    // the runs list a test makes never joins the user's kept one, nor
    // another test's.
    const QTemporaryDir dataFolder;
    if (dataFolder.isValid()) qputenv("XDG_DATA_HOME", dataFolder.path().toUtf8());
    // Qt takes its own options (-platform, -display, ...) out of argv first.
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kolidar"));
    kolidar::InstallFontSubstitutes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
