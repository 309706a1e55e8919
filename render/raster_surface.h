// The drawing surface on our own rasteriser: every pixel of the frame comes
// from the rules below, computed with integers (and, for ellipses only,
// correctly rounded double + - * / and sqrt, and exact floor and ceil), so
// the same calls give the same pixels on every processor and in WebAssembly.
//
// Pixel (x, y) is the unit square [x, x+1) x [y, y+1); its centre is
// (x + 1/2, y + 1/2).
//  - Rectangle and Ellipse own [x1, x2) x [y1, y2); an empty box draws
//    nothing.  The pen is a frame of its width inside the box, the brush
//    fills the rest.  An ellipse covers, row by row, the pixels whose centres
//    lie inside the ellipse inscribed in the box; its brush part is the
//    ellipse of the box shrunk by the pen width on every side.
//  - LineTo draws from the current point towards the end point, which is not
//    drawn, and moves the current point there; a line of no length draws
//    nothing.  It is Bresenham's line: one pixel per step along the longer
//    axis, the other coordinate the exact line's rounded to nearest with
//    halves going towards +infinity, so a line and its reverse share pixels.
//  - A pen of width w puts, for each pixel of that line, a w x w block with
//    its top-left corner at (x - w/2, y - w/2): width 2 covers x-1..x and
//    y-1..y, centred on the line's own points, so an arrow leaving a ball's
//    centre lies symmetrically about it.
//  - The dotted pen draws one pixel and skips two (the look the program's
//    paths have always had), counted along the longer axis from the last
//    MoveTo.  The count runs on from one LineTo to the next: a path keeps its
//    even spacing round a corner, and the dots of a path that grows from a
//    fixed start stay where they are from frame to frame.  A dotted pen
//    wider than 1 draws solid, as GDI's pens do.
//  - Polygon fills the pixels whose centres lie inside the closed path by the
//    even-odd rule (a centre exactly on a side counts as inside when that
//    side is on its left), then outlines the path with the pen, each side
//    drawn as LineTo would; the current point does not move.
//  - TextOut fills the text cell, top-left at (x, y), with the brush colour
//    and draws the glyph atlas's readout face on it in the font colour.
//  - Nothing is ever written outside the buffer.  Coordinates are clamped to
//    +-2^24, far beyond any picture, so that every product fits in 64 bits.
#pragma once

#include <cstdint>
#include <string_view>

#include "render/pixel_buffer.h"
#include "render/row_spans.h"
#include "render/surface.h"

namespace render {

// What a surface's drawing calls have set: the pen, brush, font colour and
// the current point.  These are a fresh GDI canvas's: black 1-pixel solid
// pen, white brush, black font, current point (0, 0).
struct RasterTools {
    Color penColor = kBlack;
    int penWidth = 1;
    PenStyle penStyle = PenStyle::Solid;
    Color brushColor{255, 255, 255};
    Color fontColor = kBlack;
    Point position;
    int64_t dotCount = 0;
};

class RasterSurface final : public Surface {
public:
    using Tools = RasterTools;

    // Draws into `target`, which must outlive the surface, starting with
    // `tools` (a fresh canvas's unless others are given).  When `written`
    // is given (with a row per row of `target`), every pixel written is
    // added to it.
    explicit RasterSurface(PixelBuffer& target, const Tools& tools = {}, RowSpans* written = nullptr)
        : target_(target), tools_(tools), written_(written) {}

    const Tools& tools() const { return tools_; }

    void SetPenColor(Color color) override { tools_.penColor = color; }
    void SetPenWidth(int width) override;
    void SetPenStyle(PenStyle style) override { tools_.penStyle = style; }
    void SetBrushColor(Color color) override { tools_.brushColor = color; }
    // The atlas holds the readout face at the one height the frame asks for.
    void SetFontHeight(int /*height*/) override {}
    void SetFontColor(Color color) override { tools_.fontColor = color; }

    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Polygon(std::span<const Point> points) override;
    void TextOut(int x, int y, std::string_view utf8Text) override;

private:
    // The pen along from -> to, `to` excluded; `dotCount` is how many pixels
    // the dotted pattern has stepped so far, and is advanced.
    void Stroke(Point from, Point to, int64_t& dotCount);
    // One pixel of a 1-pixel line, widened to the pen's block.
    void PlotPen(int64_t x, int64_t y);
    void FillEllipse(int x1, int y1, int x2, int y2, Color color);
    // Every pixel but the text's goes through these two; TextOut hands
    // written_ on to DrawText.
    void FillRow(int64_t y, int64_t x1, int64_t x2, Color color);
    void FillBox(int64_t x1, int64_t y1, int64_t x2, int64_t y2, Color color);

    PixelBuffer& target_;
    Tools tools_;
    RowSpans* written_;
};

}  // namespace render
