#include "render/qt/qt_frame.h"

#include <QPainter>

#include "render/scene.h"

namespace render {

QtFrame::QtFrame(qreal devicePixelRatio) { SetDevicePixelRatio(devicePixelRatio); }

void QtFrame::SetDevicePixelRatio(qreal ratio) {
    if (!image_.isNull() && image_.devicePixelRatio() == ratio) return;
    // One buffer reused for every frame; each frame is still drawn whole.
    image_ = QImage(qRound(kFrameWidth * ratio), qRound(kFrameHeight * ratio), QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    image_.fill(Qt::gray);
    // Nothing of what was drawn before is known to be on the new image.
    drawn_.clear();
}

bool QtFrame::Draw(sim::SimState& state, std::string_view decimalSeparator,
                   const std::function<void()>& onBothStopped) {
    std::swap(previous_, drawn_);
    bool stopped = false;
    {
        QPainter painter(&image_);
        QtSurface surface(painter, &drawn_, &layouts_);
        stopped = DrawFrame(surface, state, decimalSeparator, onBothStopped);
    }
    changed_ = previous_.empty() ? QRegion(0, 0, kFrameWidth, kFrameHeight) : ChangedBetween(previous_, drawn_);
    return stopped;
}

}  // namespace render
