/*
 * Gets a tick's time by one division, so rounding cannot accumulate.
 */
#include "lab/ticks.h"

namespace lab {

double LabTickTime(int64_t tick) { return static_cast<double>(tick) / kLabTicksPerSecond; }

}  // namespace lab
