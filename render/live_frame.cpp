/*
 * Keeps one picture up to date from tick to tick and finds the boxes whose pixels changed. The
 * constructor paints the unchanging background once and keeps its distinct rows. Each draw first
 * puts those rows back over the previous drawing while saving the pixels they replace, then draws
 * the new state and records where it drew. Old and new rows are compared only inside the hull of
 * both records, so the recorded spans and the saved pixels must describe the same previous frame.
 */
#include "render/live_frame.h"

#include <algorithm>
#include <cstring>

#include "render/scene.h"

namespace render {

namespace {

constexpr size_t kPixel = PixelBuffer::kBytesPerPixel;

uint8_t* Row(PixelBuffer& picture, int y) { return picture.data() + static_cast<size_t>(y) * picture.bytesPerLine(); }

void CopySpan(uint8_t* to, const uint8_t* from, Span span) {
    std::memcpy(to + static_cast<size_t>(span.x1) * kPixel, from + static_cast<size_t>(span.x1) * kPixel,
                static_cast<size_t>(span.x2 - span.x1) * kPixel);
}

}  // namespace

// oldRow_ takes its size from frame_, so frame_ must stay declared before it: members are built in
// declaration order.
LiveFrame::LiveFrame()
    : frame_(kFrameWidth, kFrameHeight),
      fieldRowOf_(static_cast<size_t>(kFrameHeight)),
      drawn_(kFrameHeight),
      drawing_(kFrameHeight),
      oldRow_(frame_.bytesPerLine()) {
    PixelBuffer field(kFrameWidth, kFrameHeight);
    RasterSurface surface(field);
    DrawField(surface);
    fieldTools_ = surface.tools();
    const size_t rowBytes = field.bytesPerLine();
    for (int y = 0; y < kFrameHeight; ++y) {
        const uint8_t* row = Row(field, y);
        auto same = std::find_if(fieldRows_.begin(), fieldRows_.end(), [&](const std::vector<uint8_t>& known) {
            return std::memcmp(known.data(), row, rowBytes) == 0;
        });
        if (same == fieldRows_.end()) same = fieldRows_.emplace(fieldRows_.end(), row, row + rowBytes);
        // Worked out after the emplace, which may move the vector's storage; a stored index
        // survives that, a stored iterator would not.
        fieldRowOf_[static_cast<size_t>(y)] = static_cast<int>(same - fieldRows_.begin());
    }
}

const uint8_t* LiveFrame::FieldRow(int y) const {
    return fieldRows_[static_cast<size_t>(fieldRowOf_[static_cast<size_t>(y)])].data();
}

void LiveFrame::RestoreField() {
    before_.clear();
    for (int y = 0; y < kFrameHeight; ++y) {
        uint8_t* row = Row(frame_, y);
        if (blank_) {
            // Nothing to keep: the old picture is black throughout.
            std::memcpy(row, FieldRow(y), frame_.bytesPerLine());
            continue;
        }
        const Span span = drawn_.row(y);
        if (span.empty()) continue;
        // Saved before the copy below overwrites them, and packed without row numbers: OldRow
        // finds them only by taking the rows in this same order.
        before_.insert(before_.end(), row + static_cast<size_t>(span.x1) * kPixel,
                       row + static_cast<size_t>(span.x2) * kPixel);
        CopySpan(row, FieldRow(y), span);
    }
}

const uint8_t* LiveFrame::OldRow(int y, Span compared, size_t& savedAt) {
    if (blank_) {
        const uint8_t black[kPixel] = {kBlack.r, kBlack.g, kBlack.b, 255};
        for (size_t at = 0; at < oldRow_.size(); at += kPixel) std::memcpy(&oldRow_[at], black, kPixel);
        return oldRow_.data();
    }
    // The field, with what was drawn over it last time.
    CopySpan(oldRow_.data(), FieldRow(y), compared);
    const Span span = drawn_.row(y);
    if (!span.empty()) {
        const size_t bytes = static_cast<size_t>(span.x2 - span.x1) * kPixel;
        std::memcpy(oldRow_.data() + static_cast<size_t>(span.x1) * kPixel, before_.data() + savedAt, bytes);
        savedAt += bytes;
    }
    return oldRow_.data();
}

void LiveFrame::Draw(const sim::SimState& state, std::string_view decimalSeparator) {
    RestoreField();
    drawing_.Clear();
    RasterSurface surface(frame_, fieldTools_, &drawing_);
    DrawExperiment(surface, state, decimalSeparator);

    // Outside both frames' drawings both are the field: only the rest can
    // have changed.
    size_t savedAt = 0;
    for (int y = 0; y < kFrameHeight; ++y) {
        const Span old = blank_ ? Span{0, kFrameWidth} : drawn_.row(y);
        const Span both = Hull(old, drawing_.row(y));
        // A row with old drawing never leaves here, because the hull contains its old span. OldRow
        // therefore sees each such row, and savedAt stays in step with before_.
        if (both.empty()) {
            collector_.AddUnchangedRow();
            continue;
        }
        collector_.AddRow(y, OldRow(y, both, savedAt), Row(frame_, y), both.x1, both.x2);
    }
    boxes_ = collector_.Finish();
    // The new spans now describe the frame on show; the old ones are cleared at the next draw.
    std::swap(drawn_, drawing_);
    blank_ = false;
}

}  // namespace render
