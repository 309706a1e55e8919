// The numbers the page's script shares with the core: the bits in which the
// WebAssembly entry answers, and what the page's build writes out for the
// script (tools: export_page_constants) so that the script copies none.
#pragma once

namespace web {

// An event's outcome (control/outcome.h) as the entry's functions return it.
namespace outcome {
inline constexpr int kRedraw = 1;
inline constexpr int kRunState = 2;
inline constexpr int kStatus = 4;
inline constexpr int kSliders = 8;
inline constexpr int kTimeline = 16;
inline constexpr int kTempo = 32;
inline constexpr int kEnded = 64;
inline constexpr int kAnnouncement = 128;
inline constexpr int kMeasurements = 256;
}  // namespace outcome

// What changed in the measurements panel since the page last asked.
namespace panel {
inline constexpr int kValues = 1;
inline constexpr int kPlot = 2;
inline constexpr int kRuns = 4;
inline constexpr int kPrediction = 8;  // "Przewiduj": the prediction, its lock, its errors
}  // namespace panel

// "Przewiduj"'s state (kolidar_prediction_state).
namespace prediction {
inline constexpr int kEntered = 1;
inline constexpr int kLocked = 2;
inline constexpr int kChecked = 4;  // its run is listed: the errors are shown
}  // namespace prediction

// Which step commands can act.
namespace time_commands {
inline constexpr int kCanStepBack = 1;
inline constexpr int kCanStep = 2;
inline constexpr int kCanGoToContact = 4;
}  // namespace time_commands

}  // namespace web
