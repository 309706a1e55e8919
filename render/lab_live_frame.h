// The lab's picture a window keeps on show, brought up to date once a tick,
// pixel for pixel the picture RasterizeLabPicture draws whole.
//
// The box and its grid fill the picture but stay put between frames in the
// laboratory frame, so they are drawn once and kept; a tick puts them back
// only in the rows' spans the last frame drew over, then draws the balls,
// arrows and paths again, noting where.  When the box moves (in the
// centre-of-mass frame) or the walls change, the kept box is drawn anew and
// copied whole.  The changed region is the hull of the spans the last
// frame and this one drew: the view repaints that and no more.
#pragma once

#include <optional>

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

private:
    PixelBuffer frame_;
    PixelBuffer background_;
    std::optional<LabBackground> kept_;
    RasterSurface::Tools backgroundTools_;
    RowSpans drawn_;
    RowSpans drawing_;
    Box changed_;
};

}  // namespace render
