#include "render/glyph_text.h"

#include <algorithm>
#include <cstdint>

#include "render/readout_atlas.h"

namespace render {

namespace {

constexpr char32_t kInvalid = 0xFFFFFFFF;

// The next character of `text` from `at`, which moves past it.  A byte that
// does not start a well-formed UTF-8 sequence is one character of its own,
// so broken text still takes a defined amount of room.
char32_t NextCodepoint(std::string_view text, size_t& at) {
    const auto lead = static_cast<uint8_t>(text[at++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t cp = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, smallest = 0x10000;
    } else {
        return kInvalid;
    }
    if (text.size() - at < static_cast<size_t>(extra)) return kInvalid;
    for (int i = 0; i < extra; ++i) {
        const auto next = static_cast<uint8_t>(text[at + i]);
        if ((next & 0xC0) != 0x80) return kInvalid;
        cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < smallest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kInvalid;
    at += extra;
    return cp;
}

const AtlasGlyph* Find(const ReadoutAtlas& atlas, char32_t cp) {
    const auto found = std::lower_bound(atlas.glyphs.begin(), atlas.glyphs.end(), cp,
                                        [](const AtlasGlyph& g, char32_t c) { return g.codepoint < c; });
    return found != atlas.glyphs.end() && found->codepoint == cp ? &*found : nullptr;
}

// The atlas's glyph for `cp`, or its stand-in for a character it lacks.
const AtlasGlyph& GlyphFor(const ReadoutAtlas& atlas, char32_t cp) {
    const AtlasGlyph* glyph = Find(atlas, cp);
    return glyph != nullptr ? *glyph : *Find(atlas, atlas.standIn);
}

int Kerning(const ReadoutAtlas& atlas, char32_t left, char32_t right) {
    const auto found = std::lower_bound(atlas.kernings.begin(), atlas.kernings.end(), std::pair{left, right},
                                        [](const AtlasKerning& k, std::pair<char32_t, char32_t> p) {
                                            return std::pair{k.left, k.right} < p;
                                        });
    return found != atlas.kernings.end() && found->left == left && found->right == right ? found->adjust : 0;
}

// Calls `visit(glyph, penX)` for each glyph of the text, left to right, and
// returns the pen position after the last one: the width of the cell.
template <typename Visit>
int Lay(const ReadoutAtlas& atlas, std::string_view utf8, Visit visit) {
    size_t at = 0;
    if (utf8.empty()) return 0;
    const AtlasGlyph* glyph = &GlyphFor(atlas, NextCodepoint(utf8, at));
    int pen = 0;
    while (true) {
        visit(*glyph, pen);
        pen += glyph->advance;
        if (at == utf8.size()) return pen;
        const AtlasGlyph* next = &GlyphFor(atlas, NextCodepoint(utf8, at));
        pen += Kerning(atlas, glyph->codepoint, next->codepoint);
        glyph = next;
    }
}

}  // namespace

TextExtent MeasureTextWith(const ReadoutAtlas& atlas, std::string_view utf8) {
    return {Lay(atlas, utf8, [](const AtlasGlyph&, int) {}), atlas.cellHeight};
}

void DrawTextWith(const ReadoutAtlas& atlas, PixelBuffer& target, int x, int y, std::string_view utf8, Color color,
                  Color background, RowSpans* written) {
    // Positions are worked out in 64 bits: a cell placed far outside the
    // buffer is clipped away rather than wrapping round into it.
    const TextExtent cell = MeasureTextWith(atlas, utf8);
    const int64_t left = std::clamp<int64_t>(x, -1, target.width());
    const int64_t right = std::clamp<int64_t>(int64_t{x} + cell.width, -1, target.width());
    for (int64_t row = std::max<int64_t>(y, 0); row < std::min<int64_t>(int64_t{y} + cell.height, target.height());
         ++row) {
        target.FillSpan(static_cast<int>(row), static_cast<int>(left), static_cast<int>(right), background);
        if (written != nullptr) {
            written->Add(static_cast<int>(row), static_cast<int>(std::max<int64_t>(left, 0)), static_cast<int>(right));
        }
    }
    Lay(atlas, utf8, [&](const AtlasGlyph& glyph, int pen) {
        for (int r = 0; r < glyph.height; ++r) {
            const int64_t py = int64_t{y} + glyph.top + r;
            if (py < 0 || py >= target.height()) continue;
            const uint16_t bits = atlas.rows[glyph.firstRow + r];
            for (int c = 0; c < glyph.width; ++c) {
                const int64_t px = int64_t{x} + pen + glyph.left + c;
                if ((bits >> (glyph.width - 1 - c) & 1U) != 0 && px >= 0 && px < target.width()) {
                    target.Set(static_cast<int>(px), static_cast<int>(py), color);
                    if (written != nullptr) {
                        written->Add(static_cast<int>(py), static_cast<int>(px), static_cast<int>(px) + 1);
                    }
                }
            }
        }
    });
}

TextExtent MeasureText(std::string_view utf8) { return MeasureTextWith(kReadoutAtlas, utf8); }

void DrawText(PixelBuffer& target, int x, int y, std::string_view utf8, Color color, Color background,
              RowSpans* written) {
    DrawTextWith(kReadoutAtlas, target, x, y, utf8, color, background, written);
}

}  // namespace render
