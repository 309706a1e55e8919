#include "ui/pixel_picture.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "render/whole_scale.h"

namespace {

QImage AsImage(const render::PixelBuffer& picture) {
    return QImage(picture.data(), picture.width(), picture.height(), static_cast<qsizetype>(picture.bytesPerLine()),
                  QImage::Format_RGBA8888)
        .copy();
}

}  // namespace

PixelPicture::PixelPicture(int width, int height, QWidget* parent)
    : QWidget(parent), base_(width, height, render::Color{255, 255, 255}) {
    setScale(NaturalScale(devicePixelRatioF()));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PixelPicture::showPicture(const render::PixelBuffer& picture) {
    base_ = picture;
    image_ = AsImage(picture);
    scaledBy_ = 0;
    update();
}

int PixelPicture::NaturalScale(qreal ratio) { return std::max(1, static_cast<int>(std::lround(ratio))); }

// In the window's pixels, rounded up: at a fractional ratio the widget
// covers at least the picture's device pixels.
void PixelPicture::setScale(int k) {
    if (k == room_) return;
    room_ = k;
    const qreal ratio = devicePixelRatioF();
    setFixedSize(static_cast<int>(std::ceil(base_.width() * k / ratio)),
                 static_cast<int>(std::ceil(base_.height() * k / ratio)));
}

int PixelPicture::scale() const {
    const qreal ratio = devicePixelRatioF();
    return render::LargestWholeScale(base_.width(), base_.height(), static_cast<int>(std::floor(width() * ratio)),
                                     static_cast<int>(std::floor(height() * ratio)));
}

QImage PixelPicture::shown() const {
    const int k = scale();
    if (scaledBy_ != k) {
        scaled_ = AsImage(render::ScaledByWhole(base_, k));
        scaledBy_ = k;
    }
    return scaled_;
}

void PixelPicture::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    QImage picture = shown();
    const qreal ratio = devicePixelRatioF();
    picture.setDevicePixelRatio(ratio);
    // Left-aligned, and down on the caption below it; at whole device pixels,
    // so the copy is one to one.
    const int bottom = static_cast<int>(std::floor(height() * ratio));
    painter.drawImage(QPointF(0, (bottom - picture.height()) / ratio), picture);
}
