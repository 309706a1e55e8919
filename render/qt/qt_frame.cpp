#include "render/qt/qt_frame.h"

#include "render/scene.h"

namespace render {

namespace {

QRegion RegionOf(const std::vector<Box>& boxes) {
    QRegion region;
    for (const Box& box : boxes) region += QRect(box.x1, box.y1, box.width(), box.height());
    return region;
}

}  // namespace

QtFrame::QtFrame(qreal devicePixelRatio) {
    // Alpha is always 255, so the buffer's bytes read as RGBX as well: Qt
    // then copies them to the screen without blending.
    const PixelBuffer& frame = live_.buffer();
    unscaled_ = QImage(frame.data(), frame.width(), frame.height(), static_cast<qsizetype>(frame.bytesPerLine()),
                       QImage::Format_RGBX8888);
    SetDevicePixelRatio(devicePixelRatio);
}

void QtFrame::Draw(const sim::SimState& state, std::string_view decimalSeparator) {
    live_.Draw(state, decimalSeparator);
    // Before the first draw the frame and the device image are both black,
    // so the comparison is exact from the start.
    boxes_ = live_.changedBoxes();
    if (scaled_) {
        for (const Box& box : boxes_) scaled_->Update(live_.buffer(), box);
    }
    changed_ = RegionOf(boxes_);
}

void QtFrame::SetDevicePixelRatio(qreal ratio) {
    if (!(ratio > 0)) ratio = 1.0;
    if (image().devicePixelRatio() == ratio) return;
    if (ratio == 1.0) {
        scaled_.reset();
    } else {
        scaled_.emplace(kFrameWidth, kFrameHeight, ratio);
        scaled_->UpdateAll(live_.buffer());
    }
    boxes_ = {Box{0, 0, kFrameWidth, kFrameHeight}};
    changed_ = RegionOf(boxes_);
}

}  // namespace render
