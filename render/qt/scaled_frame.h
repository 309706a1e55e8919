// The frame at the screen's pixel density, for a window to copy one to one.
//
// Scaling is nearest-neighbour on pixel centres: device pixel X shows frame
// pixel floor((X + 0.5) / ratio).  Every frame pixel therefore becomes a
// solid block of device pixels, n x n at an integer ratio n, and no colour is
// ever blended: the picture is the same 570 x 250 pixels at every ratio.
// Because the mapping is fixed per device pixel, updating any box gives the
// very pixels that scaling the whole frame would.
#pragma once

#include <QImage>
#include <QRect>

#include <vector>

#include "render/changed_boxes.h"
#include "render/pixel_buffer.h"

namespace render {

class ScaledFrame {
public:
    explicit ScaledFrame(int width, int height, qreal ratio);

    // Copies `box` of `frame` (frame pixels) onto the device image and
    // returns the device pixels that show it.
    QRect Update(const PixelBuffer& frame, const Box& box);
    void UpdateAll(const PixelBuffer& frame) { Update(frame, {0, 0, frame.width(), frame.height()}); }

    // Device pixels, with the ratio set: its logical size is the frame's.
    const QImage& image() const { return image_; }
    qreal ratio() const { return image_.devicePixelRatio(); }

    // The device pixels [first, end) that show frame pixels [from, to).
    static std::pair<int, int> DeviceSpan(const std::vector<int>& sourceOf, int from, int to);

private:
    QImage image_;
    // For each device column and row, the frame column or row it shows.
    std::vector<int> sourceX_;
    std::vector<int> sourceY_;
};

}  // namespace render
