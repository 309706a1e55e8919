#include "ui/pixel_picture.h"

#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <cstring>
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

void PixelPicture::showPicture(const render::PixelBuffer& picture, QRect changed) {
    if (picture.width() != base_.width() || picture.height() != base_.height() || image_.isNull()) {
        showPicture(picture);
        return;
    }
    changed &= QRect(0, 0, picture.width(), picture.height());
    if (changed.isEmpty()) return;
    const size_t pixel = render::PixelBuffer::kBytesPerPixel;
    const size_t bytes = static_cast<size_t>(changed.width()) * pixel;
    for (int y = changed.top(); y <= changed.bottom(); ++y) {
        const size_t at = static_cast<size_t>(y) * picture.bytesPerLine() + static_cast<size_t>(changed.left()) * pixel;
        std::memcpy(base_.data() + at, picture.data() + at, bytes);
        std::memcpy(image_.scanLine(y) + static_cast<size_t>(changed.left()) * pixel, picture.data() + at, bytes);
    }
    if (scaledBy_ > 0) {
        // The scaled copy brought up to date in the same pixels, each a
        // k x k block.
        // k x k block; at scale 1 (most screens) a row is copied whole,
        // otherwise its first scaled row is made and copied to the others.
        const int k = scaledBy_;
        const size_t scaledBytes = bytes * static_cast<size_t>(k);
        const size_t scaledAt = static_cast<size_t>(changed.left()) * pixel * static_cast<size_t>(k);
        for (int y = changed.top(); y <= changed.bottom(); ++y) {
            uchar* first = scaled_.scanLine(y * k) + scaledAt;
            const uchar* from = image_.constScanLine(y) + static_cast<size_t>(changed.left()) * pixel;
            if (k == 1) {
                std::memcpy(first, from, bytes);
                continue;
            }
            auto* to = reinterpret_cast<uint32_t*>(first);
            const auto* source = reinterpret_cast<const uint32_t*>(from);
            for (int x = 0; x < changed.width(); ++x) std::fill_n(to + x * k, k, source[x]);
            for (int row = 1; row < k; ++row) std::memcpy(scaled_.scanLine(y * k + row) + scaledAt, first, scaledBytes);
        }
    }
    // The widget's pixels of the changed picture pixels, rounded outwards.
    const qreal ratio = devicePixelRatioF();
    const int k = scale();
    const int bottom = static_cast<int>(std::floor(height() * ratio));
    const qreal top = (bottom - base_.height() * k) / ratio;
    const QRectF shownAt(changed.left() * k / ratio, top + changed.top() * k / ratio, changed.width() * k / ratio,
                         changed.height() * k / ratio);
    update(shownAt.toAlignedRect().adjusted(-1, -1, 1, 1));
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
