// Where the windows open on a desktop whose window manager frames them with
// a title bar: the whole frame centred on the screen, and a window larger
// than the screen with its title bar and menu on it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "tests/desktop/x_desktop.h"

namespace {

const QSize kScreen(1280, 1024);

struct Opening {
    const char* name;
    QString program;
    QStringList arguments;
    QString title;
    int scale = 1;  // QT_SCALE_FACTOR: the window is placed in steps of this many pixels
};

void PrintTo(const Opening& c, std::ostream* out) { *out << c.name; }

const Opening kMainWindow{"MainWindow", KOLIDAR_PROGRAM, {}, "Kolidar 2D"};
const Opening kAboutDialog{"AboutDialog", OPEN_HELP_DIALOG, {"Oprogramie1"}, "O programie"};
const Opening kDescriptionDialog{"DescriptionDialog", OPEN_HELP_DIALOG, {"Opisprogramu1"}, "Opis programu"};

// Along one axis: a frame that fits is centred, to the pixel that halving
// leaves over, or the `slack` that scaling leaves; one that does not starts
// where the area starts.
void ExpectPlacedAlong(const char* axis, int start, int length, int areaStart, int areaLength, int slack) {
    if (length > areaLength) {
        EXPECT_EQ(start, areaStart) << axis << ": the frame is larger than the screen";
        return;
    }
    const int before = start - areaStart;
    const int after = areaStart + areaLength - (start + length);
    EXPECT_LE(std::abs(before - after), slack)
        << axis << ": " << before << " px before the frame, " << after << " after";
}

class WindowOpening : public ::testing::TestWithParam<Opening> {};

TEST_P(WindowOpening, CentresItsWholeFrameOnTheScreenOrKeepsItsCornerOnIt) {
    const Opening& opening = GetParam();
    XDesktop desktop(kScreen);
    ASSERT_EQ(desktop.failure().toStdString(), "");
    desktop.start(opening.program, opening.arguments, {QStringLiteral("QT_SCALE_FACTOR=%1").arg(opening.scale)});
    const auto window = desktop.framedWindow(opening.title);
    ASSERT_TRUE(window.has_value()) << "no framed window titled " << opening.title.toStdString();
    // Without a title bar the check could not tell the frame from the window.
    ASSERT_GT(window->frame.top(), window->frame.bottom());

    const QRect area = desktop.workArea();
    ASSERT_FALSE(area.isEmpty());
    const QRect outer = window->outer();
    SCOPED_TRACE(QStringLiteral("frame %1,%2 %3x%4 on %5x%6")
                     .arg(outer.x())
                     .arg(outer.y())
                     .arg(outer.width())
                     .arg(outer.height())
                     .arg(area.width())
                     .arg(area.height())
                     .toStdString());
    ExpectPlacedAlong("x", outer.left(), outer.width(), area.left(), area.width(), 2 * opening.scale - 1);
    ExpectPlacedAlong("y", outer.top(), outer.height(), area.top(), area.height(), 2 * opening.scale - 1);
    EXPECT_TRUE(area.contains(outer.topLeft()));
}

Opening AtScale3(Opening opening, const char* name) {
    opening.name = name;
    opening.scale = 3;
    return opening;
}

// At scale factor 3 the main window (1734 x 1203) is larger than the screen
// both ways, the description dialog (1296 x 1137) too, and the about dialog
// (1209 x 993) only in height, once its frame is added.
INSTANTIATE_TEST_SUITE_P(Desktop, WindowOpening,
                         ::testing::Values(kMainWindow, kAboutDialog, kDescriptionDialog,
                                           AtScale3(kMainWindow, "MainWindowAtScale3"),
                                           AtScale3(kDescriptionDialog, "DescriptionDialogAtScale3"),
                                           AtScale3(kAboutDialog, "AboutDialogAtScale3")),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
