#include "render/qt/qt_frame.h"

#include "render/raster_surface.h"
#include "render/scene.h"

namespace render {

namespace {

QRegion RegionOf(const std::vector<Box>& boxes) {
    QRegion region;
    for (const Box& box : boxes) region += QRect(box.x1, box.y1, box.width(), box.height());
    return region;
}

}  // namespace

QtFrame::QtFrame(qreal devicePixelRatio)
    : shown_(kFrameWidth, kFrameHeight),
      next_(kFrameWidth, kFrameHeight),
      scaled_(kFrameWidth, kFrameHeight, devicePixelRatio) {}

bool QtFrame::Draw(sim::SimState& state, std::string_view decimalSeparator,
                   const std::function<void()>& onBothStopped) {
    const bool stopped = RasterizeFrame(next_, state, decimalSeparator, onBothStopped);
    // Before the first draw the buffer and the device image are both black,
    // so the comparison is exact from the start.
    boxes_ = ChangedBoxes(shown_, next_);
    std::swap(shown_, next_);
    for (const Box& box : boxes_) scaled_.Update(shown_, box);
    changed_ = RegionOf(boxes_);
    return stopped;
}

void QtFrame::SetDevicePixelRatio(qreal ratio) {
    if (scaled_.ratio() == ratio) return;
    scaled_ = ScaledFrame(kFrameWidth, kFrameHeight, ratio);
    scaled_.UpdateAll(shown_);
    boxes_ = {Box{0, 0, kFrameWidth, kFrameHeight}};
    changed_ = RegionOf(boxes_);
}

}  // namespace render
