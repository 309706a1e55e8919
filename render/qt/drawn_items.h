// What a frame drew, primitive by primitive, so that the next frame can tell
// which part of the picture it changed without comparing any pixels.
//
// Every primitive the surface draws is opaque, so a pixel's colour is that of
// the last primitive covering it.  Comparing the k-th primitive of one frame
// with the k-th of the other, a pixel can only differ if a primitive that
// differs (in either frame) covers it: the union of those primitives' bounds
// is therefore a complete changed region.
#pragma once

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QRgb>

#include <array>
#include <string>
#include <vector>

namespace render {

struct DrawnItem {
    enum class Kind : uint8_t { Rectangle, Ellipse, Line, Polygon, Text };

    Kind kind = Kind::Rectangle;
    // The pen, brush and font state that decides the pixels.
    std::array<int, 6> style{};
    // Corners, end points or the text's position.
    std::vector<QPoint> points;
    std::string text;
    // Every pixel the primitive may touch, in logical pixels.
    QRect bounds;

    friend bool operator==(const DrawnItem& a, const DrawnItem& b) {
        return a.kind == b.kind && a.style == b.style && a.points == b.points && a.text == b.text &&
               a.bounds == b.bounds;
    }
};

using DrawnItems = std::vector<DrawnItem>;

// The part of the picture in which a frame drawn as `after` can differ from
// one drawn as `before`.
QRegion ChangedBetween(const DrawnItems& before, const DrawnItems& after);

}  // namespace render
