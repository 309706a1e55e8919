/*
 * Runs DrawFrame on a new RasterSurface per call, so no pen or brush setting carries over between
 * frames.
 */
#include "render/rasterized_frame.h"

#include "render/raster_surface.h"
#include "render/scene.h"

namespace render {

void RasterizeFrame(PixelBuffer& frame, const sim::SimState& state, std::string_view decimalSeparator) {
    RasterSurface surface(frame);
    DrawFrame(surface, state, decimalSeparator);
}

}  // namespace render
