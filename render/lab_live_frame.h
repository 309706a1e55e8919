// The lab's picture a window keeps on show, brought up to date once a tick,
// pixel for pixel the picture RasterizeLabPicture draws whole.
//
// Three layers are kept.  The box and its grid fill the picture but stay put
// between frames in the laboratory frame, so they are drawn once.  The paths
// only grow while a run goes on, so each tick draws just their newest steps
// onto a kept layer of paths over the box; the pens keep their dotted
// pattern's count from one tick to the next, as one long LineTo run would.
// Where two paths cross, the later ball's path is drawn over the earlier's,
// so each path pixel remembers whose it is and an earlier ball's new step
// leaves a later ball's pixel as it is.  A tick then puts that layer back
// only in the rows' spans the last frame's bodies drew over, and draws the balls, arrows and numbers again,
// noting where.
//
// When the box moves (in the centre-of-mass frame) or the walls change, the
// box is drawn anew and the kept paths are laid over it whole; when the run
// is recorded anew, goes back in time, changes frame or hides its paths, the
// paths are drawn again from the start.  The changed region is the hull of
// the spans the last frame and this one drew: the view repaints that and no
// more, or just a few boxes round what was drawn, found from the drawing
// calls' coordinates.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "lab_control/lab_screen_control.h"
#include "render/changed_boxes.h"
#include "render/lab_scene.h"
#include "render/pixel_buffer.h"
#include "render/raster_surface.h"
#include "render/row_spans.h"

namespace render {

class LabLiveFrame {
public:
    LabLiveFrame();

    void Draw(const lab_control::LabScreenControl& control);

    const PixelBuffer& buffer() const { return frame_; }
    // One box holding every pixel the last draw can have changed; empty
    // (zero width) when none.
    const Box& changedBox() const { return changed_; }
    // A few boxes inside it holding every pixel that changed: round what
    // the last frame's bodies and this one's were drawn with, and each
    // path's newest step, near ones joined.  What a view copies and
    // repaints.
    const std::vector<Box>& changedBoxes() const { return boxes_; }

private:
    // What the kept paths were drawn for.
    struct PathsKey {
        uint64_t recording = 0;
        lab_control::ReferenceFrame frame = lab_control::ReferenceFrame::Laboratory;
        size_t balls = 0;
        bool operator==(const PathsKey&) const = default;
    };
    // A path's pen where its last step ended.
    struct PathPen {
        Point last;
        RasterSurface::Tools tools;
    };

    void ForgetPaths();
    // Draws every path's steps from pathTicks_ up to `ticks` into the kept
    // paths; `onShow`, also onto under_ and the picture on show, with a
    // box per path round its new pixels in freshBoxes_.
    void DrawPathSteps(const lab_control::LabScreenControl& control, size_t ticks, bool onShow);
    // under_ anew: the box with the kept paths over it.
    void LayPathsOnBox();

    PixelBuffer frame_;
    PixelBuffer background_;
    PixelBuffer under_;  // the box with the paths on it
    // A clean sheet (all white, a colour no path has) each step is drawn on
    // first, to tell which pixels the dotted pen set.
    PixelBuffer scratch_;
    std::optional<LabBackground> kept_;
    RasterSurface::Tools backgroundTools_;
    // Per pixel, 0 or the number (from 1) of the ball whose path is drawn
    // there; pathRows_ holds them all.
    std::vector<uint8_t> pathOwner_;
    RowSpans pathRows_;
    std::optional<PathsKey> pathsKey_;
    std::vector<PathPen> pens_;
    size_t pathTicks_ = 0;
    RowSpans stepRows_;
    std::vector<Box> freshBoxes_;
    RowSpans drawn_;
    RowSpans drawing_;
    Box changed_;
    // Boxes round each drawing call of the last frame's bodies and this
    // one's.
    std::vector<Box> drawnBoxes_;
    std::vector<Box> drawingBoxes_;
    std::vector<Box> boxes_;
};

}  // namespace render
