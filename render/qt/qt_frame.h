// The frame as a Qt image: a 570 x 250 (logical pixels) QImage, drawn whole
// by QPainter without antialiasing, at the screen's device pixel ratio.
// Each frame is described in full, then painted only where it differs from
// the frame before, so a tick costs what changed rather than the whole
// picture.
#pragma once

#include <QImage>
#include <QRegion>

#include <functional>
#include <string_view>

#include "render/qt/drawn_items.h"
#include "render/qt/qt_surface.h"
#include "sim/simulation.h"

namespace render {

class QtFrame {
public:
    explicit QtFrame(qreal devicePixelRatio = 1.0);

    // Draws the next frame from scratch (one collision step included);
    // returns true when both balls have stopped.
    bool Draw(sim::SimState& state, std::string_view decimalSeparator, const std::function<void()>& onBothStopped = {});

    const QImage& image() const { return image_; }
    // Where the last Draw changed the image, in logical pixels: all of it
    // after the first draw or a change of ratio.
    const QRegion& changed() const { return changed_; }
    void SetDevicePixelRatio(qreal ratio);

private:
    QImage image_;
    DrawnItems drawn_;
    DrawnItems previous_;
    TextLayouts layouts_;
    QRegion changed_;
};

}  // namespace render
