// What the program makes of its command line.  Its own options are --help,
// --version, --lang, --setup, a lab setup file to open and the headless lab
// run (--lab, --seconds, --log); it
// leaves Qt's standard options to Qt, and refuses
// anything else before any window or display is touched.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "appearance/language.h"
#include "control/setup_link.h"
#include "lab/setup.h"

namespace kolidar {

struct CommandLine {
    enum class Action { Run, ShowHelp, ShowVersion, RunLab, Refuse };
    Action action = Action::Run;
    // For Refuse: one line naming the argument and pointing to --help.
    std::string refusal;
    // The values of Qt's -platform and -display, where given: they decide
    // which display Qt tries to open.
    std::string platform;
    std::string display;
    // --lang pl|en|uk, where given: it beats the user's interface languages.
    std::optional<appearance::Language> language;
    // --setup LINK, where given: the sliders' positions the window opens with.
    std::optional<control::SliderSetup> setup;
    // kolidar FILE.json: a lab setup file the lab opens with, beside the
    // main window.
    std::string labFile;
    // --setup '#lab=1.…': the lab setup the lab opens with.
    std::optional<lab::Setup> labLinkSetup;
    // For RunLab: --lab SETUP.json --seconds T [--log FILE.csv|-].
    std::string labSetup;
    double labSeconds = 0.0;
    std::optional<std::string> labLog;
};

// `arguments` are those after the program's name.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The language the windows speak: --lang where given, otherwise the first of
// the user's interface languages (appearance::LanguageForInterface).
appearance::Language ChosenLanguage(const CommandLine& commandLine, const std::vector<std::string>& interfaceLanguages);

// The texts of --help and --version, each ending in a newline.
std::string HelpText();
std::string VersionText();

// The exit statuses of a command line that is not run.
inline constexpr int kAnsweredStatus = 0;
inline constexpr int kRefusedStatus = 2;

}  // namespace kolidar
