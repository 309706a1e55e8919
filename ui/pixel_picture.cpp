#include "ui/pixel_picture.h"

#include <QPainter>

PixelPicture::PixelPicture(int width, int height, QWidget* parent) : QWidget(parent) {
    setFixedSize(width, height);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PixelPicture::showPicture(const render::PixelBuffer& picture) {
    image_ = QImage(picture.data(), picture.width(), picture.height(), static_cast<qsizetype>(picture.bytesPerLine()),
                    QImage::Format_RGBA8888)
                 .copy();
    update();
}

void PixelPicture::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (image_.isNull()) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    // Without SmoothPixmapTransform each screen pixel takes its nearest
    // picture pixel, so lines stay sharp at any scale.
    painter.drawImage(rect(), image_);
}
