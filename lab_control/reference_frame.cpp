/*
 * Turns a world's balls into the ones to show, using means weighted by mass. BallsInFrame copies
 * the balls out, then subtracts the centre of mass's displacement since the start world from each
 * place and its present velocity from each velocity. Both worlds are only read and nothing is kept
 * between calls.
 */
#include "lab_control/reference_frame.h"

namespace lab_control {

CentreOfMass CentreOfMassOf(const std::vector<ShownBall>& balls) {
    CentreOfMass centre;
    double mx = 0.0;
    double my = 0.0;
    double px = 0.0;
    double py = 0.0;
    for (const ShownBall& ball : balls) {
        centre.m += ball.m;
        mx += ball.m * ball.x;
        my += ball.m * ball.y;
        px += ball.m * ball.vx;
        py += ball.m * ball.vy;
    }
    // With no balls the total mass is 0 and dividing would give NaN, so the centre stays all
    // zeros.
    if (centre.m > 0.0) {
        centre.x = mx / centre.m;
        centre.y = my / centre.m;
        centre.vx = px / centre.m;
        centre.vy = py / centre.m;
    }
    return centre;
}

std::vector<ShownBall> BallsNow(const lab::World& world) {
    std::vector<ShownBall> balls;
    for (int i = 0; i < world.ballCount(); ++i) {
        const lab::Ball ball = world.BallNow(i);
        balls.push_back({ball.m, ball.r, ball.x, ball.y, ball.vx, ball.vy});
    }
    return balls;
}

FrameShift ShiftOfFrame(const lab::World& now, const lab::World& start, ReferenceFrame frame) {
    if (frame == ReferenceFrame::Laboratory) return {};
    // The shift that brings the centre of mass back to its starting place.
    const CentreOfMass centre = CentreOfMassOf(BallsNow(now));
    const CentreOfMass origin = CentreOfMassOf(BallsNow(start));
    return {centre.x - origin.x, centre.y - origin.y};
}

std::vector<ShownBall> BallsInFrame(const lab::World& now, const lab::World& start, ReferenceFrame frame) {
    std::vector<ShownBall> balls = BallsNow(now);
    if (frame == ReferenceFrame::Laboratory) return balls;
    // Taken before the loop below, which overwrites the velocities this mean comes from.
    const CentreOfMass centre = CentreOfMassOf(balls);
    const FrameShift shift = ShiftOfFrame(now, start, frame);
    for (ShownBall& ball : balls) {
        ball.x -= shift.x;
        ball.y -= shift.y;
        // Masses 2 and 1 with vx 1.5 and 0 give a centre vx of 3 / 3 = 1, so they show 0.5 and -1.
        ball.vx -= centre.vx;
        ball.vy -= centre.vy;
    }
    return balls;
}

}  // namespace lab_control
