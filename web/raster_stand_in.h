// Temporary: draws the frame into a PixelBuffer until the real rasterizer
// (render/raster_surface.h) is on main.  Same signature, rough shapes, and
// text as bit columns of its bytes, so that what the page shows still
// follows every value the frame depends on.
#pragma once

#include <functional>
#include <string_view>

#include "render/pixel_buffer.h"
#include "sim/simulation.h"

namespace render {

bool RasterizeFrame(PixelBuffer& frame, sim::SimState& state, std::string_view decimalSeparator,
                    const std::function<void()>& onBothStopped = {});

}  // namespace render
