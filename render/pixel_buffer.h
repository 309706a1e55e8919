// A picture in memory: 8-bit red, green, blue and alpha per pixel, rows from
// top to bottom with no padding.  That byte order is the one a browser
// canvas's ImageData and Qt's RGBA8888 images use, so every front end can show
// the buffer as it is.  Alpha is always 255: the picture is opaque.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "render/surface.h"

namespace render {

class PixelBuffer {
public:
    static constexpr int kBytesPerPixel = 4;

    PixelBuffer(int width, int height, Color fill = kBlack)
        : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0) {
        rgba_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * kBytesPerPixel);
        Fill(fill);
    }

    int width() const { return width_; }
    int height() const { return height_; }
    const uint8_t* data() const { return rgba_.data(); }
    uint8_t* data() { return rgba_.data(); }
    size_t sizeInBytes() const { return rgba_.size(); }
    size_t bytesPerLine() const { return static_cast<size_t>(width_) * kBytesPerPixel; }

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    Color At(int x, int y) const {
        const uint8_t* p = &rgba_[Offset(x, y)];
        return {p[0], p[1], p[2]};
    }

    // Points outside the buffer are ignored: shapes may reach past its edges.
    void Set(int x, int y, Color c) {
        if (!Contains(x, y)) return;
        uint8_t* p = &rgba_[Offset(x, y)];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = 255;
    }

    // Pixels [x1, x2) of row y, clipped to the buffer.
    void FillSpan(int y, int x1, int x2, Color c) {
        if (y < 0 || y >= height_) return;
        if (x1 < 0) x1 = 0;
        if (x2 > width_) x2 = width_;
        for (int x = x1; x < x2; ++x) Set(x, y, c);
    }

    void Fill(Color c) {
        for (size_t i = 0; i < rgba_.size(); i += kBytesPerPixel) {
            rgba_[i] = c.r;
            rgba_[i + 1] = c.g;
            rgba_[i + 2] = c.b;
            rgba_[i + 3] = 255;
        }
    }

    friend bool operator==(const PixelBuffer&, const PixelBuffer&) = default;

private:
    size_t Offset(int x, int y) const {
        return (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * kBytesPerPixel;
    }

    int width_;
    int height_;
    std::vector<uint8_t> rgba_;
};

}  // namespace render
