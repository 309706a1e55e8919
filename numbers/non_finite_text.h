// What the number texts show for a value that has no digits.
#pragma once

#include "sim/extended.h"

namespace numbers {

// "NAN", "INF" and "-INF", as the platform's own float formats have always
// written them: the program's other number texts follow that platform's
// formats, so these do too.  A NaN's sign bit means nothing to a reader and
// is not shown.  Null for a finite value, which has digits to show.
inline const char* NonFiniteText(sim::Extended value) {
    const sim::SoftExtended x = sim::ToSoftExtended(value);  // the same test on every processor
    if (x.IsNaN()) return "NAN";
    if (x.IsInfinite()) return x.IsNegative() ? "-INF" : "INF";
    return nullptr;
}

}  // namespace numbers
