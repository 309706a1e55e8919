// What the number texts show for a value that has no digits.
#pragma once

#include <cmath>

namespace render {

// "NAN", "INF" and "-INF", as the platform's own float formats have always
// written them: the program's other number texts follow that platform's
// formats, so these do too.  A NaN's sign bit means nothing to a reader and
// is not shown.  Null for a finite value, which has digits to show.
inline const char* NonFiniteText(long double value) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    return nullptr;
}

}  // namespace render
