// Where a companion window ("Pomiary", and any other that shows more of the
// main window's run) opens beside the main window: the rule's table.  The
// frames are openbox's: the main window's 580 x 422, "Pomiary"'s 646 x 675
// at its natural size, and what the main window keeps in sight is its
// picture and sliders.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ui/window_placement.h"

namespace {

const QSize kMain(580, 422);
const QSize kPomiary(646, 675);

QRect PictureAndSliders(QPoint mainAt) { return {mainAt + QPoint(5, 60), QSize(570, 300)}; }

struct PlacementCase {
    const char* name;
    QRect area;
    QPoint mainAt;
    QSize wanted;
    std::vector<QRect> open;
    QPoint mainMovedTo;
    QRect companion;
};

void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.name; }

class CompanionPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(CompanionPlacement, BesideTheMainWindowAndOnTheScreen) {
    const PlacementCase& c = GetParam();
    const kolidar::CompanionPlace placed = kolidar::PlaceCompanion({
        .main = QRect(c.mainAt, kMain),
        .keepVisible = PictureAndSliders(c.mainAt),
        .wanted = c.wanted,
        .smallest = c.wanted / 2,
        .area = c.area,
        .open = c.open,
    });
    EXPECT_EQ(placed.main, c.mainMovedTo);
    EXPECT_EQ(placed.companion, c.companion);
    // What holds in every case of the table.
    const QRect main(placed.main, kMain);
    EXPECT_TRUE(c.area.contains(placed.companion)) << "on the screen";
    EXPECT_TRUE(c.area.contains(main)) << "the main window on the screen";
    EXPECT_FALSE(placed.companion.intersects(PictureAndSliders(placed.main))) << "the picture and sliders in sight";
    for (const QRect& open : c.open) EXPECT_FALSE(placed.companion.intersects(open)) << "clear of the open ones";
}

// clang-format off
const PlacementCase kCases[] = {
    // The main window centred, as it opens.  Where it stands there is room
    // on neither side: it moves left by the least that leaves room.
    {"Laptop1366x768", {0, 0, 1366, 768}, {393, 173}, kPomiary, {},
     {140, 173}, {720, 93, 646, 675}},
    // As far to the left as to the right: the right side first.
    {"Laptop1600x900", {0, 0, 1600, 900}, {510, 239}, kPomiary, {},
     {374, 239}, {954, 225, 646, 675}},
    {"Desktop1920x1080", {0, 0, 1920, 1080}, {670, 329}, kPomiary, {},
     {670, 329}, {1250, 329, 646, 675}},
    // A panel takes the screen's top: the area starts below it.
    {"BelowAPanel", {0, 32, 1920, 1048}, {670, 345}, kPomiary, {},
     {670, 345}, {1250, 345, 646, 675}},
    // 1920 x 1080 at twice the scale, in the window's pixels: "Pomiary" is
    // made as wide as the room beside the main window, and as tall as the
    // screen, and scrolls.
    {"ProjectorAtScale2", {0, 0, 960, 540}, {190, 64}, kPomiary, {},
     {0, 64}, {580, 0, 380, 540}},
    // A portrait screen: below, the main window moved up to make room.
    {"Portrait", {0, 0, 800, 1280}, {110, 429}, kPomiary, {},
     {110, 183}, {110, 605, 646, 675}},
    // A third window with "Pomiary" open to the right: on the left, and the
    // main window stays.
    {"ThirdWindowOnTheOtherSide", {0, 0, 1920, 1080}, {670, 329}, {600, 500}, {{1250, 329, 646, 675}},
     {670, 329}, {70, 329, 600, 500}},
    // ... and where neither side has room left, at its smallest below the
    // sliders, clear of "Pomiary", rather than over either.
    {"ThirdWindowWithoutRoom", {0, 0, 1366, 768}, {140, 173}, {500, 400}, {{720, 93, 646, 675}},
     {140, 173}, {140, 568, 250, 200}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Screens, CompanionPlacement, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
