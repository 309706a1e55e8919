#include "ui/display_messages.h"

#include <cstdlib>
#include <string_view>
#include <vector>

namespace kolidar {

namespace {

constexpr std::string_view kClosing = "; Kolidar 2D needs a graphical desktop.\n";

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string XDisplay(const DisplayEnvironment& environment, const CommandLine& commandLine) {
    if (!commandLine.display.empty()) return "X display " + Quoted(commandLine.display) + " (-display)";
    if (!environment.display.empty()) return "X display " + Quoted(environment.display) + " (DISPLAY)";
    return "an X display (DISPLAY is not set)";
}

std::string WaylandDisplay(const DisplayEnvironment& environment) {
    if (!environment.waylandDisplay.empty()) {
        return "Wayland display " + Quoted(environment.waylandDisplay) + " (WAYLAND_DISPLAY)";
    }
    return "the default Wayland display (WAYLAND_DISPLAY is not set)";
}

// The displays Qt tried: those of the platforms chosen explicitly, tried in
// their order; otherwise each display the environment names.
std::vector<std::string> DisplaysTried(const DisplayEnvironment& environment, const CommandLine& commandLine) {
    const bool fromCommandLine = !commandLine.platform.empty();
    const std::string& platforms = fromCommandLine ? commandLine.platform : environment.qtPlatform;
    std::vector<std::string> tried;
    if (platforms.empty()) {
        if (!commandLine.display.empty() || !environment.display.empty()) {
            tried.push_back(XDisplay(environment, commandLine));
        }
        if (!environment.waylandDisplay.empty()) tried.push_back(WaylandDisplay(environment));
        return tried;
    }
    // "wayland;xcb" tries both; "xcb:option=value" passes options to one.
    std::string_view rest = platforms;
    while (!rest.empty()) {
        const std::size_t end = rest.find(';');
        std::string_view entry = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        const std::string_view name = entry.substr(0, entry.find(':'));
        if (name.empty()) continue;
        if (name == "xcb") {
            tried.push_back(XDisplay(environment, commandLine));
        } else if (name.starts_with("wayland")) {
            tried.push_back(WaylandDisplay(environment));
        } else {
            tried.push_back("the display platform " + Quoted(name) +
                            (fromCommandLine ? " (-platform)" : " (QT_QPA_PLATFORM)"));
        }
    }
    return tried;
}

}  // namespace

DisplayEnvironment DisplayEnvironment::OfThisProcess() {
    return {Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"), Variable("QT_QPA_PLATFORM")};
}

std::optional<std::string> NoDisplayMessage(const DisplayEnvironment& environment, const CommandLine& commandLine) {
    if (!environment.display.empty() || !environment.waylandDisplay.empty() || !environment.qtPlatform.empty() ||
        !commandLine.platform.empty() || !commandLine.display.empty()) {
        return std::nullopt;
    }
    return "kolidar: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)" + std::string(kClosing);
}

std::string UnopenedDisplayMessage(const DisplayEnvironment& environment, const CommandLine& commandLine) {
    const std::vector<std::string> tried = DisplaysTried(environment, commandLine);
    std::string message = "kolidar: cannot open ";
    if (tried.empty()) {
        message += "any display";
    } else {
        message += tried.front();
        for (std::size_t i = 1; i < tried.size(); ++i) message += ", nor " + tried[i];
    }
    return message + std::string(kClosing);
}

}  // namespace kolidar
