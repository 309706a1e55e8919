// The setup file: a small JSON file, the one way a laboratory setup is
// written down.
//
//   {"kolidar": 1, "e": 0.8, "walls": true, "dimensions": 2,
//    "balls": [{"m": 1.0, "r": 0.15, "x": 0.8, "y": 1.0, "vx": 1.2, "vy": 0.0}]}
//
// "kolidar" is the format's version; "dimensions" (1 or 2) and a ball's "r"
// may be left out (2 and 0.15).  Names the reader does not know are ignored,
// so that later versions can add some.  A setup the engine cannot start from
// is refused with one message naming the problem and, where there is one,
// the ball (counted from 1, in the file's order).
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "lab/setup.h"

namespace lab {

inline constexpr int kSetupFileVersion = 1;

// The setup, or the message saying why it is refused.
using SetupOrRefusal = std::variant<Setup, std::string>;

SetupOrRefusal ReadSetupFile(std::string_view text);

// The same checks on a setup made some other way; an empty string when it
// can be started from.
std::string SetupProblem(const Setup& setup);

// The file's text, every number in its shortest exact form, so that reading
// it gives back the very same setup.  Ends with a newline.
std::string WriteSetupFile(const Setup& setup);

}  // namespace lab
