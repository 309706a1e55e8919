// A whole frame of the experiment drawn by our own rasteriser into a pixel
// buffer: what the web page shows on every tick, and what the tests and the
// window's live frame are compared with.
#pragma once

#include <string_view>

#include "render/pixel_buffer.h"
#include "sim/simulation.h"

namespace render {

// Draws one whole frame of `state` into `frame` (kFrameWidth x kFrameHeight;
// a smaller buffer gets the top-left part of it), as DrawFrame does.
void RasterizeFrame(PixelBuffer& frame, const sim::SimState& state, std::string_view decimalSeparator);

}  // namespace render
