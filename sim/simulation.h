// The experiment: two balls of equal radius, ball 1 sent from the left at a
// resting ball 2, scattered elastically, and stopped at the edges of the field.
//
// Lengths are pixels of the 570 x 250 picture, whose y axis points down.
// Velocities keep y pointing *up*, so y positions move by subtraction.
//
// Arithmetic: every right-hand side is evaluated in the x87's extended
// precision (sim::Extended, see extended.h) and only then stored into a
// double.  That is how the program has always computed, and on-screen
// results (step counts, final pixels, readouts) depend on it for a few
// percent of slider settings.
#pragma once

#include <cstdint>

#include "sim/extended.h"

namespace sim {

struct SimState {
    double dt = 0.0;              // time advanced per step; 0 while idle
    double b = 0.0;               // impact parameter, in ball radii
    int32_t px1 = 0;              // ball 1 centre x, rounded
    int32_t px2 = 0;              // ball 2 centre x, rounded
    int32_t r = 10;               // radius of both balls
    double x1 = 0.0;              // ball 1 centre x
    double x2 = 0.0;              // ball 2 centre x
    double v1 = 0.0;              // initial speed of ball 1
    double v2 = 0.0;              // initial speed of ball 2 (the target rests)
    double y1 = 0.0;              // ball 1 centre y on its model line (before -h)
    double y2 = 0.0;              // ball 2 centre y on its model line (before +h)
    double d = 0.0;               // horizontal centre distance at contact
    int32_t py1 = 0;              // ball 1 model y, rounded
    int32_t py2 = 0;              // ball 2 model y, rounded
    double m = 0.0;               // mass ratio m1/m2
    int32_t k = 10;               // slider speed units -> pixels per time unit
    int32_t h = 0;                // vertical half-offset between the two paths
    int32_t hit = 0;              // 1 once the balls have touched
    uint8_t out1 = 0;             // 1 once ball 1 has reached an edge
    uint8_t out2 = 0;             // 1 once ball 2 has reached an edge
    double vx1 = 0.0, vy1 = 0.0;  // ball 1 velocity, y up
    double vx2 = 0.0, vy2 = 0.0;  // ball 2 velocity, y up
    double u1 = 0.0, u2 = 0.0;    // speeds after the collision
    double fi1 = 0.0, fi2 = 0.0;  // directions after the collision, radians, CCW from +x

    friend bool operator==(const SimState&, const SimState&) = default;
};

// The time step that Start applies per tick.
inline constexpr double kRunningDt = 0.033334;

// Field edges and the fixed points of the experiment, in picture pixels.
inline constexpr int kFieldLeft = 80;
inline constexpr int kFieldRight = 490;
inline constexpr int kFieldTop = 0;
inline constexpr int kFieldBottom = 250;
inline constexpr int kStartX = 90;    // where ball 1 and its path start
inline constexpr int kTargetX = 285;  // where ball 2 rests
inline constexpr int kLineY = 125;    // the model line of both balls

// Slider ranges.
inline constexpr int kSpeedMin = 2, kSpeedMax = 10, kSpeedDefault = 6;
inline constexpr int kMassMin = 1, kMassMax = 9, kMassDefault = 5;
inline constexpr int kImpactMin = 0, kImpactMax = 199, kImpactDefault = 100;

// Nearest integer, halves to the even neighbour (the FPU's default mode).
int Round(Extended value);

// The slider mappings and Restart take a position outside its slider's range
// as the nearest end of the range, as the slider itself would.
//
// Mass slider 1..9 -> 0.2, 0.4, 0.6, 0.8, 1, 2, 3, 4, 5.
double MassRatioFromPosition(int position);
// Impact slider 0..199 -> 0.00 .. 1.99 (never 2, so the roots stay real).
double ImpactFromPosition(int position);
// Speed slider 2..10 -> 20 .. 100 pixels per time unit (k = 10).
double SpeedFromPosition(int position);

// Puts the experiment back to its starting picture.  Leaves u1, u2, d, h and
// the rounded positions alone: the next step recomputes them before anyone
// reads them.
void Restart(SimState& state, int speedPosition, int massPosition, int impactPosition);

// Advances the experiment by state.dt.  Returns true when both balls have
// stopped, so that the caller can switch its timer off before drawing.
bool Step(SimState& state);

}  // namespace sim
