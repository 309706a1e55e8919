// The one-line messages of a start that finds no display, or none that opens.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ui/display_messages.h"

namespace kolidar {
namespace {

// Stands in for a parsed command line with -platform and -display. An empty string means that the
// option was not given, and the other members keep their defaults.
CommandLine WithQtOptions(std::string platform, std::string display) {
    CommandLine commandLine;
    commandLine.platform = std::move(platform);
    commandLine.display = std::move(display);
    return commandLine;
}

// The environment's three strings are, in order, the values of DISPLAY, WAYLAND_DISPLAY and
// QT_QPA_PLATFORM; an empty one is treated as not set.
struct DisplayCase {
    const char* name;
    DisplayEnvironment environment;
    CommandLine commandLine;
    std::vector<std::string> named;  // in the order the line names them
};

void PrintTo(const DisplayCase& c, std::ostream* out) { *out << c.name; }

class UnopenedDisplay : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(UnopenedDisplay, IsNamedWithWhereItsNameCameFrom) {
    const DisplayCase& c = GetParam();
    // The two messages exclude each other: as soon as a variable or an option names a display or a
    // platform, the start counts as a display that did not open, not as no display found. A
    // platform alone is enough, as in the row with xcb and no DISPLAY.
    EXPECT_EQ(NoDisplayMessage(c.environment, c.commandLine), std::nullopt);
    const std::string message = UnopenedDisplayMessage(c.environment, c.commandLine);
    EXPECT_TRUE(message.starts_with("kolidar: cannot open ")) << message;
    // Exactly one newline, and it ends the message.
    EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
    // Each search begins after the part found before it, so the parts must appear in the table's
    // order: for two displays the X one has to come before the Wayland one. A search from the
    // beginning every time would accept them in either order.
    std::size_t from = 0;
    for (const std::string& part : c.named) {
        const std::size_t at = message.find(part, from);
        EXPECT_NE(at, std::string::npos) << "\"" << part << "\" missing or out of order in: " << message;
        // A missing part leaves the starting point alone, so the parts after it are still looked
        // for and reported on their own.
        if (at != std::string::npos) from = at + part.size();
    }
}

// clang-format off
const DisplayCase kDisplays[] = {
    {"XServerMissing", {":55", "", ""}, {}, {"X display \":55\" (DISPLAY)"}},
    {"CompositorMissing", {"", "wayland-55", ""}, {}, {"Wayland display \"wayland-55\" (WAYLAND_DISPLAY)"}},
    {"BothMissing", {":55", "wayland-55", ""}, {}, {"\":55\" (DISPLAY)", "\"wayland-55\" (WAYLAND_DISPLAY)"}},
    {"DisplayOptionWins", {":55", "", ""}, WithQtOptions("", ":7"), {"X display \":7\" (-display)"}},
    {"DisplayOptionAlone", {"", "", ""}, WithQtOptions("", ":7"), {"X display \":7\" (-display)"}},
    // A platform chosen explicitly is the only one Qt tries.
    {"XChosenByVariable", {":55", "wayland-55", "xcb"}, {}, {"X display \":55\" (DISPLAY)"}},
    {"XChosenWithoutDisplay", {"", "", "xcb"}, {}, {"X display (DISPLAY is not set)"}},
    {"WaylandChosenWithOptions", {":55", "wayland-1", "wayland-egl:foo=1"}, {}, {"\"wayland-1\" (WAYLAND_DISPLAY)"}},
    {"FallbackList", {":55", "", "wayland;xcb"}, {}, {"default Wayland display", "\":55\" (DISPLAY)"}},
    {"UnknownPlatform", {":0", "", "vnc2"}, {}, {"the display platform \"vnc2\" (QT_QPA_PLATFORM)"}},
    {"PlatformOptionWins", {":0", "", "xcb"}, WithQtOptions("eglfs", ""), {"the display platform \"eglfs\" (-platform)"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Starts, UnopenedDisplay, ::testing::ValuesIn(kDisplays),
                         [](const auto& info) { return std::string(info.param.name); });

// The parameterized suite runs under the name Starts/UnopenedDisplay, so this plain test can share
// the name without clashing with it.
TEST(UnopenedDisplay, WithNothingTriedStillSaysWhatIsMissing) {
    // A platform list of just a separator is not empty, yet it names no platform. The message then
    // has no display to list and falls back to a general sentence.
    const std::string message = UnopenedDisplayMessage({"", "", ";"}, {});
    EXPECT_EQ(message, "kolidar: cannot open any display; Kolidar 2D needs a graphical desktop.\n");
}

// Platform plugins that Qt could not find: named with their package when a
// display tried needs them, and left out otherwise.
struct MissingPluginCase {
    // The missing plugins are given by the names Qt uses for them, such as "wayland-egl", the same
    // form that MissingPlatformPlugin returns.
    const char* name;
    DisplayEnvironment environment;
    std::vector<std::string> missingPlugins;
    std::string expected;
};

void PrintTo(const MissingPluginCase& c, std::ostream* out) { *out << c.name; }

class MissingPlugin : public ::testing::TestWithParam<MissingPluginCase> {};

TEST_P(MissingPlugin, IsNamedOnlyWhereADisplayTriedNeedsIt) {
    const MissingPluginCase& c = GetParam();
    // The whole message is compared, because a clause too many is as wrong as one too few. With
    // only a Wayland display named, a missing xcb plugin must not be mentioned. Two Wayland
    // plugins that come from the same package share one clause, even though the display is listed
    // once for each platform tried. The command line is left empty, so only the environment
    // decides what was tried.
    EXPECT_EQ(UnopenedDisplayMessage(c.environment, {}, c.missingPlugins), c.expected);
}

// clang-format off
const MissingPluginCase kMissingPlugins[] = {
    {"WaylandChosen", {"", "wayland-0", "wayland"}, {"wayland"},
     "kolidar: cannot open Wayland display \"wayland-0\" (WAYLAND_DISPLAY): Qt's Wayland platform plugin is not "
     "installed (package qt6-wayland); Kolidar 2D needs a graphical desktop.\n"},
    // Qt looks for both plugins; only the Wayland display was named.
    {"WaylandOnlyDesktop", {"", "wayland-0", ""}, {"wayland", "xcb"},
     "kolidar: cannot open Wayland display \"wayland-0\" (WAYLAND_DISPLAY): Qt's Wayland platform plugin is not "
     "installed (package qt6-wayland); Kolidar 2D needs a graphical desktop.\n"},
    {"XFoundWaylandNot", {":55", "wayland-0", ""}, {"wayland"},
     "kolidar: cannot open X display \":55\" (DISPLAY), nor Wayland display \"wayland-0\" (WAYLAND_DISPLAY): "
     "Qt's Wayland platform plugin is not installed (package qt6-wayland); Kolidar 2D needs a graphical desktop.\n"},
    {"NeitherFound", {":55", "", "wayland-egl;xcb"}, {"wayland-egl", "xcb"},
     "kolidar: cannot open the default Wayland display (WAYLAND_DISPLAY is not set), nor X display \":55\" "
     "(DISPLAY): Qt's Wayland platform plugin is not installed (package qt6-wayland), and Qt's X11 platform "
     "plugin is not installed (package qt6-qpa-plugins); Kolidar 2D needs a graphical desktop.\n"},
    {"TwoWaylandPluginsOneClause", {"", "w", "wayland;wayland-egl"}, {"wayland", "wayland-egl"},
     "kolidar: cannot open Wayland display \"w\" (WAYLAND_DISPLAY), nor Wayland display \"w\" (WAYLAND_DISPLAY): "
     "Qt's Wayland platform plugin is not installed (package qt6-wayland); Kolidar 2D needs a graphical desktop.\n"},
    {"UnknownPlatform", {"", "", "vnc2"}, {"vnc2"},
     "kolidar: cannot open the display platform \"vnc2\" (QT_QPA_PLATFORM): Qt has no platform plugin \"vnc2\"; "
     "Kolidar 2D needs a graphical desktop.\n"},
    {"FoundButNotAnswering", {"", "wayland-0", "wayland"}, {},
     "kolidar: cannot open Wayland display \"wayland-0\" (WAYLAND_DISPLAY); Kolidar 2D needs a graphical desktop.\n"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Starts, MissingPlugin, ::testing::ValuesIn(kMissingPlugins),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MissingPlatformPlugin, IsReadFromQtsNotFoundWarningOnly) {
    // The name is the text between the first pair of quotes; the second pair holds the search path
    // and is ignored, whether it is empty or not.
    EXPECT_EQ(MissingPlatformPlugin("Could not find the Qt platform plugin \"wayland\" in \"\""), "wayland");
    EXPECT_EQ(MissingPlatformPlugin("Could not find the Qt platform plugin \"wayland-egl\" in \"/x\""), "wayland-egl");
    // Found, but its display did not answer.
    EXPECT_EQ(MissingPlatformPlugin("Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found."),
              std::nullopt);
    EXPECT_EQ(MissingPlatformPlugin("Failed to create wl_display (No such file or directory)"), std::nullopt);
    // The text breaks off after the opening quote. Without a closing one there is no name to
    // return, and the search for it must not run past the end.
    EXPECT_EQ(MissingPlatformPlugin("Could not find the Qt platform plugin \""), std::nullopt);
    // Quotes with nothing between them give no result rather than an empty plugin name, which
    // would otherwise end up in a message.
    EXPECT_EQ(MissingPlatformPlugin("Could not find the Qt platform plugin \"\" in \"\""), std::nullopt);
}

TEST(NoDisplay, IsReportedOnlyWhenNothingNamesADisplayOrPlatform) {
    const auto message = NoDisplayMessage({}, {});
    // Stops the test here if there is no message, since reading an empty optional on the next line
    // would be undefined behaviour.
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(*message,
              "kolidar: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); "
              "Kolidar 2D needs a graphical desktop.\n");
    // Each of these three sets just one thing: the platform variable, the platform option, then
    // the display option. Any one of them alone is enough to keep this message away, even with
    // both display variables unset.
    EXPECT_EQ(NoDisplayMessage({"", "", "offscreen"}, {}), std::nullopt);
    EXPECT_EQ(NoDisplayMessage({}, WithQtOptions("offscreen", "")), std::nullopt);
    EXPECT_EQ(NoDisplayMessage({}, WithQtOptions("", ":1")), std::nullopt);
}

}  // namespace
}  // namespace kolidar
