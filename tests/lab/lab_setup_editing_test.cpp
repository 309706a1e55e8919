// Editing a setup as the lab screen does: typed values with the setup
// file's checks and a message for a refused one; dragging a ball never into
// another ball or through a wall; the velocity arrow's tip.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "lab/setup_file.h"
#include "lab_control/setup_editor.h"
#include "tests/lab/lab_test_support.h"

namespace {

using lab_control::BallField;
using lab_testing::MakeSetup;

lab::Setup TwoBalls(bool walls = true, int dimensions = 2) {
    return MakeSetup(1.0, walls, dimensions, {{1.0, 0.15, 1.0, 1.0, 1.0, 0.0}, {2.0, 0.2, 2.5, 1.0, 0.0, 0.0}});
}

struct TypedCase {
    const char* name;
    int ball;
    BallField field;
    const char* typed;
    bool accepted;
    double expected;   // the field afterwards, when accepted
    const char* says;  // part of the refusal
};

class TypedValue : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedValue, IsTakenOrRefusedWithAMessageAndNothingChanged) {
    const TypedCase& c = GetParam();
    lab::Setup setup = TwoBalls();
    const lab::Setup before = setup;
    const std::string refusal = lab_control::SetBallText(setup, c.ball, c.field, c.typed);
    if (c.accepted) {
        EXPECT_EQ(refusal, "");
        EXPECT_EQ(lab_control::FieldValue(setup.balls[static_cast<size_t>(c.ball)], c.field), c.expected);
        EXPECT_EQ(lab::SetupProblem(setup), "");
    } else {
        EXPECT_NE(refusal.find(c.says), std::string::npos) << refusal;
        EXPECT_EQ(setup, before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedValue,
    ::testing::Values(TypedCase{"comma", 0, BallField::Mass, "2,5", true, 2.5, ""},
                      TypedCase{"point_and_spaces", 0, BallField::Vx, " -3.25 ", true, -3.25, ""},
                      TypedCase{"exponent", 1, BallField::Radius, "1e-1", true, 0.1, ""},
                      TypedCase{"leading_point", 0, BallField::Y, ",5", true, 0.5, ""},
                      TypedCase{"word", 0, BallField::Mass, "dwa", false, 0, "liczba"},
                      TypedCase{"empty", 0, BallField::Mass, "", false, 0, "liczba"},
                      TypedCase{"two_points", 0, BallField::X, "1.2.3", false, 0, "liczba"},
                      TypedCase{"mass_too_small", 0, BallField::Mass, "0,05", false, 0, "0.1 do 10"},
                      TypedCase{"radius_too_large", 1, BallField::Radius, "0.31", false, 0, "0.05 do 0.3"},
                      TypedCase{"speed_too_large", 1, BallField::Vy, "-10.5", false, 0, "-10 do 10"},
                      TypedCase{"into_the_other_ball", 0, BallField::X, "2.2", false, 0, "kulę 2"},
                      TypedCase{"through_the_wall", 0, BallField::Y, "1.9", false, 0, "ściany"},
                      TypedCase{"largest_radius", 1, BallField::Radius, "0.3", true, 0.3, ""},
                      TypedCase{"radius_into_the_other_ball", 1, BallField::Radius, "1,3e-1", true, 0.13, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SetupEditing, OneDimensionKeepsTheLineAndRefusesAcrossIt) {
    lab::Setup setup = TwoBalls(true, 1);
    EXPECT_NE(lab_control::SetBallText(setup, 1, BallField::Vy, "1"), "");
    EXPECT_EQ(lab_control::SetBallText(setup, 1, BallField::Y, "0.5"), "");
    EXPECT_EQ(setup.balls[0].y, 0.5);
    EXPECT_EQ(lab::SetupProblem(setup), "");
    // Into 1D: every ball onto ball 1's line, at rest across it.
    lab::Setup flat = MakeSetup(1.0, true, 2, {{1.0, 0.15, 1.0, 1.0, 1.0, 2.0}, {1.0, 0.15, 3.0, 0.4, 0.0, -1.0}});
    EXPECT_EQ(lab_control::SetDimensions(flat, 1), "");
    EXPECT_EQ(flat.balls[1].y, 1.0);
    EXPECT_EQ(flat.balls[0].vy, 0.0);
    EXPECT_EQ(lab::SetupProblem(flat), "");
    // Two balls one above the other would overlap on the line: refused.
    lab::Setup stacked = MakeSetup(1.0, true, 2, {{1.0, 0.15, 1.0, 1.0, 0, 0}, {1.0, 0.15, 1.1, 0.5, 0, 0}});
    const lab::Setup before = stacked;
    EXPECT_NE(lab_control::SetDimensions(stacked, 1), "");
    EXPECT_EQ(stacked, before);
}

TEST(SetupEditing, BallCountAddsBallsWhereThereIsRoomAndDropsTheLast) {
    lab::Setup setup = TwoBalls();
    EXPECT_EQ(lab_control::SetBallCount(setup, 5), "");
    ASSERT_EQ(setup.balls.size(), 5U);
    EXPECT_EQ(lab::SetupProblem(setup), "");
    EXPECT_EQ(lab_control::SetBallCount(setup, 1), "");
    ASSERT_EQ(setup.balls.size(), 1U);
    EXPECT_EQ(setup.balls[0], TwoBalls().balls[0]);
    lab::Setup line = TwoBalls(true, 1);
    EXPECT_EQ(lab_control::SetBallCount(line, 4), "");
    EXPECT_EQ(lab::SetupProblem(line), "");
    // Walls back on with a ball outside the box: refused.
    lab::Setup open = MakeSetup(1.0, false, 2, {{1.0, 0.15, 5.0, 1.0, 0, 0}});
    EXPECT_NE(lab_control::SetWalls(open, true), "");
    EXPECT_FALSE(open.walls);
}

// The gap between two balls' surfaces.
double Gap(const lab::BallSetup& a, const lab::BallSetup& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)) - a.r - b.r;
}

TEST(BallDrag, StopsAgainstAnotherBallAndNeverJumpsOverIt) {
    // Straight at ball 2 and beyond it: the ball stops touching it.
    lab::Setup setup = TwoBalls();
    lab_control::DragBall(setup, 0, 3.5, 1.0);
    EXPECT_EQ(lab::SetupProblem(setup), "");
    EXPECT_LT(setup.balls[0].x, setup.balls[1].x);
    EXPECT_GE(Gap(setup.balls[0], setup.balls[1]), 0.0);
    EXPECT_LT(Gap(setup.balls[0], setup.balls[1]), 1e-6);
    EXPECT_EQ(setup.balls[1], TwoBalls().balls[1]);
    // Slightly off the line of centres: it slides round no further than the
    // other ball's side, and stays outside it.
    lab::Setup aside = TwoBalls();
    lab_control::DragBall(aside, 0, 3.5, 1.1);
    EXPECT_EQ(lab::SetupProblem(aside), "");
    EXPECT_GE(Gap(aside.balls[0], aside.balls[1]), 0.0);
}

TEST(BallDrag, StopsAtAWallAndSlidesAlongIt) {
    lab::Setup setup = TwoBalls();
    lab_control::DragBall(setup, 0, -1.0, 1.0);
    EXPECT_EQ(lab::SetupProblem(setup), "");
    EXPECT_NEAR(setup.balls[0].x, setup.balls[0].r, 1e-6);
    EXPECT_GE(setup.balls[0].x, setup.balls[0].r);
    // Into the corner: along the left wall down to the floor.
    lab_control::DragBall(setup, 0, -1.0, -1.0);
    EXPECT_EQ(lab::SetupProblem(setup), "");
    EXPECT_NEAR(setup.balls[0].y, setup.balls[0].r, 1e-6);
    // Up along the left wall, the sideways part refused.
    lab_control::DragBall(setup, 0, -2.0, 1.5);
    EXPECT_EQ(setup.balls[0].y, 1.5);
    // Walls off: past the box's edge, to the picture's margin only.
    lab::Setup open = TwoBalls(false);
    lab_control::DragBall(open, 0, -0.1, 1.0);
    EXPECT_EQ(open.balls[0].x, -0.1);
    lab_control::DragBall(open, 0, -3.0, 1.0);
    EXPECT_NEAR(open.balls[0].x, -lab_control::kFreeMargin, 1e-6);
    // 1D: along the line only.
    lab::Setup line = TwoBalls(true, 1);
    lab_control::DragBall(line, 0, 0.5, 0.3);
    EXPECT_EQ(line.balls[0].x, 0.5);
    EXPECT_EQ(line.balls[0].y, 1.0);
}

TEST(BallDrag, VelocityTipIsClampedAndFlatIn1D) {
    lab::Setup setup = TwoBalls();
    lab_control::SetVelocity(setup, 1, 12.0, -3.5);
    EXPECT_EQ(setup.balls[1].vx, 10.0);
    EXPECT_EQ(setup.balls[1].vy, -3.5);
    lab::Setup line = TwoBalls(true, 1);
    lab_control::SetVelocity(line, 0, -2.0, 4.0);
    EXPECT_EQ(line.balls[0].vx, -2.0);
    EXPECT_EQ(line.balls[0].vy, 0.0);
    EXPECT_EQ(lab::SetupProblem(line), "");
}

}  // namespace
