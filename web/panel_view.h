// What the page's "Pomiary" panel shows, taken from the measurements model
// and the run control exactly as the desktop companion window takes it: the
// three pictures (so that the page and the native references agree pixel for
// pixel), the values table as one text, and which time commands can act.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "control/measurements_model.h"
#include "control/run_control.h"
#include "render/measurement_pictures.h"
#include "render/pixel_buffer.h"

namespace web {

// The finished runs at the mass ratio shown, as the plot's dots: the
// directions as magnitudes, none for a ball left at rest.
std::vector<render::PlottedRun> PlottedRuns(const control::MeasurementsModel& model);

render::PixelBuffer MomentumPicture(const control::MeasurementsModel& model);
render::PixelBuffer EnergyPicture(const control::MeasurementsModel& model);
render::PixelBuffer ScatteringPicture(const control::MeasurementsModel& model);

// The values table with its heading row, cells separated by tabs, rows by
// "\n": the page splits it back into an HTML table.  No cell holds either.
std::string TableText(const control::MeasurementsModel& model);

// The timeline and the step commands' enabling, as the companion window
// shows them.
struct TimeControls {
    int64_t tick = 0;
    int64_t reached = 0;
    bool canStepBack = false;
    bool canStep = true;
    bool canGoToContact = true;
};
TimeControls TimeControlsOf(const control::RunControl& control);

}  // namespace web
