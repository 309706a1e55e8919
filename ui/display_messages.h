// The one-line messages of a program start that finds no display to open.
// Qt on its own aborts with a core dump and advice to reinstall.
#pragma once

#include <optional>
#include <string>

#include "ui/command_line.h"

namespace kolidar {

// The environment variables that name a display or a display platform.
struct DisplayEnvironment {
    std::string display;         // DISPLAY
    std::string waylandDisplay;  // WAYLAND_DISPLAY
    std::string qtPlatform;      // QT_QPA_PLATFORM

    static DisplayEnvironment OfThisProcess();
};

// The message when nothing names a display at all; nothing when Qt has
// something to try.
std::optional<std::string> NoDisplayMessage(const DisplayEnvironment& environment, const CommandLine& commandLine);

// The message when Qt tried and could open none of the displays named:
// it names each of them and where the name came from.
std::string UnopenedDisplayMessage(const DisplayEnvironment& environment, const CommandLine& commandLine);

}  // namespace kolidar
