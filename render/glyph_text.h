// The speed readouts' text, drawn without a font engine at run time.
#pragma once

#include <string_view>

#include "render/pixel_buffer.h"
#include "render/surface.h"

namespace render {

struct TextExtent {
    int width;
    int height;
};

// The cell a readout occupies, from its top-left corner.
TextExtent MeasureText(std::string_view utf8);

// Fills the text cell at top-left (x, y) with `background`, then draws the
// glyphs in `color`.  Clipped to the buffer.
void DrawText(PixelBuffer& target, int x, int y, std::string_view utf8, Color color, Color background);

}  // namespace render
