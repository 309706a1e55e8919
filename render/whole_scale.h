// A picture enlarged by a whole factor k: each of its pixels becomes a
// solid k x k block, so that lines, dots and edges stay exactly as sharp as
// the rasteriser drew them and no colour is ever blended.  The windows show
// the result one to one in device pixels.
#pragma once

#include "render/pixel_buffer.h"

namespace render {

// The largest whole k at which a `width` x `height` picture fits a room of
// `roomWidth` x `roomHeight` pixels; 1 when even that does not fit.
int LargestWholeScale(int width, int height, int roomWidth, int roomHeight);

// `picture` at k times its size (k below 1 is taken as 1).
PixelBuffer ScaledByWhole(const PixelBuffer& picture, int k);

}  // namespace render
