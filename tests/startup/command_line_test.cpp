// What the command line asks of the program: run, answer, or refuse.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "lab/setup_file.h"
#include "lab_control/lab_setup_link.h"
#include "ui/command_line.h"

namespace kolidar {
namespace {

using Action = CommandLine::Action;
using appearance::Language;

// One row of the table below. A field a row leaves out is still compared, as empty: {"Reverse",
// {"-reverse"}, Action::Run} also requires that no platform, display or language comes back. The
// same holds for rows that do not run: "UnknownAfterQtOption" passes "-platform xcb" before the
// bad argument and still wants platform empty, and "HelpAfterLang" wants no language.
struct ArgumentsCase {
    // Becomes the last part of the test's name through the lambda given to
    // INSTANTIATE_TEST_SUITE_P, so it must be unique in its table and hold only letters, digits
    // and underscores.
    const char* name;
    std::vector<std::string> arguments;
    Action action;
    std::string platform = {};
    std::string display = {};
    // Empty when no --lang was given, which is not the same as Polish: ChosenLanguage needs the
    // difference to know when to ask the interface languages.
    std::optional<appearance::Language> language = {};
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ArgumentsCase; without it a failing row would be printed as raw bytes instead of by name.
void PrintTo(const ArgumentsCase& c, std::ostream* out) { *out << c.name; }

// Carries no state; it ties the row type to the suite. Each table here needs a fixture of its own
// because its rows have another type.
class Arguments : public ::testing::TestWithParam<ArgumentsCase> {};

TEST_P(Arguments, AreRunAnsweredOrRefused) {
    const ArgumentsCase& c = GetParam();
    const CommandLine parsed = ParseCommandLine(c.arguments);
    EXPECT_EQ(parsed.action, c.action);
    EXPECT_EQ(parsed.platform, c.platform);
    EXPECT_EQ(parsed.display, c.display);
    EXPECT_EQ(parsed.language, c.language);
    // Ties the two fields together in both directions: a refusal always has a text, and any other
    // action has none.
    EXPECT_EQ(parsed.refusal.empty(), c.action != Action::Refuse) << parsed.refusal;
}

// clang-format off
const ArgumentsCase kArguments[] = {
    {"None", {}, Action::Run},
    {"Help", {"--help"}, Action::ShowHelp},
    {"ShortHelp", {"-h"}, Action::ShowHelp},
    {"Version", {"--version"}, Action::ShowVersion},
    {"HelpAfterQtOptions", {"-reverse", "-platform", "xcb", "--help"}, Action::ShowHelp},
    // Qt's options pass, with their values, in either dash form.
    {"Platform", {"-platform", "offscreen"}, Action::Run, "offscreen"},
    {"PlatformTwoDashes", {"--platform", "xcb"}, Action::Run, "xcb"},
    {"Display", {"-display", ":3"}, Action::Run, {}, ":3"},
    {"PlatformAndDisplay", {"-display", ":3", "-platform", "xcb:nograb"}, Action::Run, "xcb:nograb", ":3"},
    {"Reverse", {"-reverse"}, Action::Run},
    {"StyleAttached", {"-style=fusion", "--stylesheet=a.qss"}, Action::Run},
    {"ValuesThatLookLikeOptions", {"-qwindowtitle", "--help", "-name", "-x"}, Action::Run},
    {"EveryFlag", {"-reverse", "-widgetcount", "-nograb", "-dograb"}, Action::Run},
    // The program's own --lang, apart or attached; the last one given counts.
    {"LangPolish", {"--lang", "pl"}, Action::Run, {}, {}, Language::Polish},
    {"LangEnglish", {"--lang", "en"}, Action::Run, {}, {}, Language::English},
    {"LangUkrainianAttached", {"--lang=uk"}, Action::Run, {}, {}, Language::Ukrainian},
    {"LangAmongQtOptions", {"-platform", "xcb", "--lang", "en", "-reverse"}, Action::Run, "xcb", {}, Language::English},
    {"LangTwice", {"--lang", "en", "--lang=uk"}, Action::Run, {}, {}, Language::Ukrainian},
    {"HelpAfterLang", {"--lang", "en", "--help"}, Action::ShowHelp},
    {"LangUnknown", {"--lang", "de"}, Action::Refuse},
    {"LangUpperCase", {"--lang", "EN"}, Action::Refuse},
    {"LangWithRegion", {"--lang=uk-UA"}, Action::Refuse},
    {"LangValueMissing", {"--lang"}, Action::Refuse},
    {"LangAttachedValueEmpty", {"--lang="}, Action::Refuse},
    {"LangOneDash", {"-lang", "en"}, Action::Refuse},
    // Anything else is refused.
    {"UnknownLongOption", {"--foo"}, Action::Refuse},
    {"UnknownShortOption", {"-x"}, Action::Refuse},
    {"FileName", {"run.txt"}, Action::Refuse},
    {"UnknownAfterQtOption", {"-platform", "xcb", "--verbose"}, Action::Refuse},
    {"ValueMissing", {"-platform"}, Action::Refuse},
    {"ValueAttachedWhereQtWantsItApart", {"-platform=xcb"}, Action::Refuse},
    {"AttachedValueMissing", {"-style="}, Action::Refuse},
    {"LoneDash", {"-"}, Action::Refuse},
    {"Empty", {""}, Action::Refuse},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(CommandLines, Arguments, ::testing::ValuesIn(kArguments),
                         [](const auto& info) { return std::string(info.param.name); });

// The headless lab run takes its three options in any order, with no window
// and so none of Qt's.
TEST(LabCommandLine, TakesTheSetupTheTimeAndTheLogInAnyOrder) {
    const CommandLine plain = ParseCommandLine({"--lab", "setup.json", "--seconds", "2.5"});
    // ASSERT rather than EXPECT: the lab fields mean nothing once the line has been refused, and
    // the refusal text says why it was.
    ASSERT_EQ(plain.action, Action::RunLab) << plain.refusal;
    EXPECT_EQ(plain.labSetup, "setup.json");
    // 2.5, like 86400 below, is exact in binary, so plain equality is right here.
    EXPECT_EQ(plain.labSeconds, 2.5);
    // No --log leaves the option unset, which must stay distinct from the "-" given below.
    EXPECT_FALSE(plain.labLog.has_value());

    // A "-" is refused when it stands alone as an argument, but right after --log it is that
    // option's value. The space in "a b.json" belongs to one argument and must not split it.
    const CommandLine logged = ParseCommandLine({"--log", "-", "--seconds", "86400", "--lab", "a b.json"});
    ASSERT_EQ(logged.action, Action::RunLab) << logged.refusal;
    EXPECT_EQ(logged.labSetup, "a b.json");
    EXPECT_EQ(logged.labSeconds, 86400.0);
    EXPECT_EQ(logged.labLog, "-");
}

struct RefusalCase {
    const char* name;
    std::vector<std::string> arguments;
    // Looked for as a substring of the refusal. Where the argument itself is quoted, the quotation
    // marks are part of the match, so "one" has to appear in them and not merely inside another
    // word.
    std::string named;  // what the line must quote
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class Refusal : public ::testing::TestWithParam<RefusalCase> {};

// The fixed parts are checked for every row, the row's own part by substring, so the wording
// around it may change freely. With several bad arguments the first is the one to name: {"one",
// "two"} must quote "one".
TEST_P(Refusal, IsOneLineNamingTheArgumentAndPointingToHelp) {
    const CommandLine parsed = ParseCommandLine(GetParam().arguments);
    ASSERT_EQ(parsed.action, Action::Refuse);
    EXPECT_TRUE(parsed.refusal.starts_with("kolidar: ")) << parsed.refusal;
    EXPECT_NE(parsed.refusal.find(GetParam().named), std::string::npos) << parsed.refusal;
    EXPECT_NE(parsed.refusal.find("--help"), std::string::npos) << parsed.refusal;
    EXPECT_EQ(parsed.refusal.find('\n'), std::string::npos) << parsed.refusal;
}

// The value of an option is taken before it is judged: "-1" after --seconds is a bad time, not an
// unknown option. A time must be a number to its last character, so "3s" is refused and not read
// as 3. --seconds and --log are each refused without --lab, and --lab without --seconds.
INSTANTIATE_TEST_SUITE_P(CommandLines, Refusal,
                         ::testing::Values(RefusalCase{"Unknown", {"-reverse", "--frobnicate"}, "\"--frobnicate\""},
                                           RefusalCase{"FirstOfTwo", {"one", "two"}, "\"one\""},
                                           RefusalCase{"ValueMissing", {"-display"}, "-display needs a value"},
                                           RefusalCase{"LangUnknown", {"--lang", "de"}, "\"de\" for --lang"},
                                           RefusalCase{"LangAttachedUnknown", {"--lang=ua"}, "\"ua\" for --lang"},
                                           RefusalCase{"LangValueMissing", {"--lang"}, "--lang needs a value"},
                                           RefusalCase{"LabWithoutSeconds", {"--lab", "s.json"}, "--lab needs --seconds"},
                                           RefusalCase{"SecondsWithoutLab", {"--seconds", "3"}, "--seconds goes only with --lab"},
                                           RefusalCase{"LogWithoutLab", {"--log", "-"}, "--log goes only with --lab"},
                                           RefusalCase{"SecondsNoTime", {"--lab", "s.json", "--seconds", "3s"}, "not \"3s\""},
                                           RefusalCase{"SecondsNegative", {"--seconds", "-1", "--lab", "s.json"}, "not \"-1\""},
                                           RefusalCase{"LabValueMissing", {"--seconds", "1", "--lab"}, "--lab needs a value"},
                                           RefusalCase{"LabWithAQtOption", {"--lab", "s.json", "--seconds", "1", "-platform", "xcb"},
                                                       "\"-platform\" cannot go with --lab"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HelpText, SaysWhatTheProgramIsAndNamesItsOwnOptionsAndQtsDisplayOptions) {
    const std::string help = HelpText();
    // Each part must appear somewhere in the text; order and layout are left open.
    for (const char* part : {"Usage: kolidar", "Kolidar 2D", "--lang", "--lab SETUP.json --seconds T", "--log", "pl (Polish)", "en (English)", "uk (Ukrainian)",
                             "--help", "--version", "-platform", "-display", "DISPLAY", "WAYLAND_DISPLAY"}) {
        EXPECT_NE(help.find(part), std::string::npos) << part;
    }
    // The loop below depends on this: it measures only lines closed by a newline, so an unclosed
    // last line would go unmeasured.
    EXPECT_TRUE(help.ends_with('\n'));
    // Walks from newline to newline. In "ab\ncd\n" the first line has start 0 and end 2, the
    // second start 3 and end 5, both of length 2; the search from 6 then finds nothing and ends
    // the loop. The condition sets end before the body or the step reads it.
    for (std::size_t start = 0, end; (end = help.find('\n', start)) != std::string::npos; start = end + 1) {
        // The newline is not counted: 80 bytes pass, 81 fail. A character outside ASCII would
        // count as more than one.
        EXPECT_LE(end - start, 80U) << help.substr(start, end - start);
    }
}

// --lang beats the user's interface languages; without it the first of them
// decides, and anything but English or Ukrainian is Polish.
struct ChoiceCase {
    const char* name;
    std::vector<std::string> arguments;
    // In order of preference. The order matters: {"de-DE", "en-US"} gives Polish, since the
    // English in second place is not considered.
    std::vector<std::string> interfaceLanguages;
    Language chosen;
};

void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }

class Choice : public ::testing::TestWithParam<ChoiceCase> {};

// Goes through the parser instead of setting the language by hand, so each row covers both steps:
// what --lang leaves in the parsed line, and what ChosenLanguage makes of it.
TEST_P(Choice, TakesLangOverTheInterfaceLanguages) {
    const ChoiceCase& c = GetParam();
    const CommandLine parsed = ParseCommandLine(c.arguments);
    ASSERT_EQ(parsed.action, Action::Run) << parsed.refusal;
    EXPECT_EQ(ChosenLanguage(parsed, c.interfaceLanguages), c.chosen);
}

// clang-format off
const ChoiceCase kChoices[] = {
    {"InterfaceUkrainian", {}, {"uk-UA", "uk"}, Language::Ukrainian},
    {"InterfaceEnglish", {}, {"en-GB", "en-Latn-GB"}, Language::English},
    {"InterfaceC", {}, {"C"}, Language::Polish},
    {"InterfaceNone", {}, {}, Language::Polish},
    {"InterfaceGermanThenEnglish", {}, {"de-DE", "en-US"}, Language::Polish},
    {"LangEnglishOverUkrainian", {"--lang", "en"}, {"uk-UA", "uk"}, Language::English},
    {"LangPolishOverEnglish", {"--lang=pl"}, {"en-US"}, Language::Polish},
    {"LangUkrainianOverC", {"--lang", "uk"}, {"C"}, Language::Ukrainian},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(CommandLines, Choice, ::testing::ValuesIn(kChoices),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SetupCommandLine, TakesTheWholeAddressOrItsFragmentApartOrAttached) {
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"--setup", "https://example.org/kolidar/#s=1.9.2.37"},
                                               {"--setup", "#s=1.9.2.37"},
                                               {"--setup=s=1.9.2.37", "--lang", "en"},
                                               {"-platform", "offscreen", "--setup", "#s=1.9.2.37"}}) {
        const CommandLine parsed = ParseCommandLine(arguments);
        ASSERT_EQ(parsed.action, Action::Run) << parsed.refusal;
        ASSERT_TRUE(parsed.setup.has_value());
        EXPECT_EQ(*parsed.setup, (control::SliderSetup{9, 2, 37}));
    }
    EXPECT_FALSE(ParseCommandLine({"--lang", "en"}).setup.has_value());
}

TEST(SetupCommandLine, RefusesABadLinkInOneLineSayingWhy) {
    // Each link fails for a reason of its own: a value short, a value out of range, an unknown
    // version, a link of the other kind, an address without a fragment, and 102400 characters of
    // text.
    for (const auto& [link, why] : std::vector<std::pair<std::string, std::string>>{
             {"#s=1.6.5", "damaged"},
             {"#s=1.6.5.200", "beyond"},
             {"#s=7.6.5.100", "version"},
             {"#lab=1.e30", "laboratory"},
             {"https://example.org/", "no setup"},
             {std::string(size_t{100} * 1024, 's'), "too long"}}) {
        const CommandLine parsed = ParseCommandLine({"--setup", link});
        ASSERT_EQ(parsed.action, Action::Refuse) << link;
        EXPECT_TRUE(parsed.refusal.starts_with("kolidar: ")) << parsed.refusal;
        EXPECT_NE(parsed.refusal.find("--setup"), std::string::npos) << parsed.refusal;
        EXPECT_NE(parsed.refusal.find(why), std::string::npos) << parsed.refusal;
        // Also keeps the message from echoing the link, which in the last row is far longer than
        // this.
        EXPECT_LT(parsed.refusal.size(), 200U) << parsed.refusal;
    }
    EXPECT_EQ(ParseCommandLine({"--setup"}).action, Action::Refuse);
}

// A lab setup to open at start: a ".json" file named on its own, or a lab
// link given to --setup; one of them at most, and beside a slider link.
TEST(LabSetupCommandLine, TakesOneSetupFileOrOneLabLink) {
    lab::Setup setup;
    setup.e = 0.5;
    setup.balls = {{2, 0.2, 1.25, 1, 0.1, -3}, {1, 0.15, 3, 1.5, 0, 0}};
    // Starts with "#", so it can follow an address directly, and substr(1) below gives the form
    // without it.
    const std::string fragment = lab_control::LabLinkFragment(setup);
    struct Case {
        std::vector<std::string> arguments;
        // Empty when no file is expected; it is compared in every row, so a lab link must leave
        // labFile empty.
        std::string file;
        bool link;
    };
    // The ending counts in capitals too, and the path comes back as typed, with its folder and
    // space. In the last row --setup is given twice, which is accepted because one link is for the
    // sliders and the other for the lab.
    for (const Case& c : std::vector<Case>{{{"lekcja.json"}, "lekcja.json", false},
                                           {{"-platform", "xcb", "Moje Lekcje/ZDERZENIE.JSON"}, "Moje Lekcje/ZDERZENIE.JSON", false},
                                           {{"--setup", "#s=1.9.2.37", "a.json", "--lang", "en"}, "a.json", false},
                                           {{"--setup", fragment}, "", true},
                                           {{"--setup=https://example.org/kolidar/" + fragment}, "", true},
                                           {{"--setup", "#s=1.9.2.37", "--setup", fragment.substr(1)}, "", true}}) {
        const CommandLine parsed = ParseCommandLine(c.arguments);
        ASSERT_EQ(parsed.action, Action::Run) << parsed.refusal;
        EXPECT_EQ(parsed.labFile, c.file);
        ASSERT_EQ(parsed.labLinkSetup.has_value(), c.link) << c.arguments.back();
        if (c.link) {
            // The two setups are compared through the file text written from each, so the link
            // must bring back everything that text holds.
            EXPECT_EQ(lab::WriteSetupFile(*parsed.labLinkSetup), lab::WriteSetupFile(setup));
        }
    }
    // Two lab setups are refused whether both are files or one is a link. A bare ".json" has no
    // name before the ending, and in "lekcja.json.txt" the ending is ".txt", so both are refused
    // as ordinary unknown arguments.
    for (const auto& [arguments, named] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"a.json", "b.json"}, "\"a.json\" and \"b.json\""},
             {{"a.json", "--setup", fragment}, "a lab setup file and a lab setup link"},
             {{".json"}, "\".json\""},
             {{"lekcja.json.txt"}, "\"lekcja.json.txt\""}}) {
        const CommandLine parsed = ParseCommandLine(arguments);
        ASSERT_EQ(parsed.action, Action::Refuse) << arguments.front();
        EXPECT_NE(parsed.refusal.find(named), std::string::npos) << parsed.refusal;
        EXPECT_NE(parsed.refusal.find("--help"), std::string::npos) << parsed.refusal;
    }
}

// A refused lab link is refused as a refused slider link is: one line
// saying why, never repeating what the link holds.
TEST(LabSetupCommandLine, RefusesABadLabLinkInOneLineSayingWhy) {
    // Encodes any text, valid as a setup or not, so that a row can pass the Base64 step and fail
    // at a later one.
    const auto link = [](std::string_view text) { return "#lab=1." + lab_control::Base64UrlText(text); };
    const std::string good = link(R"({"kolidar": 1, "e": 1, "walls": true, "balls": [{"m": 1, "x": 1, "y": 1, "vx": 0, "vy": 0}]})");
    // "#lab=1." is 7 characters, so substr(0, 19) leaves 12 of Base64, which decode to the 9 bytes
    // {"kolidar: sound encoding, broken JSON. Likewise substr(7) keeps the content and changes
    // only the version. "<" is outside the Base64url alphabet, while the long run of "A" is inside
    // it and fails by length alone.
    for (const auto& [bad, why] : std::vector<std::pair<std::string, std::string>>{
             {good.substr(0, good.size() - 1), "damaged"},
             {good.substr(0, 19), "refused: the setup file is not valid JSON"},
             {"#lab=2." + good.substr(7), "version"},
             {link(R"({"kolidar": 1, "e": 2, "walls": true, "balls": []})"), "outside 0 to 1"},
             {link(R"({"kolidar": 1, "e": 1, "walls": true, "balls": [{"m": 1, "x": 1, "y": 1, "vx": 0, "vy": 0},
                       {"m": 1, "x": 1.2, "y": 1, "vx": 0, "vy": 0}]})"), "overlap"},
             {link(R"({"kolidar": "<script>alert(1)</script>"})"), "must be a number"},
             {"#lab=1.<b>x</b>", "damaged"},
             {"#lab=1." + std::string(size_t{100} * 1024, 'A'), "too long"}}) {
        const CommandLine parsed = ParseCommandLine({"--setup", bad});
        // Cut to 40 characters, or a failure on the last row would print the whole 100 KiB link.
        ASSERT_EQ(parsed.action, Action::Refuse) << bad.substr(0, 40);
        EXPECT_TRUE(parsed.refusal.starts_with("kolidar: the link given to --setup cannot be opened")) << parsed.refusal;
        EXPECT_NE(parsed.refusal.find(why), std::string::npos) << parsed.refusal;
        EXPECT_EQ(parsed.refusal.find('<'), std::string::npos) << parsed.refusal;
        EXPECT_EQ(parsed.refusal.find('\n'), std::string::npos) << parsed.refusal;
        EXPECT_LT(parsed.refusal.size(), 200U) << parsed.refusal;
    }
}

TEST(VersionText, IsOneLineWithTheProgramAndItsVersion) {
    const std::string version = VersionText();
    EXPECT_TRUE(version.starts_with("kolidar (Kolidar 2D) ")) << version;
    // Asks for some digit and not a particular number, so a new version does not break the test.
    EXPECT_NE(version.find_first_of("0123456789"), std::string::npos) << version;
    // The first newline must be the last character, which means exactly one line, and a closed
    // one. For an empty text both sides would be npos and agree; the check on the beginning
    // catches that case.
    EXPECT_EQ(version.find('\n'), version.size() - 1) << version;
}

}  // namespace
}  // namespace kolidar
