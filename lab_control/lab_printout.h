// What the lab's "Drukuj / PDF" puts on its one A4 page, without a
// toolkit: the setup and the date, the ball table at the time on show, the
// captions of the momentum diagram and the energy bar with their figures,
// and the collision log up to that time.  The desktop paints it as it
// paints the measurements' page (ui/measurements_printout.h).
#pragma once

#include <string>

#include "control/printout.h"
#include "lab_control/lab_screen_control.h"

namespace lab_control {

// The log rows a printout holds at most, the latest ones: with five balls'
// table above, the page stays one A4 page at the printout's type sizes.
inline constexpr int kPrintedCollisionsAtMost = 25;

// The page for what `control` shows now, dated `date`.
control::Printout LabPrintout(const LabScreenControl& control, const std::string& date);

}  // namespace lab_control
