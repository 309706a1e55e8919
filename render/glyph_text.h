// The speed readouts' text, drawn without a font engine at run time: one-bit
// pictures of Liberation Sans at 14 pixels (render/readout_atlas.h), placed as
// Qt placed them, so the picture is the same wherever the program runs.
//
// The atlas holds what a readout can contain (" v12=0123456789.,-") and the
// decimal separators of the locales Qt and glibc know: ".", "," and the
// Arabic U+066B.  Any other character, and every byte that does not begin
// well-formed UTF-8, is drawn and measured as a full stop: the one character
// of a readout that varies is the separator, and "." reads as one everywhere.
#pragma once

#include <string_view>

#include "render/pixel_buffer.h"
#include "render/row_spans.h"
#include "render/surface.h"

namespace render {

struct ReadoutAtlas;

struct TextExtent {
    int width;
    int height;
};

// The cell a readout occupies, from its top-left corner.
TextExtent MeasureText(std::string_view utf8);

// Fills the text cell at top-left (x, y) with `background`, then draws the
// glyphs in `color`.  Clipped to the buffer.  Every pixel written is added to
// `written` when it is given.
void DrawText(PixelBuffer& target, int x, int y, std::string_view utf8, Color color, Color background,
              RowSpans* written = nullptr);

// MeasureText and DrawText with a given atlas: the generator checks a new
// atlas through the very code that will draw it.
TextExtent MeasureTextWith(const ReadoutAtlas& atlas, std::string_view utf8);
void DrawTextWith(const ReadoutAtlas& atlas, PixelBuffer& target, int x, int y, std::string_view utf8, Color color,
                  Color background, RowSpans* written = nullptr);

}  // namespace render
