// Where a window's outer frame goes on the screen's available area.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ui/window_placement.h"

namespace {

struct FrameCase {
    const char* name;
    QSize frame;
    QRect area;
    QPoint topLeft;
};

void PrintTo(const FrameCase& c, std::ostream* out) { *out << c.name; }

class FramePosition : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FramePosition, CentresTheFrameAndKeepsItsCornerOnTheArea) {
    EXPECT_EQ(kolidar::CentredFramePosition(GetParam().frame, GetParam().area), GetParam().topLeft);
}

// clang-format off
const FrameCase kFrames[] = {
    // The main window with openbox's frame on a 1280 x 1024 screen.
    {"Fits", {580, 422}, {0, 0, 1280, 1024}, {350, 301}},
    {"OddRemainderGoesAfter", {581, 423}, {0, 0, 1280, 1024}, {349, 300}},
    // A panel along the top and one along the left leave a smaller area.
    {"AreaBesideAPanel", {580, 422}, {48, 30, 1232, 994}, {374, 316}},
    {"ExactlyTheArea", {1232, 994}, {48, 30, 1232, 994}, {48, 30}},
    // At scale factor 3 the main window is 1734 x 1203, in pixels of the screen.
    {"LargerBothWays", {1736, 1224}, {0, 0, 1280, 1024}, {0, 0}},
    {"LargerBesideAPanel", {1736, 1224}, {48, 30, 1232, 994}, {48, 30}},
    {"TallerOnly", {1211, 1140}, {0, 0, 1280, 1024}, {34, 0}},
    {"WiderOnly", {1300, 422}, {0, 0, 1280, 1024}, {0, 301}},
    {"OnASecondScreen", {580, 422}, {1280, 0, 1920, 1080}, {1950, 329}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Frames, FramePosition, ::testing::ValuesIn(kFrames),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
