/*
 * Compares two pictures row by row and gathers the differing pixels into a few disjoint boxes.
 * ChangedBoxes hands every row to a ChangedBoxCollector, which splits it into runs and lets each
 * run take in nearby boxes from the row above. Boxes still growing pass from next_ to open_ by a
 * swap, and those no run continues wait in done_. Unchanged rows must be reported too, because
 * open_ stands for the row directly above.
 */
#include "render/changed_boxes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace render {

namespace {

// Pixels compared per memcmp while looking for differences inside a row that
// differs: the unchanged stretches between a ring and its arrow go by fast.
constexpr int kBlockPixels = 16;

// A pixel's first byte in a row.
ptrdiff_t ByteOf(int x) { return static_cast<ptrdiff_t>(x) * PixelBuffer::kBytesPerPixel; }

bool PixelDiffers(const uint8_t* a, const uint8_t* b, int x) {
    return std::memcmp(a + ByteOf(x), b + ByteOf(x), PixelBuffer::kBytesPerPixel) != 0;
}

// The runs of differing pixels among [x1, x2) of one row, runs closer than
// kJoinGap joined.
template <typename Run>
void RowRuns(const uint8_t* a, const uint8_t* b, int x1, int x2, std::vector<Run>& runs) {
    for (int block = x1; block < x2; block += kBlockPixels) {
        const int end = std::min(block + kBlockPixels, x2);
        if (std::memcmp(a + ByteOf(block), b + ByteOf(block),
                        static_cast<size_t>(end - block) * PixelBuffer::kBytesPerPixel) == 0) {
            continue;
        }
        for (int x = block; x < end; ++x) {
            if (!PixelDiffers(a, b, x)) continue;
            // The gap is counted from the last differing pixel, so skipped blocks do not disturb
            // it: a run with x2 = 10 takes in a pixel at 25, while one at 26 starts a new run.
            if (!runs.empty() && x - runs.back().x2 < kJoinGap) {
                runs.back().x2 = x + 1;
            } else {
                runs.push_back({x, x + 1});
            }
        }
    }
}

bool Near(const Box& box, int x1, int x2) { return box.x1 < x2 + kJoinGap && x1 < box.x2 + kJoinGap; }

bool Overlap(const Box& a, const Box& b) { return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2; }

Box Union(const Box& a, const Box& b) {
    return {std::min(a.x1, b.x1), std::min(a.y1, b.y1), std::max(a.x2, b.x2), std::max(a.y2, b.y2)};
}

// Moves every box of `from` that lies near `box`'s columns into `box`.
void Absorb(Box& box, std::vector<Box>& from) {
    // `box` widens as it takes others in, but entries already passed over are not tested again;
    // MergeOverlapping settles any overlap that leaves.
    for (auto it = from.begin(); it != from.end();) {
        if (Near(*it, box.x1, box.x2)) {
            box = Union(box, *it);
            it = from.erase(it);
        } else {
            ++it;
        }
    }
}

// Boxes that grew sideways may have come to overlap one another.
void MergeOverlapping(std::vector<Box>& boxes) {
    // A union can reach a box already passed over, so the search starts again after each merge. A
    // merge removes one box, so the loop ends.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < boxes.size() && !merged; ++i) {
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                if (!Overlap(boxes[i], boxes[j])) continue;
                boxes[i] = Union(boxes[i], boxes[j]);
                boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
                break;
            }
        }
    }
}

}  // namespace

void ChangedBoxCollector::AddRow(int y, const uint8_t* before, const uint8_t* after, int x1, int x2) {
    runs_.clear();
    if (x1 < x2) RowRuns(before, after, x1, x2, runs_);
    next_.clear();
    for (const Run& run : runs_) {
        Box box{run.x1, y, run.x2, y + 1};
        Absorb(box, open_);
        // Two runs of this row can meet through one box above: the first has already carried it
        // into next_, so the second finds it there.
        Absorb(box, next_);
        next_.push_back(box);
    }
    // Boxes still in open_ were continued by no run of this row and can grow no further.
    done_.insert(done_.end(), open_.begin(), open_.end());
    std::swap(open_, next_);
}

std::vector<Box> ChangedBoxCollector::Finish() {
    done_.insert(done_.end(), open_.begin(), open_.end());
    open_.clear();
    MergeOverlapping(done_);
    std::vector<Box> boxes;
    std::swap(boxes, done_);
    return boxes;
}

std::vector<Box> ChangedBoxes(const PixelBuffer& before, const PixelBuffer& after) {
    const int width = after.width();
    const int height = after.height();
    if (before.width() != width || before.height() != height) {
        if (width == 0 || height == 0) return {};
        return {Box{0, 0, width, height}};
    }
    const size_t stride = after.bytesPerLine();
    ChangedBoxCollector collector;
    for (int y = 0; y < height; ++y) {
        const uint8_t* a = before.data() + static_cast<size_t>(y) * stride;
        const uint8_t* b = after.data() + static_cast<size_t>(y) * stride;
        if (std::memcmp(a, b, stride) != 0) {
            collector.AddRow(y, a, b, 0, width);
        } else {
            collector.AddUnchangedRow();
        }
    }
    return collector.Finish();
}

}  // namespace render
