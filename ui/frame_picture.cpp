#include "ui/frame_picture.h"

#include <QPaintEvent>
#include <QPainter>

FramePicture::FramePicture(QWidget* parent) : QWidget(parent) {
    // Every pixel is covered by the frame, so Qt need not clear the
    // background first: that would be wasted work and a flicker source.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FramePicture::showFrame(const QImage& frame) {
    frame_ = &frame;
    update();
}

void FramePicture::paintEvent(QPaintEvent* event) {
    if (frame_ == nullptr) return;
    QPainter painter(this);
    // The frame has exactly the picture's logical size; its device pixel
    // ratio makes it one to one on the screen's physical pixels.
    painter.drawImage(event->rect(), *frame_, event->rect());
}
