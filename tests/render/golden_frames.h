// The golden frames: three worked runs, each at its start, at contact and at
// its end, drawn whole by the rasteriser.  The PNG files in golden/ are made
// from this list by scripts/golden-frames, and the test compares against
// them, so any change to the picture shows up in review as changed images.
#pragma once

#include <string>
#include <vector>

#include "render/pixel_buffer.h"

namespace rendertest {

struct GoldenFrame {
    std::string name;  // file name without ".png"
    render::PixelBuffer picture;
};

// Every golden frame, drawn now, with "." as the decimal separator.
std::vector<GoldenFrame> DrawGoldenFrames();

}  // namespace rendertest
