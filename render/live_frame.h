// The frame a window keeps on show, brought up to date once a tick.
//
// A tick draws what the experiment shows over the field and reports the
// boxes whose pixels changed, found by comparing pixels.  The field is the
// same in every frame, so it is painted once, kept as its distinct rows (two
// kinds of row: a few kilobytes rather than a second picture), and each tick
// only puts it back where the last frame drew; the result is, pixel for
// pixel, the frame drawn whole.  One picture in memory, and a tick touches
// the rows near the balls rather than the whole frame twice.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "render/changed_boxes.h"
#include "render/pixel_buffer.h"
#include "render/raster_surface.h"
#include "render/row_spans.h"
#include "sim/simulation.h"

namespace render {

class LiveFrame {
public:
    // Black until the first draw, as a new window's picture is.
    LiveFrame();

    // Draws the frame of `state`, as RasterizeFrame would draw it whole, and
    // works out what changed since the last draw.
    void Draw(const sim::SimState& state, std::string_view decimalSeparator);

    const PixelBuffer& buffer() const { return frame_; }
    // Where the last draw changed the picture: disjoint boxes covering every
    // changed pixel, as ChangedBoxes finds them.
    const std::vector<Box>& changedBoxes() const { return boxes_; }

private:
    // Puts the field back wherever drawn_ says the experiment drew, keeping
    // the pixels it covers in before_.
    void RestoreField();
    // Row y's pixels in `compared` as they were before this tick (in oldRow_);
    // savedAt walks through before_.
    const uint8_t* OldRow(int y, Span compared, size_t& savedAt);
    const uint8_t* FieldRow(int y) const;

    PixelBuffer frame_;
    // The field: its distinct rows, and for each frame row which one it is.
    std::vector<std::vector<uint8_t>> fieldRows_;
    std::vector<int> fieldRowOf_;
    RasterSurface::Tools fieldTools_;
    // True while frame_ holds no frame yet.
    bool blank_ = true;
    // Where the experiment drew in the frame on show; the rest is the field.
    RowSpans drawn_;
    RowSpans drawing_;
    // The frame's pixels inside drawn_'s spans before this tick, row after row.
    std::vector<uint8_t> before_;
    std::vector<uint8_t> oldRow_;
    ChangedBoxCollector collector_;
    std::vector<Box> boxes_;
};

}  // namespace render
