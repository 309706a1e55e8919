#include "render/raster_surface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "render/glyph_text.h"

namespace render {

namespace {

constexpr int kFar = 1 << 24;

// The dotted pen: one pixel drawn in every three.
constexpr int64_t kDotPeriod = 3;

int Clamp(int v) { return std::clamp(v, -kFar, kFar); }

// Floor and ceiling of n / d for d > 0, whatever the sign of n.
int64_t FloorDiv(int64_t n, int64_t d) { return n >= 0 ? n / d : -((-n + d - 1) / d); }
int64_t CeilDiv(int64_t n, int64_t d) { return -FloorDiv(-n, d); }


// The union of a w x w pen block at each point of a line, one span a row.
// The points come in the line's order, so their rows only ever go one way
// (`direction`, +1 down or -1 up) by one at a time, several points to a row
// on a shallow line; the blocks over a row are those of the w rows of
// points nearest it, and as the columns move one way by at most one a point
// too, their union in that row is one run of columns.
class PenRows {
public:
    static constexpr int kMaxWidth = 64;

    PenRows(int width, int direction) : width_(width), half_(width / 2), direction_(direction) {}

    template <typename Fill>
    void Add(int64_t x, int64_t y, const Fill& fill) {
        if (open_ && y == y_) {
            left_ = std::min(left_, x);
            right_ = std::max(right_, x);
            return;
        }
        if (open_) Close(fill);
        open_ = true;
        y_ = y;
        left_ = right_ = x;
    }

    // The rows below (or above) the last row of points, which no later
    // point reaches.
    template <typename Fill>
    void Finish(const Fill& fill) {
        if (!open_) return;
        Close(fill);
        for (int t = 1; t < width_; ++t) {
            Emit(direction_ > 0 ? y_ - half_ + t : y_ - half_ + width_ - 1 - t, width_ - t, fill);
        }
    }

private:
    struct Columns {
        int64_t x1 = 0, x2 = 0;
    };

    // Row y_'s points are all in: the pixel row they complete is the one
    // whose farthest block row is theirs.
    template <typename Fill>
    void Close(const Fill& fill) {
        kept_[closed_ % kMaxWidth] = {left_ - half_, right_ - half_ + width_};
        ++closed_;
        Emit(direction_ > 0 ? y_ - half_ : y_ - half_ + width_ - 1, width_, fill);
        open_ = false;
    }

    // Pixel row `row` covered by the blocks of the last `rowsOfPoints` rows of points.
    template <typename Fill>
    void Emit(int64_t row, int rowsOfPoints, const Fill& fill) const {
        const uint64_t n = std::min<uint64_t>(static_cast<uint64_t>(rowsOfPoints), closed_);
        Columns hull = kept_[(closed_ - 1) % kMaxWidth];
        for (uint64_t k = 2; k <= n; ++k) {
            const Columns& c = kept_[(closed_ - k) % kMaxWidth];
            hull.x1 = std::min(hull.x1, c.x1);
            hull.x2 = std::max(hull.x2, c.x2);
        }
        fill(row, hull.x1, hull.x2);
    }

    const int width_;
    const int half_;
    const int direction_;
    bool open_ = false;
    int64_t y_ = 0, left_ = 0, right_ = 0;
    std::array<Columns, kMaxWidth> kept_;
    uint64_t closed_ = 0;
};

}  // namespace

// Pixels [x1, x2) of row y in one colour, cut to the buffer.
void RasterSurface::FillRow(int64_t y, int64_t x1, int64_t x2, Color color) {
    if (y < 0 || y >= target_.height()) return;
    x1 = std::max<int64_t>(x1, 0);
    x2 = std::min<int64_t>(x2, target_.width());
    if (x1 >= x2) return;
    if (written_ != nullptr) written_->Add(static_cast<int>(y), static_cast<int>(x1), static_cast<int>(x2));
    const uint8_t rgba[PixelBuffer::kBytesPerPixel] = {color.r, color.g, color.b, 255};
    uint8_t* p = target_.data() + static_cast<size_t>(y) * target_.bytesPerLine() +
                 static_cast<size_t>(x1) * PixelBuffer::kBytesPerPixel;
    for (int64_t x = x1; x < x2; ++x, p += PixelBuffer::kBytesPerPixel) std::memcpy(p, rgba, sizeof rgba);
}

void RasterSurface::FillBox(int64_t x1, int64_t y1, int64_t x2, int64_t y2, Color color) {
    y1 = std::max<int64_t>(y1, 0);
    y2 = std::min<int64_t>(y2, target_.height());
    x1 = std::max<int64_t>(x1, 0);
    x2 = std::min<int64_t>(x2, target_.width());
    if (y1 >= y2 || x1 >= x2) return;
    // The first row pixel by pixel, the others copied from it: the frame's
    // two big boxes are most of the work of a frame.
    FillRow(y1, x1, x2, color);
    const size_t offset = static_cast<size_t>(x1) * PixelBuffer::kBytesPerPixel;
    const size_t length = static_cast<size_t>(x2 - x1) * PixelBuffer::kBytesPerPixel;
    const uint8_t* first = target_.data() + static_cast<size_t>(y1) * target_.bytesPerLine() + offset;
    for (int64_t y = y1 + 1; y < y2; ++y) {
        if (written_ != nullptr) written_->Add(static_cast<int>(y), static_cast<int>(x1), static_cast<int>(x2));
        std::memcpy(target_.data() + static_cast<size_t>(y) * target_.bytesPerLine() + offset, first, length);
    }
}

void RasterSurface::SetPenWidth(int width) {
    // A width of 0 or less is the thinnest pen, as on a GDI canvas; the upper
    // bound only keeps a pen block from being absurd.
    tools_.penWidth = std::clamp(width, 1, 64);
}

void RasterSurface::Rectangle(int x1, int y1, int x2, int y2) {
    x1 = Clamp(x1), y1 = Clamp(y1), x2 = Clamp(x2), y2 = Clamp(y2);
    if (x2 <= x1 || y2 <= y1) return;
    const int w = tools_.penWidth;
    if (x2 - x1 <= 2 * w || y2 - y1 <= 2 * w) {
        FillBox(x1, y1, x2, y2, tools_.penColor);
        return;
    }
    // Each pixel is written once: these boxes cover most of the frame.
    FillBox(x1, y1, x2, y1 + w, tools_.penColor);
    FillBox(x1, y2 - w, x2, y2, tools_.penColor);
    FillBox(x1, y1 + w, x1 + w, y2 - w, tools_.penColor);
    FillBox(x2 - w, y1 + w, x2, y2 - w, tools_.penColor);
    FillBox(x1 + w, y1 + w, x2 - w, y2 - w, tools_.brushColor);
}

// One span per row: the pixels whose centres lie inside the ellipse inscribed
// in [x1, x2) x [y1, y2).  The only floating-point step here is this one, in
// doubles, with operations IEEE rounds the same everywhere.
void RasterSurface::FillEllipse(int x1, int y1, int x2, int y2, Color color) {
    if (x2 <= x1 || y2 <= y1) return;
    const double rx = (x2 - x1) / 2.0;
    const double ry = (y2 - y1) / 2.0;
    const double cx = x1 + rx;
    const double cy = y1 + ry;
    const int top = std::max(y1, 0);
    const int bottom = std::min(y2, target_.height());
    for (int y = top; y < bottom; ++y) {
        const double dy = (y + 0.5 - cy) / ry;
        if (dy * dy > 1.0) continue;
        const double half = rx * std::sqrt(1.0 - dy * dy);
        const auto left = static_cast<int64_t>(std::ceil(cx - half - 0.5));
        const auto right = static_cast<int64_t>(std::floor(cx + half - 0.5));
        FillRow(y, left, right + 1, color);
    }
}

void RasterSurface::Ellipse(int x1, int y1, int x2, int y2) {
    x1 = Clamp(x1), y1 = Clamp(y1), x2 = Clamp(x2), y2 = Clamp(y2);
    FillEllipse(x1, y1, x2, y2, tools_.penColor);
    const int w = tools_.penWidth;
    FillEllipse(x1 + w, y1 + w, x2 - w, y2 - w, tools_.brushColor);
}

void RasterSurface::MoveTo(int x, int y) {
    tools_.position = {Clamp(x), Clamp(y)};
    tools_.dotCount = 0;
}

void RasterSurface::LineTo(int x, int y) {
    const Point to{Clamp(x), Clamp(y)};
    Stroke(tools_.position, to, tools_.dotCount);
    tools_.position = to;
}

void RasterSurface::PlotPen(int64_t x, int64_t y) {
    const int w = tools_.penWidth;
    const int64_t left = x - w / 2;
    const int64_t top = y - w / 2;
    FillBox(left, top, left + w, top + w, tools_.penColor);
}

void RasterSurface::Stroke(Point from, Point to, int64_t& dotCount) {
    const int64_t dx = int64_t{to.x} - from.x;
    const int64_t dy = int64_t{to.y} - from.y;
    const int64_t steps = std::max(std::abs(dx), std::abs(dy));
    if (steps == 0) return;
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const int64_t major0 = xMajor ? from.x : from.y;
    const int64_t minor0 = xMajor ? from.y : from.x;
    const int64_t majorStep = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const int64_t minorDelta = xMajor ? dy : dx;
    const bool dotted = tools_.penStyle == PenStyle::Dot && tools_.penWidth == 1;

    // Only the steps whose pen block can touch the buffer along the major
    // axis are walked; the pattern counts from step 0 all the same.
    const int64_t extent = xMajor ? target_.width() : target_.height();
    const int64_t margin = tools_.penWidth;
    const int64_t lo = -margin;
    const int64_t hi = extent + margin;
    int64_t first = majorStep > 0 ? lo - major0 : major0 - hi + 1;
    int64_t last = majorStep > 0 ? hi - major0 : major0 - lo + 1;  // exclusive
    first = std::max<int64_t>(first, 0);
    last = std::min(last, steps);

    // A solid pen's blocks go out a row at a time rather than a block per
    // pixel: the arrows and outlines are thick lines, and most of a frame.
    // (Tools handed in whole may carry a width SetPenWidth never gives.)
    const bool byRows = !dotted && tools_.penWidth >= 1 && tools_.penWidth <= PenRows::kMaxWidth;
    PenRows rows(tools_.penWidth, dy < 0 ? -1 : 1);
    const auto fillRow = [this](int64_t y, int64_t x1, int64_t x2) { FillRow(y, x1, x2, tools_.penColor); };

    // Minor coordinate of step i: minor0 + floor((2 i minorDelta + steps) / (2 steps)),
    // i.e. the exact value rounded with halves upwards; walked as quotient
    // and remainder.
    const int64_t twoSteps = 2 * steps;
    int64_t numerator = 2 * first * minorDelta + steps;
    int64_t offset = FloorDiv(numerator, twoSteps);
    int64_t remainder = numerator - offset * twoSteps;
    for (int64_t i = first; i < last; ++i) {
        const int64_t major = major0 + majorStep * i;
        const int64_t minor = minor0 + offset;
        const int64_t x = xMajor ? major : minor;
        const int64_t y = xMajor ? minor : major;
        if (byRows) {
            rows.Add(x, y, fillRow);
        } else if (!dotted || (dotCount + i) % kDotPeriod == 0) {
            PlotPen(x, y);
        }
        remainder += 2 * minorDelta;
        if (remainder >= twoSteps) {
            remainder -= twoSteps;
            ++offset;
        } else if (remainder < 0) {
            remainder += twoSteps;
            --offset;
        }
    }
    rows.Finish(fillRow);
    dotCount += steps;
}

void RasterSurface::Polygon(std::span<const Point> points) {
    if (points.empty()) return;
    // The arrow heads are triangles drawn every frame: their corners and a
    // row's crossings stay on the stack unless the polygon is a big one.
    constexpr size_t kInline = 16;
    std::array<Point, kInline> inlineCorners;
    std::array<int64_t, kInline> inlineCrossings;
    std::vector<Point> manyCorners;
    std::vector<int64_t> manyCrossings;
    std::span<Point> corners(inlineCorners.data(), points.size());
    std::span<int64_t> crossingRoom(inlineCrossings.data(), points.size());
    if (points.size() > kInline) {
        manyCorners.resize(points.size());
        manyCrossings.resize(points.size());
        corners = manyCorners;
        crossingRoom = manyCrossings;
    }
    for (size_t i = 0; i < points.size(); ++i) corners[i] = {Clamp(points[i].x), Clamp(points[i].y)};

    // Fill: row y samples the centre line y + 1/2.  A side from (xa, ya) to
    // (xb, yb) with ya < yb crosses it when ya <= y < yb, at
    // X = xa + (y + 1/2 - ya) (xb - xa) / (yb - ya); the first pixel whose
    // centre is at or right of X is ceil(X - 1/2).
    const auto [minIt, maxIt] =
        std::minmax_element(corners.begin(), corners.end(), [](Point a, Point b) { return a.y < b.y; });
    const int top = std::max(minIt->y, 0);
    const int bottom = std::min(maxIt->y, target_.height());
    for (int y = top; y < bottom; ++y) {
        size_t crossings = 0;
        for (size_t i = 0; i < corners.size(); ++i) {
            Point a = corners[i];
            Point b = corners[(i + 1) % corners.size()];
            if (a.y == b.y) continue;
            if (a.y > b.y) std::swap(a, b);
            if (y < a.y || y >= b.y) continue;
            const int64_t ddy = int64_t{b.y} - a.y;
            const int64_t ddx = int64_t{b.x} - a.x;
            crossingRoom[crossings++] =
                CeilDiv(2 * int64_t{a.x} * ddy + (2 * (int64_t{y} - a.y) + 1) * ddx - ddy, 2 * ddy);
        }
        std::sort(crossingRoom.begin(), crossingRoom.begin() + static_cast<std::ptrdiff_t>(crossings));
        for (size_t i = 0; i + 1 < crossings; i += 2) {
            FillRow(y, crossingRoom[i], crossingRoom[i + 1], tools_.brushColor);
        }
    }

    int64_t dotCount = 0;
    for (size_t i = 0; i < corners.size(); ++i) Stroke(corners[i], corners[(i + 1) % corners.size()], dotCount);
}

void RasterSurface::TextOut(int x, int y, std::string_view utf8Text) {
    DrawText(target_, Clamp(x), Clamp(y), utf8Text, tools_.fontColor, tools_.brushColor, written_);
}

}  // namespace render
