// The readout face as small one-bit pictures: every character a speed readout
// can contain, with the pen advances and pair kerning the readouts were laid
// out with when Qt drew them.  The data (readout_atlas_data.cpp) is generated
// by scripts/make-readout-atlas; do not edit it by hand.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
namespace render {

struct AtlasGlyph {
    char32_t codepoint;
    int8_t advance;  // how far the pen moves past this glyph, before kerning
    int8_t left;     // the picture's first column, from the pen position
    int8_t top;      // the picture's first row, from the top of the cell
    uint8_t width;   // at most 16: one row is one uint16_t
    uint8_t height;
    uint16_t firstRow;  // index of the picture's top row in ReadoutAtlas::rows
};

// Added to the advance of `left` when `right` follows it.
struct AtlasKerning {
    char32_t left;
    char32_t right;
    int8_t adjust;
};

struct ReadoutAtlas {
    int cellHeight;
    std::span<const AtlasGlyph> glyphs;      // ascending by codepoint
    std::span<const uint16_t> rows;          // a row's leftmost pixel is bit (width - 1)
    std::span<const AtlasKerning> kernings;  // ascending by (left, right)
    char32_t standIn;                        // drawn for a character the atlas lacks

    size_t SizeInBytes() const {
        return glyphs.size_bytes() + rows.size_bytes() + kernings.size_bytes() + sizeof(ReadoutAtlas);
    }
};

extern const ReadoutAtlas kReadoutAtlas;

}  // namespace render
