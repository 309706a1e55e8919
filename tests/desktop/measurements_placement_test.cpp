// Where "Pomiary" opens on a desktop whose window manager frames it: beside
// the main window where the screen has room, and on the screen always.
#include <gtest/gtest.h>

#include <string>

#include "tests/desktop/x_desktop.h"

namespace {

struct Screen {
    const char* name;
    QSize size;
    bool roomBeside;  // the screen is wide enough for both frames side by side
};

class MeasurementsOpening : public ::testing::TestWithParam<Screen> {};

TEST_P(MeasurementsOpening, BesideTheMainWindowAndOnTheScreen) {
    const Screen& screen = GetParam();
    XDesktop desktop(screen.size);
    ASSERT_EQ(desktop.failure().toStdString(), "");
    // The helper chooses the menu command as a user would.
    desktop.start(OPEN_HELP_DIALOG, {QStringLiteral("Pomiary1")});
    const auto main = desktop.framedWindow(QStringLiteral("Kolidar 2D"));
    const auto measurements = desktop.framedWindow(QStringLiteral("Pomiary"));
    ASSERT_TRUE(main.has_value() && measurements.has_value());
    ASSERT_GT(measurements->frame.top(), measurements->frame.bottom()) << "framed with a title bar";

    const QRect area = desktop.workArea();
    const QRect beside = measurements->outer();
    EXPECT_TRUE(area.contains(beside)) << "on the screen";
    if (screen.roomBeside) {
        EXPECT_FALSE(beside.intersects(main->outer())) << "beside, not over, the main window";
        EXPECT_EQ(beside.top(), main->outer().top());
    }
}

INSTANTIATE_TEST_SUITE_P(Desktop, MeasurementsOpening,
                         ::testing::Values(Screen{"Wide", {1920, 1080}, true}, Screen{"Laptop", {1366, 768}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
