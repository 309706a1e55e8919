/*
 * Draws a frame by handing DrawFrame a surface that writes straight into the caller's PixelBuffer.
 * The setters only keep the colours and the pen style, which later drawing calls read, so a setter
 * must come before the shape it is meant for. Pen width and font height are ignored. Outlines of
 * rectangles and polygons and the strokes of LineTo all go through Line.
 */
#include "web/raster_stand_in.h"

#include <algorithm>
#include <cstdlib>

#include "render/scene.h"

namespace render {

namespace {

class StandInSurface : public Surface {
public:
    explicit StandInSurface(PixelBuffer& frame) : frame_(frame) {}

    void SetPenColor(Color color) override { pen_ = color; }
    void SetPenWidth(int) override {}
    void SetPenStyle(PenStyle style) override { style_ = style; }
    void SetBrushColor(Color color) override { brush_ = color; }
    void SetFontHeight(int) override {}
    void SetFontColor(Color color) override { font_ = color; }

    // x2 and y2 lie just outside the shape. The four sides run round in one direction, each
    // starting on the corner that the one before left undrawn.
    void Rectangle(int x1, int y1, int x2, int y2) override {
        for (int y = y1; y < y2; ++y) frame_.FillSpan(y, x1, x2, brush_);
        Line(x1, y1, x2 - 1, y1);
        Line(x2 - 1, y1, x2 - 1, y2 - 1);
        Line(x2 - 1, y2 - 1, x1, y2 - 1);
        Line(x1, y2 - 1, x1, y1);
    }
    void Ellipse(int x1, int y1, int x2, int y2) override {
        // Coordinates are doubled so that pixel centres stay whole numbers, and the radius comes
        // from the width alone. For a box 10 wide at 0, r2 is 100: pixel (0, 5) has d = 82 and
        // gets the pen, as 820 > 700, while (1, 5) has d = 50 and gets the brush.
        const int cx2 = x1 + x2, cy2 = y1 + y2, r2 = (x2 - x1) * (x2 - x1);
        for (int y = y1; y < y2; ++y) {
            for (int x = x1; x < x2; ++x) {
                const int dx = 2 * x + 1 - cx2, dy = 2 * y + 1 - cy2, d = dx * dx + dy * dy;
                if (d <= r2) frame_.Set(x, y, d * 10 > r2 * 7 ? pen_ : brush_);
            }
        }
    }
    void MoveTo(int x, int y) override { at_ = {x, y}; }
    void LineTo(int x, int y) override {
        Line(at_.x, at_.y, x, y);
        at_ = {x, y};
    }
    void Polygon(std::span<const Point> points) override {
        for (size_t i = 0; i < points.size(); ++i) {
            // The modulo joins the last point to the first; the inside is not filled.
            const Point a = points[i], b = points[(i + 1) % points.size()];
            Line(a.x, a.y, b.x, b.y);
        }
    }
    void TextOut(int x, int y, std::string_view text) override {
        for (unsigned char c : text) {
            // One column per byte, lowest bit on top: "A" (0x41) sets rows 0 and 6 in the font
            // colour and the other six in the brush colour.
            for (int bit = 0; bit < 8; ++bit) frame_.Set(x, y + bit, (c >> bit) & 1 ? font_ : brush_);
            x += 2;
        }
    }

private:
    void Line(int x0, int y0, int x1, int y1) {
        const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
        int err = dx + dy;
        for (int n = 0;; ++n) {
            // Bresenham's steps stop before the end point is drawn, so a line of no length draws
            // nothing.
            if (x0 == x1 && y0 == y1) break;
            // Any style but Solid draws every second pixel, counted from the start of each line.
            if (style_ == PenStyle::Solid || n % 2 == 0) frame_.Set(x0, y0, pen_);
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
            }
        }
    }

    PixelBuffer& frame_;
    Color pen_, brush_, font_;
    PenStyle style_ = PenStyle::Solid;
    Point at_;
};

}  // namespace

bool RasterizeFrame(PixelBuffer& frame, sim::SimState& state, std::string_view decimalSeparator,
                    const std::function<void()>& onBothStopped) {
    StandInSurface surface(frame);
    return DrawFrame(surface, state, decimalSeparator, onBothStopped);
}

}  // namespace render
