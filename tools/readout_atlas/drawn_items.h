// What a frame draws, primitive by primitive: enough to paint each one, and
// to tell which part of the picture the next frame changes without
// comparing any pixels.
//
// Every primitive is opaque, so a pixel's colour is that of the last
// primitive covering it.  Comparing the k-th primitive of one frame with the
// k-th of the other, a pixel can only differ if a primitive that differs (in
// either frame) covers it: the union of those primitives' bounds is
// therefore a complete changed region.
#pragma once

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QRgb>

#include <string>
#include <vector>

#include "render/surface.h"

namespace readout_atlas {

struct DrawnItem {
    enum class Kind : uint8_t { Rectangle, Ellipse, Line, Polygon, Text };

    Kind kind = Kind::Rectangle;
    // The pen, brush and font state that decides the pixels.
    QRgb penColor = 0;
    int penWidth = 1;
    render::PenStyle penStyle = render::PenStyle::Solid;
    QRgb brushColor = 0;
    QRgb fontColor = 0;
    int fontHeight = 0;
    // Rectangle, Ellipse: the box's first and last pixel.  Line: its two
    // ends.  Polygon: its corners.  Text: the top-left of its cell.
    std::vector<QPoint> points;
    std::string text;
    // Every pixel the primitive may touch, in logical pixels.
    QRegion bounds;

    friend bool operator==(const DrawnItem&, const DrawnItem&) = default;
};

using DrawnItems = std::vector<DrawnItem>;

// The part of the picture in which a frame drawn as `after` can differ from
// one drawn as `before`.
QRegion ChangedBetween(const DrawnItems& before, const DrawnItems& after);

}  // namespace readout_atlas
