// Editing a lab setup as the screen does: a typed value, the ball count, e,
// "Ściany" and "1D", a ball dragged on the picture and its velocity arrow's
// tip.  Every edit keeps the setup one the setup file's checks accept
// (lab::SetupProblem): a value that would break them is refused with a
// message for the user, in the current language, and the setup is left as
// it was; a drag stops where the ball would touch another ball or a wall.
#pragma once

#include <string>
#include <string_view>

#include "lab/setup.h"

namespace lab_control {

enum class BallField { Mass, Radius, X, Y, Vx, Vy };
inline constexpr int kBallFieldCount = 6;

double FieldValue(const lab::BallSetup& ball, BallField field);

// A number as typed: "1,5", "1.5", "-2", " 3e-1 ".  Nothing for anything
// else.
bool ReadTypedNumber(std::string_view text, double& value);

// Each returns an empty string when the edit is made, or why it is refused.
std::string SetBallText(lab::Setup& setup, int ball, BallField field, std::string_view typed);
std::string SetBallValue(lab::Setup& setup, int ball, BallField field, double value);
// Adds balls where there is room (at rest), or drops the last ones.
std::string SetBallCount(lab::Setup& setup, int count);
std::string SetWalls(lab::Setup& setup, bool walls);
// 1D puts every ball on ball 1's line, at rest across it.
std::string SetDimensions(lab::Setup& setup, int dimensions);
// e in whole per cent, 0 to 100 (clamped).
void SetRestitutionPercent(lab::Setup& setup, int percent);

// Moves the ball towards (x, y) in a straight line, as far as it can go
// without overlapping another ball or (walls on) crossing a wall, then
// slides it along whatever stopped it.  In 1D it moves along its line only.
void DragBall(lab::Setup& setup, int ball, double x, double y);
// The velocity arrow's tip: each component clamped to the allowed speed,
// vy 0 in 1D.
void SetVelocity(lab::Setup& setup, int ball, double vx, double vy);

// With walls off a dragged ball's centre stays within this margin around the
// box, the part of the world the picture shows.
inline constexpr double kFreeMargin = 0.25;  // m

}  // namespace lab_control
