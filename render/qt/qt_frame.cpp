#include "render/qt/qt_frame.h"

#include <QPainter>

#include "render/scene.h"

namespace render {

QtFrame::QtFrame(qreal devicePixelRatio) { SetDevicePixelRatio(devicePixelRatio); }

void QtFrame::SetDevicePixelRatio(qreal ratio) {
    if (!image_.isNull() && image_.devicePixelRatio() == ratio) return;
    // One buffer reused for every frame.
    image_ = QImage(qRound(kFrameWidth * ratio), qRound(kFrameHeight * ratio), QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    image_.fill(Qt::gray);
    // Nothing of what was drawn before is on the new image.
    drawn_.clear();
}

bool QtFrame::Draw(sim::SimState& state, std::string_view decimalSeparator,
                   const std::function<void()>& onBothStopped) {
    std::swap(previous_, drawn_);
    // The whole frame is described from scratch, collision step included...
    QtSurface recorder(nullptr, &drawn_, &layouts_);
    const bool stopped = DrawFrame(recorder, state, decimalSeparator, onBothStopped);
    changed_ = previous_.empty() ? QRegion(0, 0, kFrameWidth, kFrameHeight) : ChangedBetween(previous_, drawn_);
    // ...and painted whole, clipped to where it differs from the last one:
    // outside that, painting it would put back the very same pixels.  The
    // painter opens even when nothing changed, so every draw is a new frame
    // image (its cache key moves on).
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    if (!changed_.isEmpty()) {
        painter.setClipRegion(changed_);
        const QRect reach = changed_.boundingRect();
        for (const DrawnItem& item : drawn_) {
            if (item.bounds.intersects(reach)) PaintItem(painter, item, layouts_);
        }
    }
    return stopped;
}

}  // namespace render
