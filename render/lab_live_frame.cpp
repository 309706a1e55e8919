#include "render/lab_live_frame.h"

#include <algorithm>
#include <cstring>

namespace render {

namespace {

constexpr size_t kPixel = PixelBuffer::kBytesPerPixel;

}  // namespace

LabLiveFrame::LabLiveFrame()
    : frame_(kLabPictureWidth, kLabPictureHeight),
      background_(kLabPictureWidth, kLabPictureHeight),
      drawn_(kLabPictureHeight),
      drawing_(kLabPictureHeight) {}

void LabLiveFrame::Draw(const lab_control::LabScreenControl& control) {
    const LabBackground background = LabBackgroundOf(control);
    const size_t rowBytes = frame_.bytesPerLine();
    Box changed{kLabPictureWidth, kLabPictureHeight, 0, 0};
    auto take = [&changed](int y, Span span) {
        if (span.empty()) return;
        changed = {std::min(changed.x1, span.x1), std::min(changed.y1, y), std::max(changed.x2, span.x2),
                   std::max(changed.y2, y + 1)};
    };
    if (kept_ != background) {
        RasterSurface surface(background_);
        DrawLabBackground(surface, background);
        backgroundTools_ = surface.tools();
        kept_ = background;
        std::memcpy(frame_.data(), background_.data(), frame_.sizeInBytes());
        changed = {0, 0, kLabPictureWidth, kLabPictureHeight};
    } else {
        for (int y = 0; y < kLabPictureHeight; ++y) {
            const Span span = drawn_.row(y);
            if (span.empty()) continue;
            const size_t at = static_cast<size_t>(y) * rowBytes + static_cast<size_t>(span.x1) * kPixel;
            std::memcpy(frame_.data() + at, background_.data() + at, static_cast<size_t>(span.x2 - span.x1) * kPixel);
            take(y, span);
        }
    }
    drawing_.Clear();
    RasterSurface surface(frame_, backgroundTools_, &drawing_);
    DrawLabForeground(surface, control);
    for (int y = 0; y < kLabPictureHeight; ++y) take(y, drawing_.row(y));
    std::swap(drawn_, drawing_);
    changed_ = changed.x1 < changed.x2 ? changed : Box{};
}

}  // namespace render
