// The picture's text alternative: what a screen reader says of the frame.
// The desktop window and the web page both speak these words, so that a
// blind pupil hears the same result wherever the program runs.  No toolkit.
#pragma once

#include <string>
#include <string_view>

#include "appearance/translatable.h"
#include "sim/simulation.h"

namespace control {

// The short name of the picture itself.
inline constexpr std::string_view kPictureName = KOLIDAR_TEXT("Picture", "Rysunek zderzenia");

// In the current language (appearance::Translated), UTF-8: the speeds before the collision, whether the balls have
// touched, and once they have, the speeds after it; at the end, that both
// balls have stopped.  The speeds read as the picture's readouts show them
// (two decimals, with `decimalSeparator`).
std::string PictureDescription(const sim::SimState& state, std::string_view decimalSeparator);

}  // namespace control
