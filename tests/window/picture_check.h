// What the picture control shows, checked pixel by pixel against the frame
// drawn whole: as the picture paints itself when asked for all of it, and as
// the window's backing store holds it after every partial repaint so far
// (what the screen receives).  Images are reused from check to check: a
// run's hundreds of checks would otherwise spend their time on allocation.
#pragma once

#include <QBackingStore>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "render/pixel_buffer.h"
#include "render/rasterized_frame.h"
#include "render/scene.h"
#include "sim/simulation.h"
#include "ui/frame_picture.h"

namespace windowtest {

// Frames drawn whole, independently of the window: each from a copy of the
// state, so the experiment is not advanced.
class WholeFrames {
public:
    explicit WholeFrames(std::string separator) : separator_(std::move(separator)) {}

    // The frame the window shows after one step from `before`.
    const render::PixelBuffer& Of(sim::SimState before) {
        sim::Step(before);
        render::RasterizeFrame(frame_, before, separator_);
        return frame_;
    }

private:
    std::string separator_;
    render::PixelBuffer frame_{render::kFrameWidth, render::kFrameHeight};
};

// The frame at a device pixel ratio, by the rule the window promises:
// device pixel (X, Y) shows frame pixel (floor((X + 0.5) / ratio),
// floor((Y + 0.5) / ratio)), so every frame pixel is a solid block.
inline void ScaleInto(const render::PixelBuffer& frame, qreal ratio, QImage& image) {
    const QSize size = (QSizeF(frame.width(), frame.height()) * ratio).toSize();
    if (image.size() != size) image = QImage(size, QImage::Format_RGB32);
    const auto sources = [ratio](int deviceLength, int limit) {
        std::vector<int> source(static_cast<size_t>(deviceLength));
        for (int i = 0; i < deviceLength; ++i) {
            source[static_cast<size_t>(i)] = std::min(static_cast<int>(std::floor((i + 0.5) / ratio)), limit - 1);
        }
        return source;
    };
    const std::vector<int> columns = sources(size.width(), frame.width());
    const std::vector<int> rows = sources(size.height(), frame.height());
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const uint8_t* row = frame.data() + static_cast<size_t>(rows[static_cast<size_t>(y)]) * frame.bytesPerLine();
        for (int x = 0; x < size.width(); ++x) {
            const uint8_t* p =
                row + static_cast<size_t>(columns[static_cast<size_t>(x)]) * render::PixelBuffer::kBytesPerPixel;
            line[x] = qRgb(p[0], p[1], p[2]);
        }
    }
}

// The first device pixel of the `size` area at `at` in `shown` that differs
// from `expected` (which starts at its top-left), as text; empty if none.
inline std::string FirstDifference(const QImage& shown, QPoint at, const QImage& expected, QSize size) {
    if (shown.format() != QImage::Format_RGB32 && shown.format() != QImage::Format_ARGB32_Premultiplied) {
        return "unexpected image format";
    }
    if (!shown.rect().contains(QRect(at, size)) || !expected.rect().contains(QRect(QPoint(0, 0), size))) {
        return "the picture lies outside the image";
    }
    for (int y = 0; y < size.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(shown.constScanLine(at.y() + y)) + at.x();
        const auto* b = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        if (std::memcmp(a, b, static_cast<size_t>(size.width()) * sizeof(QRgb)) == 0) continue;
        for (int x = 0; x < size.width(); ++x) {
            // The backing store may carry an alpha byte of its own.
            if ((a[x] | 0xFF000000U) != b[x]) {
                return "device pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") differs";
            }
        }
    }
    return "";
}

class PictureCheck {
public:
    explicit PictureCheck(FramePicture& picture) : picture_(picture) {}

    // How the picture differs from `frame` scaled to its ratio: as it paints
    // itself (when `painted`) and as the backing store holds it.  Empty
    // strings where they agree.
    struct Differences {
        std::string painted;
        std::string onScreen;
    };
    Differences Compare(const render::PixelBuffer& frame, bool painted = true) {
        const qreal ratio = picture_.devicePixelRatioF();
        ScaleInto(frame, ratio, expected_);
        Differences differences;
        if (painted) {
            if (painted_.size() != expected_.size()) painted_ = QImage(expected_.size(), QImage::Format_RGB32);
            painted_.setDevicePixelRatio(ratio);
            picture_.render(&painted_);
            differences.painted = FirstDifference(painted_, {0, 0}, expected_, expected_.size());
        }
        differences.onScreen = onScreen(ratio);
        return differences;
    }

private:
    std::string onScreen(qreal ratio) {
        QBackingStore* store = picture_.window()->backingStore();
        const auto* pixels = store != nullptr ? dynamic_cast<const QImage*>(store->paintDevice()) : nullptr;
        if (pixels == nullptr) return "the window has no raster backing store";
        // The widget's rectangle in the window, scaled, with its edges
        // rounded as Qt rounds them: at a fractional ratio it can be a
        // device pixel shorter than the scaled frame.
        const QPoint origin = picture_.mapTo(picture_.window(), QPoint(0, 0));
        const QPoint topLeft(qRound(origin.x() * ratio), qRound(origin.y() * ratio));
        const QPoint end(qRound((origin.x() + picture_.width()) * ratio),
                         qRound((origin.y() + picture_.height()) * ratio));
        return FirstDifference(*pixels, topLeft, expected_, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
    }

    FramePicture& picture_;
    QImage expected_;
    QImage painted_;
};

}  // namespace windowtest
