// A small drawing surface with the semantics the frame is written against:
// a pen (colour, width, solid or dotted), a brush (solid colour) and a font
// (height, colour), like a classic GDI canvas.
//
// Rules every implementation keeps:
//  - Rectangle and Ellipse take the bounding box (x1, y1, x2, y2) with the
//    right and bottom edges exclusive; both are outlined with the pen and
//    filled with the brush.
//  - LineTo draws from the current position with the pen (the end point itself
//    is not drawn) and moves the current position there.
//  - Polygon is closed, outlined with the pen and filled with the brush.
//  - TextOut's point is the top-left corner of the text cell, not its
//    baseline, and the text stands on the brush colour.
//  - A negative font height is the character height in pixels.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace render {

struct Color {
    uint8_t r = 0, g = 0, b = 0;
    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kGray{128, 128, 128};
inline constexpr Color kSilver{192, 192, 192};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kBlue{0, 0, 255};

enum class PenStyle { Solid, Dot };

struct Point {
    int x = 0, y = 0;
    friend constexpr bool operator==(Point, Point) = default;
};

class Surface {
public:
    virtual ~Surface() = default;

    virtual void SetPenColor(Color color) = 0;
    virtual void SetPenWidth(int width) = 0;
    virtual void SetPenStyle(PenStyle style) = 0;
    virtual void SetBrushColor(Color color) = 0;
    virtual void SetFontHeight(int height) = 0;
    virtual void SetFontColor(Color color) = 0;

    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    virtual void Polygon(std::span<const Point> points) = 0;
    virtual void TextOut(int x, int y, std::string_view utf8Text) = 0;
};

}  // namespace render
