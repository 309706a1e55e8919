// The description dialog's explanatory text in Qt's terms.  The runs, their
// looks and where they go are appearance's own (appearance/description_text.h),
// shared with the web page; only the colour and the text need converting.
#pragma once

#include <QString>
#include <Qt>

#include "appearance/description_text.h"

namespace kolidar {

using appearance::DescriptionRun;
using appearance::DescriptionRuns;
using appearance::RunColour;
using appearance::RunLook;
using appearance::RunPlacement;

Qt::GlobalColor QtColour(RunColour colour);

// The run's text in the language of the moment, as Qt holds text.
QString QtText(const DescriptionRun& run);

}  // namespace kolidar
