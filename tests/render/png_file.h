// PNG files of a whole picture, for the golden frames: written by the script
// that makes them, read back by the test that compares against them.
#pragma once

#include <optional>
#include <string>

#include "render/pixel_buffer.h"

namespace rendertest {

// 8-bit RGB, no alpha: the picture is opaque.  Returns false when the file
// cannot be written.
bool WritePng(const std::string& path, const render::PixelBuffer& picture);

// Any PNG, converted to opaque RGBA; nothing when the file is missing or not
// a PNG.
std::optional<render::PixelBuffer> ReadPng(const std::string& path);

}  // namespace rendertest
