// The main window's status line: what it says before a run, after a
// Restart and while a run goes on (UTF-8).  The run control picks one; both
// front ends show it in the place window_layout.h gives the status line.
#pragma once

#include <string_view>

#include "appearance/translatable.h"

namespace appearance {

// The status line's texts.  Only the text after a Restart quotes "Start";
// the one shown at start-up never did.
inline constexpr std::string_view kStatusAtStartUp = KOLIDAR_TEXT("MainWindow", "Ustaw parametry i nasiśnij Start");
inline constexpr std::string_view kStatusAfterRestart =
    KOLIDAR_TEXT("MainWindow", "Ustaw parametry i nasiśnij \"Start\"");
inline constexpr std::string_view kStatusRunning =
    KOLIDAR_TEXT("MainWindow", "Aby zmienić parametry wybierz \"Restart\"");

}  // namespace appearance
