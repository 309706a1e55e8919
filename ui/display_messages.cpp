/*
 * Builds the one-line messages for a start without a usable display, from the environment and the
 * parsed command line. One check comes before Qt tries anything: it yields a message only when no
 * display or platform is named. The other message describes a failed attempt: it works out which
 * displays Qt would have tried, joins their descriptions, then adds a clause for those whose
 * plugin is among the missing ones. The names of missing plugins can be picked out of Qt's own
 * messages by the parser at the end.
 */
#include "ui/display_messages.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

namespace kolidar {

namespace {

// Starts with a semicolon and ends the line, so the text put before it must carry no closing
// punctuation.
constexpr std::string_view kClosing = "; Kolidar 2D needs a graphical desktop.\n";

// An unset variable and an empty one both come back as an empty string, so callers test only for
// emptiness.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The option beats the variable. The last text is reached only when xcb was chosen explicitly,
// since otherwise X is listed only if a display is named.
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

// A display Qt tried, and the platform plugin it tried it with.
struct TriedDisplay {
    std::string display;
    std::string plugin;
};

// The displays Qt tried: those of the platforms chosen explicitly, tried in
// their order; otherwise each display the environment names.
std::vector<TriedDisplay> DisplaysTried(const DisplayEnvironment& environment, const CommandLine& commandLine) {
    // A platform list on the command line replaces QT_QPA_PLATFORM entirely; the two are never
    // merged.
    const bool fromCommandLine = !commandLine.platform.empty();
    const std::string& platforms = fromCommandLine ? commandLine.platform : environment.qtPlatform;
    std::vector<TriedDisplay> tried;
    if (platforms.empty()) {
        if (!commandLine.display.empty() || !environment.display.empty()) {
            tried.push_back({XDisplay(environment, commandLine), "xcb"});
        }
        if (!environment.waylandDisplay.empty()) tried.push_back({WaylandDisplay(environment), "wayland"});
        return tried;
    }
    // "wayland;xcb" tries both; "xcb:option=value" passes options to one.
    std::string_view rest = platforms;
    while (!rest.empty()) {
        // For "wayland;xcb:a=b" the first pass takes "wayland" and leaves "xcb:a=b"; the second
        // finds no semicolon, takes the whole remainder, cuts it to "xcb" and ends the loop.
        const std::size_t end = rest.find(';');
        std::string_view entry = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        const std::string_view name = entry.substr(0, entry.find(':'));
        // Skips empty entries, as in ";xcb"; rest has already moved on, so the loop still ends.
        if (name.empty()) continue;
        if (name == "xcb") {
            tried.push_back({XDisplay(environment, commandLine), std::string(name)});
        } else if (name.starts_with("wayland")) {
            // The plugin keeps its full name, such as "wayland-egl", because it is later compared
            // exactly with the missing names.
            tried.push_back({WaylandDisplay(environment), std::string(name)});
        } else {
            tried.push_back(
                {"the display platform " + Quoted(name) + (fromCommandLine ? " (-platform)" : " (QT_QPA_PLATFORM)"),
                 std::string(name)});
        }
    }
    return tried;
}

// What is missing when Qt could not find a platform's plugin: for Wayland
// and X11, Debian's package that brings it.
std::string MissingPluginClause(std::string_view plugin) {
    if (plugin.starts_with("wayland")) return "Qt's Wayland platform plugin is not installed (package qt6-wayland)";
    if (plugin == "xcb") return "Qt's X11 platform plugin is not installed (package qt6-qpa-plugins)";
    return "Qt has no platform plugin " + Quoted(plugin);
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

std::string UnopenedDisplayMessage(const DisplayEnvironment& environment, const CommandLine& commandLine,
                                   const std::vector<std::string>& missingPlugins) {
    const std::vector<TriedDisplay> tried = DisplaysTried(environment, commandLine);
    std::string message = "kolidar: cannot open ";
    // Nothing is listed when no display is named, or when the platform list holds only separators.
    if (tried.empty()) {
        message += "any display";
    } else {
        message += tried.front().display;
        for (std::size_t i = 1; i < tried.size(); ++i) message += ", nor " + tried[i].display;
    }
    // Qt also looks for the plugins of platforms it was not asked for; only
    // those of the displays named matter here, each once.
    std::vector<std::string> missing;
    for (const TriedDisplay& display : tried) {
        if (std::ranges::find(missingPlugins, display.plugin) == missingPlugins.end()) continue;
        std::string clause = MissingPluginClause(display.plugin);
        // Compares clauses rather than plugin names: "wayland" and "wayland-egl" give the same
        // clause, which must appear once.
        if (std::ranges::find(missing, clause) == missing.end()) missing.push_back(std::move(clause));
    }
    for (std::size_t i = 0; i < missing.size(); ++i) message += (i == 0 ? ": " : ", and ") + missing[i];
    return message + std::string(kClosing);
}

std::optional<std::string> MissingPlatformPlugin(std::string_view qtMessage) {
    constexpr std::string_view kNotFound = "Could not find the Qt platform plugin \"";
    const std::size_t at = qtMessage.find(kNotFound);
    if (at == std::string_view::npos) return std::nullopt;
    // For a message naming "wayland", rest starts at the w and the closing quote is at 7, so those
    // seven characters are returned. An empty name or a missing closing quote gives nothing.
    const std::string_view rest = qtMessage.substr(at + kNotFound.size());
    const std::size_t end = rest.find('"');
    if (end == std::string_view::npos || end == 0) return std::nullopt;
    return std::string(rest.substr(0, end));
}

}  // namespace kolidar
