// Where a picture was written, row by row: one span [x1, x2) per row that
// holds every pixel written to that row (x1 >= x2 when none was).  A span is
// the hull of what was written, so it may hold pixels that were not.
#pragma once

#include <algorithm>
#include <vector>

namespace render {

struct Span {
    int x1 = 0, x2 = 0;
    bool empty() const { return x1 >= x2; }
    friend constexpr bool operator==(Span, Span) = default;
};

// The smallest span holding both.
inline Span Hull(Span a, Span b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.x1, b.x1), std::max(a.x2, b.x2)};
}

class RowSpans {
public:
    explicit RowSpans(int height = 0) : rows_(static_cast<size_t>(std::max(height, 0))) {}

    int height() const { return static_cast<int>(rows_.size()); }
    Span row(int y) const { return rows_[static_cast<size_t>(y)]; }

    // Pixels [x1, x2) of row y were written.  Rows outside are ignored; the
    // writers clip columns to the picture before they get here.
    void Add(int y, int x1, int x2) {
        if (y < 0 || y >= height() || x1 >= x2) return;
        Span& span = rows_[static_cast<size_t>(y)];
        span = Hull(span, {x1, x2});
    }

    void Clear() { std::fill(rows_.begin(), rows_.end(), Span{}); }

private:
    std::vector<Span> rows_;
};

}  // namespace render
