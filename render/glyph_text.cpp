#include "render/glyph_text.h"

namespace render {

namespace {
// Until the readout face is drawn here, a cell of a typical digit's size per
// byte keeps the frame's layout honest.
constexpr int kCellHeight = 16;
constexpr int kCharWidth = 8;
}  // namespace

TextExtent MeasureText(std::string_view utf8) {
    return {static_cast<int>(utf8.size()) * kCharWidth, kCellHeight};
}

void DrawText(PixelBuffer& target, int x, int y, std::string_view utf8, Color /*color*/, Color background) {
    const TextExtent extent = MeasureText(utf8);
    for (int row = y; row < y + extent.height; ++row) target.FillSpan(row, x, x + extent.width, background);
}

}  // namespace render
