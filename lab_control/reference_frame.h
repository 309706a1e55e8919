// The frame the lab is shown in: the laboratory's own, or the centre of
// mass's.  In the centre-of-mass frame the picture moves with the centre of
// mass, which therefore stays where it was at the start, and every velocity
// is taken relative to it, so the momenta add up to zero.
//
// Display only: the world itself always runs in the laboratory frame.  The
// transform is computed in the engine's exact style (+ - * / only, summed in
// the balls' order, no contraction: this library is compiled as lab/ is), so
// the desktop and the page draw the same pixels from it.
#pragma once

#include <vector>

#include "lab/world.h"

namespace lab_control {

enum class ReferenceFrame { Laboratory, CentreOfMass };

// A ball as shown: its mass, radius, place and velocity in the frame.
struct ShownBall {
    double m = 0.0, r = 0.0;
    double x = 0.0, y = 0.0;
    double vx = 0.0, vy = 0.0;
};

struct CentreOfMass {
    double m = 0.0;  // the total mass
    double x = 0.0, y = 0.0;
    double vx = 0.0, vy = 0.0;
};

CentreOfMass CentreOfMassOf(const std::vector<ShownBall>& balls);

// The world's balls as they are at its time, in the laboratory frame.
std::vector<ShownBall> BallsNow(const lab::World& world);

// How far the frame has moved from the laboratory's since the start, in
// metres: the picture draws the box and its grid shifted back by this.
// Zero in the laboratory frame.
struct FrameShift {
    double x = 0.0, y = 0.0;
};
FrameShift ShiftOfFrame(const lab::World& now, const lab::World& start, ReferenceFrame frame);

// The balls of `now` in `frame`; `start` is the run's world at tick 0, whose
// centre of mass the centre-of-mass frame keeps in place.
std::vector<ShownBall> BallsInFrame(const lab::World& now, const lab::World& start, ReferenceFrame frame);

}  // namespace lab_control
