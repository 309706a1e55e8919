// The lab picture's words for screen readers: each ball's place, speed and
// direction, and after a collision a polite announcement of what collided
// and the speeds after.  In the current language, in the frame shown.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lab/world.h"
#include "lab_control/reference_frame.h"

namespace lab_control {

std::string LabPictureWords(const std::vector<ShownBall>& balls, std::string_view frameName,
                            std::string_view decimalSeparator);

// The announcement of a frame's collisions, `after` the balls as shown once
// they were resolved; empty for none.
std::string CollisionAnnouncement(const std::vector<lab::Collision>& collisions, const std::vector<ShownBall>& after,
                                  std::string_view decimalSeparator);

// The direction of (vx, vy) in whole degrees, counter-clockwise from the
// right, 0 to 359.
int DirectionDegrees(double vx, double vy);

}  // namespace lab_control
