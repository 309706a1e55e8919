// The one-line messages of a program start that finds no display to open.
// Qt on its own aborts with a core dump and advice to reinstall.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
// it names each of them and where the name came from.  Of the platform
// plugins Qt said it could not find (`missingPlugins`, as Qt names them:
// "wayland", "xcb"), it names those that the displays tried need, with the
// package that brings them: a Wayland desktop without qt6-wayland is no
// fault of the display.
std::string UnopenedDisplayMessage(const DisplayEnvironment& environment, const CommandLine& commandLine,
                                   const std::vector<std::string>& missingPlugins = {});

// The platform plugin that one of Qt's start-up messages says Qt could not
// find, or nothing: 'Could not find the Qt platform plugin "wayland" in ""'.
std::optional<std::string> MissingPlatformPlugin(std::string_view qtMessage);

}  // namespace kolidar
