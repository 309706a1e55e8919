// What a frame draws, primitive by primitive: enough to paint each one
// later, as the Qt surface does.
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

}  // namespace readout_atlas
