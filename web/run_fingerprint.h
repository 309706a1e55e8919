// Small fingerprints of frames and whole runs, computed the same way by the
// native build and by the WebAssembly build, so the two can be compared
// without shipping pixel buffers around.
#pragma once

#include <cstdint>

#include "render/pixel_buffer.h"
#include "sim/simulation.h"

namespace web {

// FNV-1a over the RGBA bytes; the browser tests compute the same over a
// canvas's ImageData.
uint32_t FrameHash(const render::PixelBuffer& frame);

// Ticks are capped: with b = 0 and m = 1 ball 1 never stops.
inline constexpr int kTickCap = 1000;

// One whole run from Start, step by step without drawing: the tick of the
// contact, the tick at which both balls stopped (0 if capped) and every field
// of the final state, folded together.
uint32_t RunFingerprint(int speedPosition, int massPosition, int impactPosition);

}  // namespace web
