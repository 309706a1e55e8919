// One whole frame of the experiment: field, balls, velocity arrows, dotted
// paths and speed readouts, drawn from scratch on a 570 x 250 surface.
#pragma once

#include <functional>
#include <string_view>

#include "render/surface.h"
#include "sim/simulation.h"

namespace render {

inline constexpr int kFrameWidth = 570;
inline constexpr int kFrameHeight = 250;

// Paints the background and the field, advances the experiment by one step
// (sim::oblicz2), then draws the balls, arrows, paths and readouts.  When the
// step reports that both balls have stopped, onBothStopped runs at once,
// before anything of the balls is drawn.  Returns the step's report.
bool DrawFrame(Surface& surface, sim::SimState& state, std::string_view decimalSeparator,
               const std::function<void()>& onBothStopped = {});

// DrawFrame in its two parts.  DrawField paints the background and the field,
// the same pixels in every frame, and leaves the same tools set;
// DrawExperiment draws the rest over them with those tools.
void DrawField(Surface& surface);
bool DrawExperiment(Surface& surface, sim::SimState& state, std::string_view decimalSeparator,
                    const std::function<void()>& onBothStopped = {});

}  // namespace render
