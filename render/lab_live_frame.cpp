/*
 * Keeps the lab picture up to date by repainting only what changed since the last Draw. The
 * picture is built in layers: background_ holds the still scene, under_ adds the balls' paths, and
 * frame_ adds the bodies on top. Draw first brings the lower layers up to date, then restores
 * under_ where the last bodies stood and draws the new ones. Paths grow by their new ticks alone,
 * through the blank sheet scratch_. The rows and boxes noted while drawing tell the next call what
 * to restore and the caller what to repaint.
 */
#include "render/lab_live_frame.h"

#include <algorithm>
#include <cstring>

#include "render/glyph_text.h"

namespace render {

namespace {

constexpr size_t kPixel = PixelBuffer::kBytesPerPixel;
constexpr Color kClean{255, 255, 255};

// An index in pixels, not bytes: it serves pathOwner_ directly and the buffers after multiplying
// by kPixel. That holds only while a buffer's line is exactly kLabPictureWidth pixels long.
size_t PixelAt(int x, int y) { return static_cast<size_t>(y) * kLabPictureWidth + static_cast<size_t>(x); }

void Put(PixelBuffer& buffer, size_t pixel, Color color) {
    uint8_t* p = buffer.data() + pixel * kPixel;
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = 255;
}

// Alpha is left out of the test. A path drawn in kClean itself could not be told from the empty
// sheet, so ball colours must differ from it.
bool IsClean(const PixelBuffer& buffer, size_t pixel) {
    const uint8_t* p = buffer.data() + pixel * kPixel;
    return p[0] == kClean.r && p[1] == kClean.g && p[2] == kClean.b;
}

// One offset serves both buffers, so they must be of the same size. The span must not be empty or
// reversed, since its length becomes an unsigned byte count.
void CopyRowSpan(PixelBuffer& to, const PixelBuffer& from, int y, Span span) {
    const size_t at = static_cast<size_t>(y) * to.bytesPerLine() + static_cast<size_t>(span.x1) * kPixel;
    std::memcpy(to.data() + at, from.data() + at, static_cast<size_t>(span.x2 - span.x1) * kPixel);
}

// Two boxes closer than this are repainted as one.
constexpr int kBoxJoinGap = 16;

Box Join(const Box& a, const Box& b) {
    return {std::min(a.x1, b.x1), std::min(a.y1, b.y1), std::max(a.x2, b.x2), std::max(a.y2, b.y2)};
}

bool Near(const Box& a, const Box& b) {
    return a.x1 < b.x2 + kBoxJoinGap && b.x1 < a.x2 + kBoxJoinGap && a.y1 < b.y2 + kBoxJoinGap &&
           b.y1 < a.y2 + kBoxJoinGap;
}

// A few boxes holding all of `boxes`: near ones joined until none are near.
std::vector<Box> Joined(std::vector<Box> boxes) {
    // A joined box may now lie near one that was passed over earlier, so passes repeat until one
    // joins nothing.
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < boxes.size(); ++i) {
            for (size_t j = i + 1; j < boxes.size();) {
                if (Near(boxes[i], boxes[j])) {
                    boxes[i] = Join(boxes[i], boxes[j]);
                    // The last box fills the gap, so j stays where it is and that box is tested
                    // next. Order among the boxes is lost, which does not matter here.
                    boxes[j] = boxes.back();
                    boxes.pop_back();
                    joined = true;
                } else {
                    ++j;
                }
            }
        }
    }
    return boxes;
}

// Draws on our rasteriser and notes round each call a box that holds every
// pixel it can write, from the call's own coordinates: no pixel compared.
class BoxNotingSurface final : public Surface {
public:
    BoxNotingSurface(RasterSurface& surface, std::vector<Box>& boxes) : surface_(surface), boxes_(boxes) {}

    void SetPenColor(Color color) override { surface_.SetPenColor(color); }
    void SetPenWidth(int width) override { surface_.SetPenWidth(width); }
    void SetPenStyle(PenStyle style) override { surface_.SetPenStyle(style); }
    void SetBrushColor(Color color) override { surface_.SetBrushColor(color); }
    void SetFontHeight(int height) override { surface_.SetFontHeight(height); }
    void SetFontColor(Color color) override { surface_.SetFontColor(color); }

    void Rectangle(int x1, int y1, int x2, int y2) override {
        Note({x1, y1, x2, y2});
        surface_.Rectangle(x1, y1, x2, y2);
    }
    void Ellipse(int x1, int y1, int x2, int y2) override {
        Note({x1, y1, x2, y2});
        surface_.Ellipse(x1, y1, x2, y2);
    }
    void MoveTo(int x, int y) override { surface_.MoveTo(x, y); }
    void LineTo(int x, int y) override {
        // The line starts at the pen's current position, which has to be read before the call
        // below draws the line.
        const Point from = surface_.tools().position;
        NotePen({std::min(from.x, x), std::min(from.y, y), std::max(from.x, x) + 1, std::max(from.y, y) + 1});
        surface_.LineTo(x, y);
    }
    void Polygon(std::span<const Point> points) override {
        if (points.empty()) return;
        Box box{points[0].x, points[0].y, points[0].x + 1, points[0].y + 1};
        for (const Point& p : points) box = Join(box, {p.x, p.y, p.x + 1, p.y + 1});
        NotePen(box);
        surface_.Polygon(points);
    }
    void TextOut(int x, int y, std::string_view utf8Text) override {
        const TextExtent extent = MeasureText(utf8Text);
        // The cell, and a little round it for any glyph that reaches out.
        constexpr int kSlack = 4;
        Note({x - kSlack, y - kSlack, x + extent.width + kSlack, y + extent.height + kSlack});
        surface_.TextOut(x, y, utf8Text);
    }

private:
    // A box of pixels a 1-pixel pen would plot, widened by the pen's block
    // (top-left at x - w/2) on every side.
    void NotePen(Box box) {
        const int w = surface_.tools().penWidth;
        // For a pen of width 3, a pixel at x = 10 comes in as [10, 11) and leaves as [9, 12): the
        // block starts at 10 - 1 and its end is 11 - 1 + 3 - 1. An even width reaches one pixel
        // further to the left than to the right.
        Note({box.x1 - w / 2, box.y1 - w / 2, box.x2 - w / 2 + w - 1, box.y2 - w / 2 + w - 1});
    }
    void Note(Box box) {
        box = {std::max(box.x1, 0), std::max(box.y1, 0), std::min(box.x2, kLabPictureWidth),
               std::min(box.y2, kLabPictureHeight)};
        // Boxes wholly outside the picture come out of the clipping empty or reversed and are
        // dropped here.
        if (box.x1 < box.x2 && box.y1 < box.y2) boxes_.push_back(box);
    }

    RasterSurface& surface_;
    std::vector<Box>& boxes_;
};

}  // namespace

LabLiveFrame::LabLiveFrame()
    : frame_(kLabPictureWidth, kLabPictureHeight),
      background_(kLabPictureWidth, kLabPictureHeight),
      under_(kLabPictureWidth, kLabPictureHeight),
      scratch_(kLabPictureWidth, kLabPictureHeight, kClean),
      pathOwner_(static_cast<size_t>(kLabPictureWidth) * kLabPictureHeight, 0),
      pathRows_(kLabPictureHeight),
      stepRows_(kLabPictureHeight),
      drawn_(kLabPictureHeight),
      drawing_(kLabPictureHeight) {}

// Resets only the stretches that paths have touched, so pathRows_ must be read before it is
// cleared. With pens_ empty, the next DrawPathSteps begins again from the first point.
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

// Extends the kept paths from pathTicks_ up to `ticks` points. With `onShow` the new pixels also
// go straight into under_ and frame_; otherwise the caller must lay the paths afterwards with
// LayPathsOnBox.
void LabLiveFrame::DrawPathSteps(const lab_control::LabScreenControl& control, size_t ticks, bool onShow) {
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
        // The first point is used up by the MoveTo above, so lines begin with point 1.
        pathTicks_ = 1;
    }
    for (size_t i = 0; i < balls; ++i) {
        PathPen& pen = pens_[i];
        stepRows_.Clear();
        RasterSurface surface(scratch_, pen.tools, &stepRows_);
        for (size_t tick = pathTicks_; tick < ticks; ++tick) {
            const Point next = LabPathPixel(control.ShownPathPoint(i, tick));
            // A slow ball stays on one pixel for many ticks, and those ticks need no line.
            if (next == pen.last) continue;
            surface.LineTo(next.x, next.y);
            pen.last = next;
        }
        // The pen's state is kept so that the next call goes on from where this line stopped.
        pen.tools = surface.tools();
        // The pixels the pen set, taken off the sheet into the kept paths
        // unless a later ball's path is there.
        const auto owner = static_cast<uint8_t>(i + 1);
        const Color color = LabBallColor(static_cast<int>(i));
        Box step{kLabPictureWidth, kLabPictureHeight, 0, 0};
        for (int y = 0; y < kLabPictureHeight; ++y) {
            const Span span = stepRows_.row(y);
            for (int x = span.x1; x < span.x2; ++x) {
                const size_t pixel = PixelAt(x, y);
                // A row's span runs from its leftmost to its rightmost written pixel and may hold
                // untouched ones between.
                if (IsClean(scratch_, pixel)) continue;
                // The sheet is wiped before the owner test, so that pixels hidden by a later
                // ball's path do not remain and pass for the next ball's.
                Put(scratch_, pixel, kClean);
                // Paths grow in turns, so drawing order alone would let an early ball's new step
                // cover a later ball's old one. Owner 1 therefore leaves a pixel held by owner 3
                // alone, just as if the paths had been drawn whole, one after another.
                if (pathOwner_[pixel] > owner) continue;
                pathOwner_[pixel] = owner;
                pathRows_.Add(y, x, x + 1);
                if (onShow) {
                    // Onto the picture on show too: where the bodies stand
                    // over it, they are drawn again over it anyway.
                    Put(under_, pixel, color);
                    Put(frame_, pixel, color);
                    step = {std::min(step.x1, x), std::min(step.y1, y), std::max(step.x2, x + 1),
                            std::max(step.y2, y + 1)};
                }
            }
        }
        if (step.x1 < step.x2) freshBoxes_.push_back(step);
    }
    pathTicks_ = ticks;
}

// Rebuilds under_ from the background and the owner map. Since the map holds balls rather than
// pixels of a picture, a new background needs no path drawn again.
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
    // Starts reversed, so the first span or step taken sets all four sides; if nothing is taken,
    // x1 stays above x2 and marks the box as empty.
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
        // The bodies start with the tools the background left behind, also in frames where the
        // background is not drawn again.
        backgroundTools_ = surface.tools();
        kept_ = background;
        whole = true;
    }
    const bool paths = control.options().paths;
    const size_t ticks = paths ? control.ShownPathLength() : 0;
    const PathsKey key{control.pathsRecording(), control.frame(), paths ? control.setup().balls.size() : 0};
    // Switching the paths off brings `ticks` to 0, and a shortened path brings it below
    // pathTicks_; kept pixels cannot be taken back singly, so the paths start over.
    if (pathsKey_ != key || ticks < pathTicks_) {
        const bool hadPaths = pathTicks_ > 0;
        ForgetPaths();
        pathsKey_ = key;
        // Old path pixels are still in under_ and frame_, and only a full rebuild removes them. If
        // there were none, the cheaper partial repaint will do.
        whole = whole || hadPaths;
    }
    freshBoxes_.clear();
    DrawPathSteps(control, ticks, !whole);
    for (const Box& step : freshBoxes_) {
        changed = {std::min(changed.x1, step.x1), std::min(changed.y1, step.y1), std::max(changed.x2, step.x2),
                   std::max(changed.y2, step.y2)};
    }
    if (whole) {
        LayPathsOnBox();
        std::memcpy(frame_.data(), under_.data(), frame_.sizeInBytes());
        changed = {0, 0, kLabPictureWidth, kLabPictureHeight};
    } else {
        for (int y = 0; y < kLabPictureHeight; ++y) {
            const Span span = drawn_.row(y);
            if (span.empty()) continue;
            // Wipes the last frame's bodies. This comes after DrawPathSteps, so that new steps
            // beneath them are already in under_, and before the new bodies are drawn.
            CopyRowSpan(frame_, under_, y, span);
            take(y, span);
        }
    }
    drawing_.Clear();
    RasterSurface surface(frame_, backgroundTools_, &drawing_);
    drawingBoxes_.clear();
    BoxNotingSurface noting(surface, drawingBoxes_);
    DrawLabBodies(noting, control);
    for (int y = 0; y < kLabPictureHeight; ++y) take(y, drawing_.row(y));
    changed_ = changed.x1 < changed.x2 ? changed : Box{};
    if (whole) {
        boxes_.assign(1, changed);
    } else {
        // What the last frame's bodies and this one's cover, and the paths'
        // new steps, cut to the changed box (which holds every pixel either
        // frame drew).
        std::vector<Box> all = drawnBoxes_;
        all.insert(all.end(), drawingBoxes_.begin(), drawingBoxes_.end());
        all.insert(all.end(), freshBoxes_.begin(), freshBoxes_.end());
        boxes_.clear();
        for (const Box& box : Joined(std::move(all))) {
            // The noted boxes are generous, with slack round text for instance, while changed_
            // comes from the spans written, so a box may shrink or vanish here.
            const Box cut{std::max(box.x1, changed_.x1), std::max(box.y1, changed_.y1), std::min(box.x2, changed_.x2),
                          std::min(box.y2, changed_.y2)};
            if (cut.x1 < cut.x2 && cut.y1 < cut.y2) boxes_.push_back(cut);
        }
    }
    // What this frame drew becomes what the next one must restore and repaint. This is needed
    // after a full repaint too, as the next frame may be a partial one.
    std::swap(drawnBoxes_, drawingBoxes_);
    std::swap(drawn_, drawing_);
}

}  // namespace render
