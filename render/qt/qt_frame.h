// The frame as a Qt image: a 570 x 250 (logical pixels) QImage, drawn whole
// by QPainter without antialiasing, at the screen's device pixel ratio.
#pragma once

#include <QImage>

#include <functional>
#include <string_view>

#include "sim/simulation.h"

namespace render {

class QtFrame {
public:
    explicit QtFrame(qreal devicePixelRatio = 1.0);

    // Draws the next frame from scratch (one collision step included);
    // returns true when both balls have stopped.
    bool Draw(sim::SimState& state, std::string_view decimalSeparator,
              const std::function<void()>& onBothStopped = {});

    const QImage& image() const { return image_; }
    void SetDevicePixelRatio(qreal ratio);

private:
    QImage image_;
};

}  // namespace render
