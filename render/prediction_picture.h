// "Przewiduj"'s picture: the part of the experiment's picture around the
// contact, with both balls where they touch, ball 1's path in, and the
// arrows of the velocities after the collision: the pupil's predicted ones
// (dotted, each with a handle at its tip to drag) and, after the run, the
// measured ones (solid) beside them.  Drawn by our own rasteriser, as the
// frame is, so that both front ends show the same pixels.
#pragma once

#include <array>
#include <optional>

#include "render/pixel_buffer.h"
#include "render/surface.h"

namespace render {

// The picture is this part of the frame: the field either side of ball 2's
// resting place, wide enough for the arrows of the speeds a run reaches.
inline constexpr int kPredictionPictureLeft = 140;
inline constexpr int kPredictionPictureWidth = 290;
inline constexpr int kPredictionPictureHeight = 250;

// An arrow from a ball's centre, (dx, dy) in pixels, y down.
using ArrowOffset = std::array<double, 2>;

struct PredictionArrows {
    std::array<std::optional<ArrowOffset>, 2> predicted;
    std::array<std::optional<ArrowOffset>, 2> measured;
    // The ball whose arrow the keys move, marked; -1 for none.
    int selected = -1;
};

// The balls' centres at the contact, in the picture's pixels, for b at the
// impact slider's position.
std::array<Point, 2> ContactCentres(int impactPosition);

PixelBuffer RasterizePredictionPicture(int impactPosition, const PredictionArrows& arrows);

}  // namespace render
