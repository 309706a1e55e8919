/*
 * Compares two frames row by row in bands and returns the differing area as one rectangle per
 * changed band. Equal rows are dismissed with a single memcmp; only rows known to differ are
 * searched from both ends for the extent of the change.
 */
#include "ui/changed_region.h"

#include <QRectF>

#include <algorithm>
#include <cstring>

namespace {

// Pixels compared at once while looking for the ends of a changed row; a
// fixed-size memcmp compiles to a few vector instructions.
constexpr int kBlock = 16;

// The rows must differ somewhere, as the last loop has no bound. With width 40 and the first
// difference at 20, pixels 0 to 15 are skipped as a block, then x steps from 16 to 20.
int FirstDifference(const quint32* a, const quint32* b, int width) {
    int x = 0;
    while (x + kBlock <= width && std::memcmp(a + x, b + x, sizeof(quint32) * kBlock) == 0)
        x += kBlock;
    while (a[x] == b[x]) ++x;
    return x;
}

// Needs differing rows too. With width 40 and the last difference at 20, block 24 to 39 is
// skipped, then x steps down from 23 to 20.
int LastDifference(const quint32* a, const quint32* b, int width) {
    int end = width;
    while (end - kBlock >= 0 &&
           std::memcmp(a + end - kBlock, b + end - kBlock, sizeof(quint32) * kBlock) == 0)
        end -= kBlock;
    int x = end - 1;
    while (a[x] == b[x]) --x;
    return x;
}

QRect ToLogical(const QRect& devicePixels, qreal ratio) {
    const QRectF logical(devicePixels.x() / ratio, devicePixels.y() / ratio,
                         devicePixels.width() / ratio, devicePixels.height() / ratio);
    // Rounds outwards so no changed pixel is lost: at ratio 1.5, device x 3 and width 4 span 2 to
    // 4.67, giving logical x 2 and width 3.
    return logical.toAlignedRect();
}

}  // namespace

QRegion ChangedRegion(const QImage& before, const QImage& after) {
    const qreal ratio = after.devicePixelRatio();
    const QRect whole = ToLogical(after.rect(), ratio);
    if (before.size() != after.size() || before.devicePixelRatio() != ratio ||
        before.depth() != 32 || after.depth() != 32)
        return whole;

    const int width = after.width();
    const size_t rowBytes = static_cast<size_t>(width) * sizeof(quint32);
    QRegion changed;
    for (int bandTop = 0; bandTop < after.height(); bandTop += kChangedRegionBand) {
        const int bandBottom = std::min(bandTop + kChangedRegionBand, after.height());
        // Starting values that the first differing row replaces; top stays -1 when the band is
        // unchanged.
        int left = width, right = -1, top = -1, bottom = -1;
        for (int y = bandTop; y < bandBottom; ++y) {
            const auto* a = reinterpret_cast<const quint32*>(before.constScanLine(y));
            const auto* b = reinterpret_cast<const quint32*>(after.constScanLine(y));
            // This also guarantees the difference that both searches below rely on to stop.
            if (std::memcmp(a, b, rowBytes) == 0) continue;
            left = std::min(left, FirstDifference(a, b, width));
            right = std::max(right, LastDifference(a, b, width));
            if (top < 0) top = y;
            bottom = y;
        }
        if (top >= 0)
            changed += ToLogical(QRect(QPoint(left, top), QPoint(right, bottom)), ratio);
    }
    return changed;
}
