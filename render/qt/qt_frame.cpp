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

QtFrame::QtFrame(qreal devicePixelRatio) : shown_(kFrameWidth, kFrameHeight), next_(kFrameWidth, kFrameHeight) {
    wrapShownBuffer();
    SetDevicePixelRatio(devicePixelRatio);
}

void QtFrame::wrapShownBuffer() {
    // Alpha is always 255, so the buffer's bytes read as RGBX as well: Qt
    // then copies them to the screen without blending.
    unscaled_ = QImage(shown_.data(), shown_.width(), shown_.height(), static_cast<qsizetype>(shown_.bytesPerLine()),
                       QImage::Format_RGBX8888);
}

bool QtFrame::Draw(sim::SimState& state, std::string_view decimalSeparator,
                   const std::function<void()>& onBothStopped) {
    const bool stopped = RasterizeFrame(next_, state, decimalSeparator, onBothStopped);
    // Before the first draw the buffer and the device image are both black,
    // so the comparison is exact from the start.
    boxes_ = ChangedBoxes(shown_, next_);
    std::swap(shown_, next_);
    if (scaled_) {
        for (const Box& box : boxes_) scaled_->Update(shown_, box);
    } else {
        wrapShownBuffer();
    }
    changed_ = RegionOf(boxes_);
    return stopped;
}

void QtFrame::SetDevicePixelRatio(qreal ratio) {
    if (!(ratio > 0)) ratio = 1.0;
    if (image().devicePixelRatio() == ratio) return;
    if (ratio == 1.0) {
        scaled_.reset();
    } else {
        scaled_.emplace(kFrameWidth, kFrameHeight, ratio);
        scaled_->UpdateAll(shown_);
    }
    boxes_ = {Box{0, 0, kFrameWidth, kFrameHeight}};
    changed_ = RegionOf(boxes_);
}

}  // namespace render
