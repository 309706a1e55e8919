// What the program makes of its command line.  It takes no arguments of its
// own: it answers --help and --version, leaves Qt's standard options to Qt,
// and refuses anything else before any window or display is touched.
#pragma once

#include <string>
#include <vector>

namespace kolidar {

struct CommandLine {
    enum class Action { Run, ShowHelp, ShowVersion, Refuse };
    Action action = Action::Run;
    // For Refuse: one line naming the argument and pointing to --help.
    std::string refusal;
    // The values of Qt's -platform and -display, where given: they decide
    // which display Qt tries to open.
    std::string platform;
    std::string display;
};

// `arguments` are those after the program's name.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The texts of --help and --version, each ending in a newline.
std::string HelpText();
std::string VersionText();

// The exit statuses of a command line that is not run.
inline constexpr int kAnsweredStatus = 0;
inline constexpr int kRefusedStatus = 2;

}  // namespace kolidar
