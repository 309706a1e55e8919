// The "Laboratorium" picture, drawn on the drawing surface from what the lab
// screen's control shows (read only): the box, its border drawn as a wall
// when walls are on, a light grid every 0.5 m, the balls in their colours
// with their numbers (the lighter a ball, the paler its fill), velocity
// arrows, and as options momentum arrows, paths and the centre of mass with
// its velocity.  Thick lines and large balls, so that it reads on a
// projector.  Rasterised by our own rules (render/raster_surface.h), so the
// desktop and the page show the same pixels.
#pragma once

#include "lab_control/lab_screen_control.h"
#include "render/pixel_buffer.h"
#include "render/surface.h"

namespace render {

// The picture's scale and size: 180 pixels a metre, the 4 m x 2 m box and a
// margin round it.
inline constexpr int kLabPixelsPerMetre = 180;
inline constexpr int kLabMargin = 40;
inline constexpr int kLabPictureWidth = 4 * kLabPixelsPerMetre + 2 * kLabMargin;
inline constexpr int kLabPictureHeight = 2 * kLabPixelsPerMetre + 2 * kLabMargin;
// Arrows: pixels per m/s of velocity and per kg m/s of momentum.
inline constexpr double kLabVelocityScale = 60.0;
inline constexpr double kLabMomentumScale = 40.0;

struct LabPoint {
    double x = 0.0, y = 0.0;
};

// Between the lab's metres (y up) and the picture's pixels (y down), for the
// mouse as for the drawing; picture points are pixel coordinates, not
// rounded.
LabPoint PictureFromLab(double x, double y);
LabPoint LabFromPicture(double px, double py);
// The pixel a path passes through for a ball at `at`.
Point LabPathPixel(const lab_control::ShownBall& at);
// Where a velocity arrow of (vx, vy) from the ball at (x, y) ends, in the
// picture; and the velocity whose arrow would end at a picture point.
LabPoint VelocityTip(double x, double y, double vx, double vy);
LabPoint VelocityFromTip(double x, double y, double px, double py);

// Ball i's colour (outline and number's background, before paling).
Color LabBallColor(int ball);
// The fill of a ball of mass m when the heaviest on show has `heaviest`.
Color LabBallFill(int ball, double m, double heaviest);

// A line from `from` to `to` with a filled head at `to`, as the picture's
// arrows are drawn; nothing when it is shorter than two pixels.
void DrawLabArrow(Surface& surface, LabPoint from, LabPoint to, Color color, int width);

void DrawLabPicture(Surface& surface, const lab_control::LabScreenControl& control);
// The picture in two layers, drawn one over the other: the box with its
// grid and walls, which stays put between frames in the laboratory frame,
// and everything on it (paths, balls, arrows, numbers, the centre of mass).
struct LabBackground {
    bool walls = false;
    int dx = 0, dy = 0;  // the box's shift in pixels
    bool operator==(const LabBackground&) const = default;
};
LabBackground LabBackgroundOf(const lab_control::LabScreenControl& control);
void DrawLabBackground(Surface& surface, const LabBackground& background);
void DrawLabForeground(Surface& surface, const lab_control::LabScreenControl& control);
// The foreground is the paths (when shown) with the bodies over them: the
// balls, their arrows and numbers and the centre of mass.  The paths are a
// dotted 1-pixel line per ball, drawn in the balls' order, from tick 0 with
// a MoveTo and on with a LineTo to each tick's pixel that differs from the
// last; the bodies set every tool they draw with, whatever the surface's.
void DrawLabPaths(Surface& surface, const lab_control::LabScreenControl& control);
void DrawLabBodies(Surface& surface, const lab_control::LabScreenControl& control);
// The same into a kLabPictureWidth x kLabPictureHeight buffer.
void RasterizeLabPicture(PixelBuffer& picture, const lab_control::LabScreenControl& control);

}  // namespace render
