#include "render/qt/qt_frame.h"

#include <QPainter>

#include "render/qt/qt_surface.h"
#include "render/scene.h"

namespace render {

QtFrame::QtFrame(qreal devicePixelRatio) { SetDevicePixelRatio(devicePixelRatio); }

void QtFrame::SetDevicePixelRatio(qreal ratio) {
    if (!image_.isNull() && image_.devicePixelRatio() == ratio) return;
    // One buffer reused for every frame; each frame is still drawn whole.
    image_ = QImage(qRound(kFrameWidth * ratio), qRound(kFrameHeight * ratio), QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    image_.fill(Qt::gray);
}

bool QtFrame::Draw(sim::SimState& state, std::string_view decimalSeparator,
                   const std::function<void()>& onBothStopped) {
    QPainter painter(&image_);
    QtSurface surface(painter);
    return DrawFrame(surface, state, decimalSeparator, onBothStopped);
}

}  // namespace render
