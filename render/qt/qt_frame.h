// The frame as the window shows it.  Each draw brings the frame up to date
// (render::LiveFrame: pixel for pixel the frame drawn whole), and the device
// image only in the boxes whose pixels really changed: a tick costs what
// moved, and the picture never depends on what was repainted.
#pragma once

#include <QImage>
#include <QRegion>

#include <optional>
#include <string_view>
#include <vector>

#include "render/changed_boxes.h"
#include "render/live_frame.h"
#include "render/pixel_buffer.h"
#include "render/qt/scaled_frame.h"
#include "sim/simulation.h"

namespace render {

class QtFrame {
public:
    explicit QtFrame(qreal devicePixelRatio = 1.0);
    // The image at ratio 1 is the frame's own memory.
    QtFrame(const QtFrame&) = delete;
    QtFrame& operator=(const QtFrame&) = delete;

    // Draws the frame of `state`, the same pixels as one drawn whole.
    void Draw(const sim::SimState& state, std::string_view decimalSeparator);

    // The frame on show, in frame pixels.
    const PixelBuffer& buffer() const { return live_.buffer(); }
    // The same at the device pixel ratio, with the ratio set.  At ratio 1
    // it is the buffer itself, not a copy.
    const QImage& image() const { return scaled_ ? scaled_->image() : unscaled_; }
    // Where the last draw or change of ratio changed the picture, in frame
    // (logical) pixels.
    const QRegion& changed() const { return changed_; }
    const std::vector<Box>& changedBoxes() const { return boxes_; }

    // Scales the frame on show anew: nothing of the experiment is redrawn.
    void SetDevicePixelRatio(qreal ratio);

private:
    LiveFrame live_;
    // The frame's own pixels, shown as they are at ratio 1.
    QImage unscaled_;
    // Only at ratios other than 1.
    std::optional<ScaledFrame> scaled_;
    std::vector<Box> boxes_;
    QRegion changed_;
};

}  // namespace render
