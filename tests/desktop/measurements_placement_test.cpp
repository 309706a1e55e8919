// Where "Pomiary" opens on a desktop whose window manager frames it: beside
// the main window, neither covering the other, on the common laptop and
// desktop screens and on a projector's at twice the scale, where it is made
// smaller and scrolls; both windows whole on the screen always.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/desktop/x_desktop.h"

namespace {

struct Screen {
    const char* name;
    QSize size;
    int scale = 1;            // QT_SCALE_FACTOR
    bool tallEnough = false;  // the screen holds "Pomiary" level with the main window's top
};

QString Shown(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

struct Opened {
    QRect area, main, measurements;
};

// Both windows' frames once "Pomiary" has opened on `screen`.
std::optional<Opened> OpenOn(const Screen& screen) {
    XDesktop desktop(screen.size);
    EXPECT_EQ(desktop.failure().toStdString(), "");
    // The helper chooses the menu command as a user would.
    desktop.start(OPEN_HELP_DIALOG, {QStringLiteral("Pomiary1")},
                  {QStringLiteral("QT_SCALE_FACTOR=%1").arg(screen.scale)});
    const auto measurements = desktop.framedWindow(QStringLiteral("Pomiary"));
    const auto main = desktop.framedWindow(QStringLiteral("Kolidar 2D"));
    if (!main || !measurements) return std::nullopt;
    EXPECT_GT(measurements->frame.top(), measurements->frame.bottom()) << "framed with a title bar";
    return Opened{desktop.workArea(), main->outer(), measurements->outer()};
}

class MeasurementsOpening : public ::testing::TestWithParam<Screen> {};

TEST_P(MeasurementsOpening, BesideTheMainWindowAndOnTheScreen) {
    const std::optional<Opened> opened = OpenOn(GetParam());
    ASSERT_TRUE(opened.has_value());
    const QRect& area = opened->area;
    const QRect& beside = opened->measurements;
    const QRect& mainFrame = opened->main;
    SCOPED_TRACE(QStringLiteral("main window %1, Pomiary %2, on %3")
                     .arg(Shown(mainFrame), Shown(beside), Shown(area))
                     .toStdString());
    EXPECT_TRUE(area.contains(beside)) << "Pomiary on the screen";
    EXPECT_TRUE(area.contains(mainFrame)) << "the main window on the screen";
    EXPECT_FALSE(beside.intersects(mainFrame)) << "beside, not over, the main window";
    if (GetParam().tallEnough) {
        EXPECT_EQ(beside.top(), mainFrame.top());
    }
}

INSTANTIATE_TEST_SUITE_P(Desktop, MeasurementsOpening,
                         ::testing::Values(Screen{"Laptop", {1366, 768}}, Screen{"WideLaptop", {1600, 900}},
                                           Screen{"Wide", {1920, 1080}, 1, true},
                                           Screen{"ProjectorAtScale2", {1920, 1080}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the screen holds both at their natural sizes, "Pomiary" opens at
// its natural size, as on a wide screen, and the main window moves over to
// make room for it rather than "Pomiary" being made smaller.
TEST(MeasurementsOpening, AtItsNaturalSizeWhereTheScreenHoldsBoth) {
    const std::optional<Opened> wide = OpenOn({"Wide", {1920, 1080}});
    ASSERT_TRUE(wide.has_value());
    for (const Screen& laptop : {Screen{"Laptop", {1366, 768}}, Screen{"WideLaptop", {1600, 900}}}) {
        SCOPED_TRACE(laptop.name);
        const std::optional<Opened> opened = OpenOn(laptop);
        ASSERT_TRUE(opened.has_value());
        EXPECT_EQ(opened->measurements.size(), wide->measurements.size());
        EXPECT_FALSE(opened->measurements.intersects(opened->main));
    }
}

}  // namespace
