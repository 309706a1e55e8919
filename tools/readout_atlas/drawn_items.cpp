#include "tools/readout_atlas/drawn_items.h"

#include <algorithm>

namespace readout_atlas {

using namespace render;

QRegion ChangedBetween(const DrawnItems& before, const DrawnItems& after) {
    // Item k of one frame against item k of the other.  A pixel covered by no
    // differing item has the same last covering item, and so the same colour,
    // in both frames.
    QRegion changed;
    const size_t common = std::min(before.size(), after.size());
    for (size_t k = 0; k < common; ++k) {
        if (before[k] == after[k]) continue;
        changed += before[k].bounds;
        changed += after[k].bounds;
    }
    for (size_t k = common; k < before.size(); ++k) changed += before[k].bounds;
    for (size_t k = common; k < after.size(); ++k) changed += after[k].bounds;
    return changed;
}

}  // namespace readout_atlas
