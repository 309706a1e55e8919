// The window's fixed layout reads from left to right whatever Qt is told:
// the window started with Qt's -reverse shows exactly the same pixels.
#include <gtest/gtest.h>

#include "tests/desktop/x_desktop.h"

namespace {

QByteArray MainWindowPixels(const QStringList& arguments) {
    XDesktop desktop(QSize(1280, 1024));
    if (!desktop.failure().isEmpty()) {
        ADD_FAILURE() << desktop.failure().toStdString();
        return {};
    }
    desktop.start(QStringLiteral(KOLIDAR_PROGRAM), arguments);
    const auto window = desktop.framedWindow(QStringLiteral("Kolidar 2D"));
    if (!window) {
        ADD_FAILURE() << "no main window";
        return {};
    }
    return desktop.pixels(*window);
}

TEST(LayoutDirection, ReverseOptionDoesNotMirrorTheWindow) {
    const QByteArray plain = MainWindowPixels({});
    const QByteArray reversed = MainWindowPixels({QStringLiteral("-reverse")});
    ASSERT_FALSE(plain.isEmpty());
    EXPECT_EQ(plain.size(), reversed.size());
    EXPECT_TRUE(plain == reversed) << "the window started with -reverse looks different";
}

}  // namespace
