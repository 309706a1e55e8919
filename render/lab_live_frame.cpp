#include "render/lab_live_frame.h"

#include <algorithm>
#include <cstring>

namespace render {

namespace {

constexpr size_t kPixel = PixelBuffer::kBytesPerPixel;
constexpr Color kClean{255, 255, 255};

size_t PixelAt(int x, int y) { return static_cast<size_t>(y) * kLabPictureWidth + static_cast<size_t>(x); }

void Put(PixelBuffer& buffer, size_t pixel, Color color) {
    uint8_t* p = buffer.data() + pixel * kPixel;
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = 255;
}

bool IsClean(const PixelBuffer& buffer, size_t pixel) {
    const uint8_t* p = buffer.data() + pixel * kPixel;
    return p[0] == kClean.r && p[1] == kClean.g && p[2] == kClean.b;
}

void CopyRowSpan(PixelBuffer& to, const PixelBuffer& from, int y, Span span) {
    const size_t at = static_cast<size_t>(y) * to.bytesPerLine() + static_cast<size_t>(span.x1) * kPixel;
    std::memcpy(to.data() + at, from.data() + at, static_cast<size_t>(span.x2 - span.x1) * kPixel);
}

}  // namespace

LabLiveFrame::LabLiveFrame()
    : frame_(kLabPictureWidth, kLabPictureHeight),
      background_(kLabPictureWidth, kLabPictureHeight),
      under_(kLabPictureWidth, kLabPictureHeight),
      scratch_(kLabPictureWidth, kLabPictureHeight, kClean),
      pathOwner_(static_cast<size_t>(kLabPictureWidth) * kLabPictureHeight, 0),
      pathRows_(kLabPictureHeight),
      stepRows_(kLabPictureHeight),
      fresh_(kLabPictureHeight),
      drawn_(kLabPictureHeight),
      drawing_(kLabPictureHeight) {}

void LabLiveFrame::ForgetPaths() {
    for (int y = 0; y < kLabPictureHeight; ++y) {
        const Span span = pathRows_.row(y);
        if (span.empty()) continue;
        std::fill_n(pathOwner_.begin() + static_cast<std::ptrdiff_t>(PixelAt(span.x1, y)), span.x2 - span.x1, 0);
    }
    pathRows_.Clear();
    pens_.clear();
    pathTicks_ = 0;
}

void LabLiveFrame::DrawPathSteps(const lab_control::LabScreenControl& control, size_t ticks, RowSpans* fresh) {
    if (ticks <= pathTicks_) return;
    const size_t balls = control.setup().balls.size();
    if (pens_.empty()) {
        // Each path starts where DrawLabPaths starts it: a dotted 1-pixel
        // pen in the ball's colour, moved to its first point.
        for (size_t i = 0; i < balls; ++i) {
            RasterSurface start(scratch_);
            start.SetPenWidth(1);
            start.SetPenStyle(PenStyle::Dot);
            start.SetPenColor(LabBallColor(static_cast<int>(i)));
            const Point first = LabPathPixel(control.ShownPathPoint(i, 0));
            start.MoveTo(first.x, first.y);
            pens_.push_back({first, start.tools()});
        }
        pathTicks_ = 1;
    }
    for (size_t i = 0; i < balls; ++i) {
        PathPen& pen = pens_[i];
        stepRows_.Clear();
        RasterSurface surface(scratch_, pen.tools, &stepRows_);
        for (size_t tick = pathTicks_; tick < ticks; ++tick) {
            const Point next = LabPathPixel(control.ShownPathPoint(i, tick));
            if (next == pen.last) continue;
            surface.LineTo(next.x, next.y);
            pen.last = next;
        }
        pen.tools = surface.tools();
        // The pixels the pen set, taken off the sheet into the kept paths
        // unless a later ball's path is there.
        const auto owner = static_cast<uint8_t>(i + 1);
        const Color color = LabBallColor(static_cast<int>(i));
        for (int y = 0; y < kLabPictureHeight; ++y) {
            const Span span = stepRows_.row(y);
            for (int x = span.x1; x < span.x2; ++x) {
                const size_t pixel = PixelAt(x, y);
                if (IsClean(scratch_, pixel)) continue;
                Put(scratch_, pixel, kClean);
                if (pathOwner_[pixel] > owner) continue;
                pathOwner_[pixel] = owner;
                pathRows_.Add(y, x, x + 1);
                if (fresh != nullptr) {
                    Put(under_, pixel, color);
                    fresh->Add(y, x, x + 1);
                }
            }
        }
    }
    pathTicks_ = ticks;
}

void LabLiveFrame::LayPathsOnBox() {
    std::memcpy(under_.data(), background_.data(), under_.sizeInBytes());
    for (int y = 0; y < kLabPictureHeight; ++y) {
        const Span span = pathRows_.row(y);
        for (int x = span.x1; x < span.x2; ++x) {
            const size_t pixel = PixelAt(x, y);
            const uint8_t owner = pathOwner_[pixel];
            if (owner != 0) Put(under_, pixel, LabBallColor(owner - 1));
        }
    }
}

void LabLiveFrame::Draw(const lab_control::LabScreenControl& control) {
    Box changed{kLabPictureWidth, kLabPictureHeight, 0, 0};
    auto take = [&changed](int y, Span span) {
        if (span.empty()) return;
        changed = {std::min(changed.x1, span.x1), std::min(changed.y1, y), std::max(changed.x2, span.x2),
                   std::max(changed.y2, y + 1)};
    };
    bool whole = false;
    const LabBackground background = LabBackgroundOf(control);
    if (kept_ != background) {
        RasterSurface surface(background_);
        DrawLabBackground(surface, background);
        backgroundTools_ = surface.tools();
        kept_ = background;
        whole = true;
    }
    const bool paths = control.options().paths;
    const size_t ticks = paths ? control.ShownPathLength() : 0;
    const PathsKey key{control.pathsRecording(), control.frame(), paths ? control.setup().balls.size() : 0};
    if (pathsKey_ != key || ticks < pathTicks_) {
        const bool hadPaths = pathTicks_ > 0;
        ForgetPaths();
        pathsKey_ = key;
        whole = whole || hadPaths;
    }
    fresh_.Clear();
    DrawPathSteps(control, ticks, whole ? nullptr : &fresh_);
    if (whole) {
        LayPathsOnBox();
        std::memcpy(frame_.data(), under_.data(), frame_.sizeInBytes());
        changed = {0, 0, kLabPictureWidth, kLabPictureHeight};
    } else {
        for (int y = 0; y < kLabPictureHeight; ++y) {
            const Span span = Hull(drawn_.row(y), fresh_.row(y));
            if (span.empty()) continue;
            CopyRowSpan(frame_, under_, y, span);
            take(y, span);
        }
    }
    drawing_.Clear();
    RasterSurface surface(frame_, backgroundTools_, &drawing_);
    DrawLabBodies(surface, control);
    for (int y = 0; y < kLabPictureHeight; ++y) take(y, drawing_.row(y));
    std::swap(drawn_, drawing_);
    changed_ = changed.x1 < changed.x2 ? changed : Box{};
}

}  // namespace render
