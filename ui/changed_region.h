// Where two frames of the same picture differ, so that only that part is
// repainted and sent to the display server on each tick.
#pragma once

#include <QImage>
#include <QRegion>

// The region, in logical (device-independent) pixels of the picture, that
// covers every pixel in which `before` and `after` differ.  Both images must
// be 32-bit; if their sizes or ratios differ, the whole of `after` counts as
// changed.  The region is made of one bounding rectangle per band of
// kChangedRegionBand rows, which keeps two balls far apart from turning into
// one large rectangle.
inline constexpr int kChangedRegionBand = 8;
QRegion ChangedRegion(const QImage& before, const QImage& after);
