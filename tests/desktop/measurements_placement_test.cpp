// Where "Pomiary" opens on a desktop whose window manager frames it: beside
// the main window, neither covering the other, on the common laptop and
// desktop screens and on a projector's at twice the scale, where it is made
// smaller and scrolls; both windows whole on the screen always.
#include <gtest/gtest.h>

#include <string>

#include "tests/desktop/x_desktop.h"

namespace {

struct Screen {
    const char* name;
    QSize size;
    int scale = 1;  // QT_SCALE_FACTOR
};

QString Shown(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

class MeasurementsOpening : public ::testing::TestWithParam<Screen> {};

TEST_P(MeasurementsOpening, BesideTheMainWindowAndOnTheScreen) {
    const Screen& screen = GetParam();
    XDesktop desktop(screen.size);
    ASSERT_EQ(desktop.failure().toStdString(), "");
    // The helper chooses the menu command as a user would.
    desktop.start(OPEN_HELP_DIALOG, {QStringLiteral("Pomiary1")},
                  {QStringLiteral("QT_SCALE_FACTOR=%1").arg(screen.scale)});
    const auto measurements = desktop.framedWindow(QStringLiteral("Pomiary"));
    const auto main = desktop.framedWindow(QStringLiteral("Kolidar 2D"));
    ASSERT_TRUE(main.has_value() && measurements.has_value());
    ASSERT_GT(measurements->frame.top(), measurements->frame.bottom()) << "framed with a title bar";

    const QRect area = desktop.workArea();
    const QRect beside = measurements->outer();
    const QRect mainFrame = main->outer();
    SCOPED_TRACE(QStringLiteral("main window %1, Pomiary %2, on %3")
                     .arg(Shown(mainFrame), Shown(beside), Shown(area))
                     .toStdString());
    EXPECT_TRUE(area.contains(beside)) << "Pomiary on the screen";
    EXPECT_TRUE(area.contains(mainFrame)) << "the main window on the screen";
    EXPECT_FALSE(beside.intersects(mainFrame)) << "beside, not over, the main window";
}

INSTANTIATE_TEST_SUITE_P(Desktop, MeasurementsOpening,
                         ::testing::Values(Screen{"Laptop", {1366, 768}}, Screen{"WideLaptop", {1600, 900}},
                                           Screen{"Wide", {1920, 1080}}, Screen{"ProjectorAtScale2", {1920, 1080}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
