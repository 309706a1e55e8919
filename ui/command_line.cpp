#include "ui/command_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>

#include "lab_control/lab_setup_link.h"

namespace kolidar {

namespace {

// Qt's standard options as QGuiApplication, QApplication and the X11
// platform take them from the command line.  Qt reads each with one dash
// and accepts two as well.
struct QtOption {
    // Stored without dashes, to match what OptionName returns.
    std::string_view name;
    // Whether the next argument belongs to this option. A wrong flag here would make the parser
    // take a value for an option, or swallow an option as a value.
    bool takesValue;
};

constexpr QtOption kQtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"style", true},
    {"stylesheet", true},
    {"reverse", false},
    {"widgetcount", false},
    // The X11 platform's own.
    {"display", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"name", true},
    {"visual", true},
    {"nograb", false},
    {"dograb", false},
};

// Options that Qt reads with their value attached after "=".
constexpr std::string_view kQtAttachedValueOptions[] = {"style=", "stylesheet=", "qmljsdebugger="};

// The option's name without its one or two leading dashes; empty for an
// argument that is not an option.
std::string_view OptionName(std::string_view argument) {
    // A lone "-" is too short to be an option. Both "-platform" and "--platform" yield "platform",
    // while a bare "--" yields an empty name. The result is a view into the caller's string.
    if (argument.size() < 2 || argument[0] != '-') return {};
    argument.remove_prefix(argument[1] == '-' ? 2 : 1);
    return argument;
}

// Matches the whole name, case included. The pointer refers to the static table, so it stays
// valid; null means the name is unknown, which covers the empty name of a non-option.
const QtOption* FindQtOption(std::string_view name) {
    const auto* found = std::find_if(std::begin(kQtOptions), std::end(kQtOptions),
                                     [name](const QtOption& option) { return option.name == name; });
    return found == std::end(kQtOptions) ? nullptr : found;
}

// Something must follow the "=": "style=fusion" passes, but "style=" does not and ends up refused
// as unknown.
bool IsAttachedValueOption(std::string_view name) {
    return std::any_of(
        std::begin(kQtAttachedValueOptions), std::end(kQtAttachedValueOptions),
        [name](std::string_view prefix) { return name.size() > prefix.size() && name.starts_with(prefix); });
}

CommandLine Answer(CommandLine::Action action) {
    CommandLine answer;
    answer.action = action;
    return answer;
}

CommandLine Refusal(std::string line) {
    CommandLine refused = Answer(CommandLine::Action::Refuse);
    refused.refusal = std::move(line);
    return refused;
}

constexpr std::string_view kLangOption = "--lang";
constexpr std::string_view kSetupOption = "--setup";

// Reads --lang CODE or --lang=CODE at arguments[i] into `result`, moving i
// past a value given apart; the refusal when the value is missing or is not
// one of the program's languages.
std::optional<CommandLine> ReadLanguage(const std::vector<std::string>& arguments, std::size_t& i,
                                        CommandLine& result) {
    // On entry arguments[i] is either exactly --lang or starts with "--lang=".
    std::string code;
    if (arguments[i] == kLangOption) {
        if (i + 1 == arguments.size()) {
            return Refusal("kolidar: the option --lang needs a value: pl, en or uk (see kolidar --help)");
        }
        // The next argument is taken whatever it looks like, so "--lang --help" is refused as an
        // unknown language rather than showing the help.
        code = arguments[++i];
    } else {
        // Skips the option and its "=": "--lang=uk" leaves "uk", and "--lang=" leaves an empty
        // code for the lookup to judge.
        code = arguments[i].substr(kLangOption.size() + 1);
    }
    // Each --lang overwrites the one before, so the last valid one wins.
    result.language = appearance::LanguageFromCode(code);
    if (!result.language) {
        return Refusal("kolidar: unknown language \"" + code +
                       "\" for --lang; the program speaks pl, en and uk (see kolidar --help)");
    }
    return std::nullopt;
}

// What is wrong with a refused lab link, in a few English words.
std::string LabLinkProblemText(const lab_control::LabLinkRefusal& refusal) {
    switch (refusal.problem) {
        case lab_control::LabLinkProblem::TooLong: return "it is far too long to be a setup link";
        case lab_control::LabLinkProblem::NoSetup: return "it holds no setup after \"#\"";
        case lab_control::LabLinkProblem::NotLab: return "it holds no laboratory setup";
        case lab_control::LabLinkProblem::WrongVersion:
            return "its laboratory setup is of a version this program does not read";
        case lab_control::LabLinkProblem::Malformed: return "its laboratory setup is damaged";
        case lab_control::LabLinkProblem::Refused: return "its laboratory setup is refused: " + refusal.detail;
    }
    return "it cannot be read";
}

// A lab link given to --setup: its setup, for the lab to open with.  A
// refused one is refused here, as a refused slider link is: the line names
// why, never the link's own text.
std::optional<CommandLine> ReadLabSetup(const std::string& link, CommandLine& result) {
    lab_control::LabSetupOrRefusal read = lab_control::ReadLabLink(link);
    if (const auto* refusal = std::get_if<lab_control::LabLinkRefusal>(&read)) {
        return Refusal("kolidar: the link given to --setup cannot be opened: " + LabLinkProblemText(*refusal) +
                       " (see kolidar --help)");
    }
    result.labLinkSetup = std::get<lab::Setup>(std::move(read));
    return std::nullopt;
}

// Reads --setup LINK or --setup=LINK at arguments[i] into `result`, moving
// i past a value given apart; the refusal when the value is missing or is
// no setup link.  The link itself is not repeated: it may be long or hold
// anything at all.
std::optional<CommandLine> ReadSetup(const std::vector<std::string>& arguments, std::size_t& i, CommandLine& result) {
    std::string link;
    if (arguments[i] == kSetupOption) {
        if (i + 1 == arguments.size()) {
            return Refusal("kolidar: the option --setup needs a value: a setup link (see kolidar --help)");
        }
        link = arguments[++i];
    } else {
        link = arguments[i].substr(kSetupOption.size() + 1);
    }
    const control::SetupOrProblem read = control::ReadSetupLink(link);
    if (const auto* problem = std::get_if<control::LinkProblem>(&read); problem && *problem == control::LinkProblem::LabSetup) {
        return ReadLabSetup(link, result);
    }
    if (const auto* problem = std::get_if<control::LinkProblem>(&read)) {
        return Refusal("kolidar: the link given to --setup cannot be opened: " +
                       std::string(control::LinkProblemText(*problem)) + " (see kolidar --help)");
    }
    result.setup = std::get<control::SliderSetup>(read);
    return std::nullopt;
}

// --lang and --setup, each with its value apart or after "=": whether
// arguments[i] is one of them, read into `result` (or the refusal into
// `refused`), i moved past its value.
bool ReadOwnValuedOption(const std::vector<std::string>& arguments, std::size_t& i, CommandLine& result,
                         std::optional<CommandLine>& refused) {
    const std::string& argument = arguments[i];
    const auto is = [&argument](std::string_view option) {
        return argument == option || argument.starts_with(std::string(option) + "=");
    };
    if (is(kLangOption)) {
        refused = ReadLanguage(arguments, i, result);
        return true;
    }
    if (is(kSetupOption)) {
        refused = ReadSetup(arguments, i, result);
        return true;
    }
    return false;
}

// A lab setup file to open at start: a name, not an option, that ends in
// ".json" as the files "Zapisz ustawienia…" writes do.  Other names stay
// unknown arguments.
bool IsSetupFileName(std::string_view argument) {
    constexpr std::string_view kEnding = ".json";
    if (argument.empty() || argument[0] == '-' || argument.size() <= kEnding.size()) return false;
    const std::string_view ending = argument.substr(argument.size() - kEnding.size());
    return std::equal(ending.begin(), ending.end(), kEnding.begin(),
                      [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b; });
}

// The headless lab run's options.  A run longer than a day of simulated time
// is no lesson's, and would keep the command busy for minutes.
constexpr double kMaxLabSeconds = 86400.0;

// Exact matches only: these options take their value as a separate argument, and "--lab=FILE" is
// not recognised.
bool IsLabOption(std::string_view argument) {
    return argument == "--lab" || argument == "--seconds" || argument == "--log";
}

// Reads the lab options from `arguments`, which hold --lab; the refusal when
// one is missing, lacks its value or has a value that is no time.
CommandLine ReadLabRun(const std::vector<std::string>& arguments) {
    CommandLine result = Answer(CommandLine::Action::RunLab);
    bool haveSeconds = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // The list is read as option and value pairs, so i stands on an option at the start of
        // each pass. Even --help and Qt's options are turned away here.
        if (!IsLabOption(option)) {
            return Refusal("kolidar: \"" + option +
                           "\" cannot go with --lab, which takes only --seconds and --log (see kolidar --help)");
        }
        if (i + 1 == arguments.size()) {
            return Refusal("kolidar: the option " + option + " needs a value (see kolidar --help)");
        }
        const std::string& value = arguments[++i];
        if (option == "--lab") {
            result.labSetup = value;
        } else if (option == "--log") {
            result.labLog = value;
        } else {
            // from_chars ignores the locale, so the decimal separator is a point. It stops at the
            // first character it cannot use, hence the check that it reached the end: "10s" stops
            // after 10 and is refused, while "1e3" reads as 1000.
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), result.labSeconds);
            // Written as a negated >= so that NaN, for which every comparison is false, is refused
            // along with negative times; infinity fails the upper limit.
            if (error != std::errc() || end != value.data() + value.size() || !(result.labSeconds >= 0.0) ||
                result.labSeconds > kMaxLabSeconds) {
                return Refusal("kolidar: --seconds takes a time from 0 to 86400 s, not \"" + value +
                               "\" (see kolidar --help)");
            }
            // Recorded apart from the value because 0 is a valid time and could not signal a
            // missing option.
            haveSeconds = true;
        }
    }
    if (!haveSeconds) return Refusal("kolidar: --lab needs --seconds T, the time to run to (see kolidar --help)");
    return result;
}

// The Qt option at `i`, and its value when it takes one (moving `i` past
// it); the refusal when the option is unknown or its value is missing.
std::optional<CommandLine> ReadQtOption(const std::vector<std::string>& arguments, std::size_t& i,
                                        CommandLine& result) {
    const std::string& argument = arguments[i];
    const std::string_view name = OptionName(argument);
    if (IsAttachedValueOption(name)) return std::nullopt;
    const QtOption* option = FindQtOption(name);
    if (option == nullptr) {
        return Refusal("kolidar: unknown argument \"" + argument +
                       "\"; the program's own options are --help, --version, --lang and --setup (see kolidar --help)");
    }
    if (!option->takesValue) return std::nullopt;
    if (i + 1 == arguments.size()) {
        return Refusal("kolidar: the option " + argument + " needs a value (see kolidar --help)");
    }
    const std::string& value = arguments[++i];
    if (name == "platform") result.platform = value;
    if (name == "display") result.display = value;
    return std::nullopt;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine result;
    if (std::find(arguments.begin(), arguments.end(), "--lab") != arguments.end()) return ReadLabRun(arguments);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (IsLabOption(argument)) {
            return Refusal("kolidar: the option " + argument + " goes only with --lab SETUP.json (see kolidar --help)");
        }
        if (argument == "--help" || argument == "-h") return Answer(CommandLine::Action::ShowHelp);
        if (argument == "--version") return Answer(CommandLine::Action::ShowVersion);

        std::optional<CommandLine> refused;
        if (ReadOwnValuedOption(arguments, i, result, refused)) {
            if (refused) return *refused;
            continue;
        }
        if (IsSetupFileName(argument)) {
            if (!result.labFile.empty()) {
                return Refusal("kolidar: the program opens one lab setup file at a time, not both \"" +
                               result.labFile + "\" and \"" + argument + "\" (see kolidar --help)");
            }
            result.labFile = argument;
            continue;
        }
        if (auto qtRefusal = ReadQtOption(arguments, i, result)) return *qtRefusal;
    }
    if (!result.labFile.empty() && result.labLinkSetup) {
        return Refusal("kolidar: a lab setup file and a lab setup link cannot both be opened (see kolidar --help)");
    }
    return result;
}

appearance::Language ChosenLanguage(const CommandLine& commandLine,
                                    const std::vector<std::string>& interfaceLanguages) {
    // An explicit --lang wins. The desktop's choice is worked out in either case, since value_or
    // evaluates its argument first.
    return commandLine.language.value_or(appearance::LanguageForInterface(interfaceLanguages));
}

std::string HelpText() {
    return "Usage: kolidar [--lang pl|en|uk] [--setup LINK] [Qt option]... [SETUP.json]\n"
           "       kolidar --lab SETUP.json --seconds T [--log FILE.csv|-]\n"
           "Kolidar 2D animates an elastic collision of two balls in a window: three\n"
           "sliders set the speed, the mass ratio and the impact parameter, the menu\n"
           "starts, stops and resets the animation.\n"
           "\n"
           "  --lang CODE      the interface's language: pl (Polish), en (English) or\n"
           "                   uk (Ukrainian); without it, the first of the desktop's\n"
           "                   languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) when it\n"
           "                   is English or Ukrainian, and Polish otherwise\n"
           "  --setup LINK     opens with the sliders of a setup link from the page's\n"
           "                   \"Kopiuj link\": the whole address or its part from \"#\",\n"
           "                   as in --setup '#s=1.6.5.100'; a laboratory link\n"
           "                   (#lab=1.…) opens its setup in the laboratory\n"
           "  SETUP.json       opens the laboratory beside the window with the\n"
           "                   setup in this file (as its \"Otwórz…\" does)\n"
           "  --lab FILE       runs the laboratory setup in FILE without a window up to\n"
           "                   --seconds T and prints the balls' state at T as one\n"
           "                   JSON line; --log FILE.csv (or - for the output) also\n"
           "                   writes every collision\n"
           "  --help           this text\n"
           "  --version        the program's version\n"
           "\n"
           "It accepts Qt's standard options, which choose where the window is shown:\n"
           "  -platform NAME   the display platform: xcb (X11), wayland, offscreen...\n"
           "  -display NAME    the X display to open instead of $DISPLAY\n"
           "The environment variables DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM\n"
           "do the same.\n";
}

// KOLIDAR_VERSION must be a string literal macro, as it is joined to its neighbours at compile
// time.
std::string VersionText() { return "kolidar (Kolidar 2D) " KOLIDAR_VERSION "\n"; }

}  // namespace kolidar
