// One whole frame of the experiment: field, balls, velocity arrows, dotted
// paths and speed readouts, drawn from scratch on a 570 x 250 surface.
#pragma once

#include <string_view>

#include "appearance/window_layout.h"
#include "render/surface.h"
#include "sim/simulation.h"

namespace render {

// The frame fills the window's picture.
inline constexpr int kFrameWidth = appearance::kPicture.width;
inline constexpr int kFrameHeight = appearance::kPicture.height;

// Paints the background and the field, then the balls, arrows, paths and
// readouts of `state` as it stands.  Drawing never advances the experiment
// (the run control steps it before asking for a frame), so the same state
// draws the same frame however often it is drawn.
void DrawFrame(Surface& surface, const sim::SimState& state, std::string_view decimalSeparator);

// DrawFrame in its two parts.  DrawField paints the background and the field,
// the same pixels in every frame, and leaves the same tools set;
// DrawExperiment draws the rest over them with those tools.
void DrawField(Surface& surface);
void DrawExperiment(Surface& surface, const sim::SimState& state, std::string_view decimalSeparator);

}  // namespace render
