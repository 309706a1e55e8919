// What the page's "Pomiary" panel shows, taken from the measurements model
// and the run control exactly as the desktop companion window takes it: the
// three pictures (so that the page and the native references agree pixel for
// pixel) and the values table as one text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "control/measurements_model.h"
#include "render/measurement_labels.h"
#include "render/measurement_pictures.h"
#include "render/pixel_buffer.h"
#include "render/prediction_picture.h"

namespace web {

render::PixelBuffer MomentumPicture(const control::MeasurementsModel& model);
render::PixelBuffer EnergyPicture(const control::MeasurementsModel& model);
render::PixelBuffer ScatteringPicture(const control::MeasurementsModel& model);

// The values table with its heading row, cells separated by tabs, rows by
// "\n": the page splits it back into an HTML table.  No cell holds either.
std::string TableText(const control::MeasurementsModel& model);

// The words and numbers beside each picture (render/measurement_labels.h):
// a first line with the margins they take (left, top, right, bottom), then
// one line per label: name, text, x, y, horizontal and vertical alignment
// ("start", "centre", "end") and colour ("#rrggbb"), separated by tabs.
std::string MomentumLabelsText(const control::MeasurementsModel& model);
std::string EnergyLabelsText(const control::MeasurementsModel& model);
std::string ScatteringLabelsText(const control::MeasurementsModel& model);

// "Przewiduj"'s picture: the prediction entered (or, once its run is
// listed, that run's with its measured arrows beside), the handle of
// `selected`'s arrow marked (-1 for none), as the desktop draws it.
render::PixelBuffer PredictionPicture(const control::MeasurementsModel& model, int selected);

}  // namespace web
