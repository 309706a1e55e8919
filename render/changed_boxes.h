// Where two frames differ, as a few boxes rather than one per pixel: what a
// front end repaints (and sends to the display) after a tick.
//
// Rows are compared whole first, so the unchanged majority of the picture
// costs one memcmp per row.  In a changed row the differing pixels are
// grouped into runs; runs closer than kJoinGap pixels count as one, since a
// box per ring segment or per dot of a dotted path would cost more in
// bookkeeping than the few unchanged pixels between them.  Each run joins a
// box that reached down to the row above and overlaps it horizontally (within
// the same gap), so a ball moving on the left and another on the right stay
// two boxes while a ring and its arrow become one.
#pragma once

#include <cstdint>
#include <vector>

#include "render/pixel_buffer.h"

namespace render {

// Pixels [x1, x2) x [y1, y2).
struct Box {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int width() const { return x2 - x1; }
    int height() const { return y2 - y1; }
    friend constexpr bool operator==(const Box&, const Box&) = default;
};

inline constexpr int kJoinGap = 16;

// Disjoint boxes covering every pixel in which `after` differs from
// `before`, and few others.  Buffers of different sizes differ everywhere:
// the answer is then the whole of `after`.
std::vector<Box> ChangedBoxes(const PixelBuffer& before, const PixelBuffer& after);

// The same boxes, built row by row by a caller that knows where two pictures
// can differ.  Rows are given from the top down, each once.
class ChangedBoxCollector {
public:
    // Compares pixels [x1, x2) of a row's old and new pixels (both pointing
    // at the row's first pixel); the rest of the row is taken as unchanged.
    void AddRow(int y, const uint8_t* before, const uint8_t* after, int x1, int x2);
    // A row with no change at all.
    void AddUnchangedRow() { AddRow(0, nullptr, nullptr, 0, 0); }
    // The boxes; the collector is then empty again.
    std::vector<Box> Finish();

private:
    struct Run {
        int x1, x2;
    };
    std::vector<Box> done_;
    std::vector<Box> open_;  // boxes whose last row is the row above
    std::vector<Box> next_;
    std::vector<Run> runs_;
};

}  // namespace render
