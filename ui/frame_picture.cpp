#include "ui/frame_picture.h"

#include <QPaintEvent>
#include <QPainter>

FramePicture::FramePicture(QWidget* parent) : QWidget(parent) {
    // Every pixel is covered by the frame, so Qt need not clear the
    // background first: that would be wasted work and a flicker source.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FramePicture::showFrame(const QImage& frame, const QRegion& changed) {
    frame_ = &frame;
    // Each frame is drawn for one tick; showing it now, rather than on a
    // later pass of the event loop, saves a posted update request per tick.
    repaint(changed);
}

void FramePicture::paintEvent(QPaintEvent* event) {
    if (frame_ == nullptr) return;
    QPainter painter(this);
    // The frame has exactly the picture's logical size; its device pixel
    // ratio makes it one to one on the screen's physical pixels.  Source
    // rectangles are in the image's own (physical) pixels.
    const qreal ratio = frame_->devicePixelRatio();
    for (const QRect& target : event->region()) {
        const QRectF source(target.x() * ratio, target.y() * ratio, target.width() * ratio, target.height() * ratio);
        painter.drawImage(target, *frame_, source);
    }
}
