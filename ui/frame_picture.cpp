#include "ui/frame_picture.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

FramePicture::FramePicture(QWidget* parent) : QWidget(parent) {
    // Every pixel is covered by the frame, so Qt need not clear the
    // background first: that would be wasted work and a flicker source.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FramePicture::showFrame(const QImage& frame, const QRegion& changed) {
    frame_ = &frame;
    ++framesShown_;
    if (changed.isEmpty()) return;
    // Qt takes the repainted area in logical pixels and maps each rectangle
    // to device pixels by rounding its scaled edges, the window's position
    // included.  At a fractional ratio that can land half a device pixel
    // inside the pixels that show the changed part, leaving a sliver of the
    // old picture behind; one logical pixel more on each side keeps the
    // rounding outside them (for any ratio above 0.5).  Repainting those
    // extra pixels puts back the very same pixels.
    const qreal ratio = devicePixelRatioF();
    const bool integral = ratio == std::floor(ratio);
    // Each frame is drawn for one tick; showing it now, rather than on a
    // later pass of the event loop, saves a posted update request per tick.
    if (integral) {
        repaint(changed);
    } else {
        QRegion padded;
        for (const QRect& r : changed) padded += r.adjusted(-1, -1, 1, 1);
        repaint(padded & rect());
    }
}

void FramePicture::paintEvent(QPaintEvent* /*event*/) {
    if (frame_ == nullptr) return;
    QPainter painter(this);
    // The frame is at the screen's pixel density, so this is a one-to-one
    // copy; drawn whole, with Qt clipping it to the repainted area, every
    // device pixel always comes from the same image pixel.
    painter.drawImage(QPointF(0, 0), *frame_);
}
