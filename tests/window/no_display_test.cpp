// The real program started without any display.
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

TEST(NoDisplayTest, ProgramSaysSoAndExitsWithStatus1) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A display or an inherited platform such as offscreen would let the program start, so all
    // three leave the child's copy of the environment.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(variable));
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KOLIDAR_PROGRAM), {});
    ASSERT_TRUE(program.waitForFinished(10000));

    // Checked before the code: an abort counts as CrashExit, and exitCode() then means nothing.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    const QString message = QString::fromUtf8(program.readAllStandardError());
    EXPECT_TRUE(message.contains(QStringLiteral("no display"))) << message.toStdString();
    // One line in all: extra output fails too.
    EXPECT_EQ(message.count(QLatin1Char('\n')), 1) << message.toStdString();
}

}  // namespace
