/*
 * Keeps a device-density copy of the frame, refreshed one box at a time. The constructor fixes the
 * image size and builds a source table per axis; updates look up device spans in those tables and
 * rewrite only those pixels. The image starts black, so each part shows the frame only after an
 * update covers it.
 */
#include "render/qt/scaled_frame.h"

#include <QSizeF>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace render {

namespace {

std::vector<int> SourceOf(int deviceLength, int frameLength, qreal ratio) {
    std::vector<int> source(static_cast<size_t>(deviceLength));
    for (int i = 0; i < deviceLength; ++i) {
        const int s = static_cast<int>(std::floor((i + 0.5) / ratio));
        // At ratio 1.5 a 3-pixel frame gets 5 device pixels with sources 0, 1, 1, 2 and 3; the
        // clamp turns that last one into 2.
        source[static_cast<size_t>(i)] = std::clamp(s, 0, frameLength - 1);
    }
    return source;
}

QRgb DevicePixel(const uint8_t* rgba) { return qRgb(rgba[0], rgba[1], rgba[2]); }

}  // namespace

ScaledFrame::ScaledFrame(int width, int height, qreal ratio) {
    if (!(ratio > 0)) ratio = 1.0;
    // The size Qt gives the widget's own device pixels (as QWidget::grab does).
    const QSize device = (QSizeF(width, height) * ratio).toSize();
    image_ = QImage(device, QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    image_.fill(Qt::black);
    sourceX_ = SourceOf(device.width(), width, ratio);
    sourceY_ = SourceOf(device.height(), height, ratio);
}

std::pair<int, int> ScaledFrame::DeviceSpan(const std::vector<int>& sourceOf, int from, int to) {
    const auto first = std::lower_bound(sourceOf.begin(), sourceOf.end(), from);
    // The binary searches rely on the table never decreasing. With sources 0, 1, 1, 2, frame
    // pixels [1, 2) give device pixels [1, 3); below ratio 1 a span can be empty.
    const auto end = std::lower_bound(first, sourceOf.end(), to);
    return {static_cast<int>(first - sourceOf.begin()), static_cast<int>(end - sourceOf.begin())};
}

QRect ScaledFrame::Update(const PixelBuffer& frame, const Box& box) {
    const auto [x1, x2] = DeviceSpan(sourceX_, std::max(box.x1, 0), std::min(box.x2, frame.width()));
    const auto [y1, y2] = DeviceSpan(sourceY_, std::max(box.y1, 0), std::min(box.y2, frame.height()));
    if (x1 >= x2 || y1 >= y2) return {};
    const size_t rowBytes = static_cast<size_t>(x2 - x1) * sizeof(QRgb);
    for (int y = y1; y < y2; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        // Device rows showing the same frame row are copies of one another.
        if (y > y1 && sourceY_[static_cast<size_t>(y)] == sourceY_[static_cast<size_t>(y - 1)]) {
            // The row above was written earlier in this call; row y1 has no such neighbour, hence
            // the y > y1 test.
            std::memcpy(line + x1, image_.constScanLine(y - 1) + static_cast<size_t>(x1) * sizeof(QRgb), rowBytes);
            continue;
        }
        const uint8_t* source =
            frame.data() + static_cast<size_t>(sourceY_[static_cast<size_t>(y)]) * frame.bytesPerLine();
        for (int x = x1; x < x2; ++x) {
            line[x] = DevicePixel(source +
                                  static_cast<size_t>(sourceX_[static_cast<size_t>(x)]) * PixelBuffer::kBytesPerPixel);
        }
    }
    return {QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)};
}

}  // namespace render
