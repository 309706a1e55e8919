// The real program's answers to its command line and to displays it cannot
// open: the exit status and exactly what it prints.
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

namespace {

struct Outcome {
    bool finished = false;  // false: still running after the wait, then ended by the test
    int status = -1;
    std::string out;
    std::string err;
};

// Starts the program without any display but the variables given (an
// empty value removes the variable) and waits up to `waitMs` for it to end.
Outcome RunProgram(const QStringList& arguments, const std::map<QString, QString>& variables = {}, int waitMs = 10000,
                   const QString& programPath = QStringLiteral(KOLIDAR_PROGRAM)) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(variable));
    }
    for (const auto& [name, value] : variables) {
        if (value.isEmpty()) {
            environment.remove(name);
        } else {
            environment.insert(name, value);
        }
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(programPath, arguments);
    Outcome outcome;
    if (!program.waitForStarted()) return outcome;
    outcome.finished = program.waitForFinished(waitMs);
    if (outcome.finished) {
        outcome.status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : 128 + program.exitCode();
    } else {
        program.terminate();
        if (!program.waitForFinished()) program.kill();
    }
    outcome.out = program.readAllStandardOutput().toStdString();
    outcome.err = program.readAllStandardError().toStdString();
    return outcome;
}

bool IsOneLine(const std::string& text) { return !text.empty() && text.find('\n') == text.size() - 1; }

TEST(ProgramArguments, HelpPrintsUsageAndEndsWithStatus0EvenWithoutADisplay) {
    const Outcome run = RunProgram({"--help"});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("Usage: kolidar")) << run.out;
    EXPECT_NE(run.out.find("-platform"), std::string::npos) << run.out;
    EXPECT_EQ(run.err, "");
}

TEST(ProgramArguments, VersionPrintsOneLineAndEndsWithStatus0) {
    const Outcome run = RunProgram({"--version"});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("kolidar (Kolidar 2D) ")) << run.out;
    EXPECT_TRUE(IsOneLine(run.out)) << run.out;
    EXPECT_EQ(run.err, "");
}

struct RefusedCase {
    const char* name;
    QStringList arguments;
    std::string named;
};

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class RefusedArguments : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedArguments, EndWithStatus2AndOneLineNamingThem) {
    // A display is there: the refusal must come before the window does.
    const Outcome run = RunProgram(GetParam().arguments, {{"QT_QPA_PLATFORM", "offscreen"}});
    ASSERT_TRUE(run.finished) << "the program ran on";
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(IsOneLine(run.err)) << run.err;
    EXPECT_NE(run.err.find(GetParam().named), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("kolidar --help"), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Program, RefusedArguments,
                         ::testing::Values(RefusedCase{"Unknown", {"--fullscreen"}, "\"--fullscreen\""},
                                           RefusedCase{"FileName", {"collision.txt"}, "\"collision.txt\""},
                                           RefusedCase{"AfterQtOption", {"-reverse", "-x"}, "\"-x\""},
                                           RefusedCase{"ValueMissing", {"-platform"}, "-platform"},
                                           RefusedCase{"DamagedSetupLink", {"--setup", "#s=1.6.5"}, "--setup"},
                                           RefusedCase{"SetupLinkOutOfRange", {"--setup=https://example.org/#s=1.6.5.200"},
                                                       "--setup"},
                                           RefusedCase{"SetupLinkWithoutValue", {"--lang", "en", "--setup"}, "--setup"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A link is refused without being repeated: it may hold anything, markup
// and line breaks included, or be 100 KB long.
TEST(ProgramArguments, RefusedSetupLinkIsNotRepeated) {
    const QString forged = QStringLiteral("#s=1.6.5.<img src=x onerror=alert(1)>\nkolidar: forged line");
    const Outcome run = RunProgram({QStringLiteral("--setup"), forged}, {{"QT_QPA_PLATFORM", "offscreen"}});
    ASSERT_TRUE(run.finished) << "the program ran on";
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(IsOneLine(run.err)) << run.err;
    EXPECT_EQ(run.err.find("onerror"), std::string::npos) << run.err;
}

// Qt's own options reach Qt: the program starts and keeps running.
struct QtOptionsCase {
    const char* name;
    QStringList arguments;
};

void PrintTo(const QtOptionsCase& c, std::ostream* out) { *out << c.name; }

class QtOptions : public ::testing::TestWithParam<QtOptionsCase> {};

TEST_P(QtOptions, StartTheProgram) {
    const Outcome run = RunProgram(GetParam().arguments, {{"QT_QPA_PLATFORM", "offscreen"}}, 1500);
    EXPECT_FALSE(run.finished) << "ended with status " << run.status << ": " << run.err;
}

// Every option Qt takes with a value apart from it, once, so that a value is
// never mistaken for an argument of the program's own.  The offscreen
// platform has no use for the X11 ones; what counts is that the program lets
// each through with its value.
const QtOptionsCase kQtOptionsCases[] = {
    {"Platform", {"-platform", "offscreen"}},
    {"Reverse", {"-reverse"}},
    {"PlatformAndStyle", {"--platform", "minimal", "-style=fusion"}},
    {"PlatformPluginPath", {"-platformpluginpath", "/nonexistent/plugins"}},
    {"PlatformTheme", {"-platformtheme", "nonexistent"}},
    {"Plugin", {"-plugin", "nonexistent"}},
    {"QWindowGeometry", {"-qwindowgeometry", "600x400+10+10"}},
    {"QWindowIcon", {"-qwindowicon", "/nonexistent/icon.png"}},
    {"QWindowTitle", {"-qwindowtitle", "Kolidar"}},
    {"Session", {"-session", "kolidar-session"}},
    {"StyleApart", {"-style", "fusion"}},
    {"StyleSheet", {"-stylesheet", "/nonexistent/style.qss"}},
    {"Display", {"-display", ":7493"}},
    {"Geometry", {"-geometry", "600x400+10+10"}},
    {"Title", {"-title", "Kolidar"}},
    {"Icon", {"-icon", "/nonexistent/icon.png"}},
    {"Name", {"-name", "kolidar"}},
    {"Visual", {"-visual", "0x21"}},
};

INSTANTIATE_TEST_SUITE_P(Program, QtOptions, ::testing::ValuesIn(kQtOptionsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A display that is named but cannot be opened: no X server at DISPLAY, no
// compositor at WAYLAND_DISPLAY.  Qt alone would abort (status 134).
struct UnreachableCase {
    const char* name;
    QStringList arguments;
    std::map<QString, QString> variables;
    std::string named;
};

void PrintTo(const UnreachableCase& c, std::ostream* out) { *out << c.name; }

class UnreachableDisplay : public ::testing::TestWithParam<UnreachableCase> {};

TEST_P(UnreachableDisplay, EndsWithStatus1AndOneLineNamingIt) {
    // No Wayland socket can be found in an empty runtime folder.
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    std::map<QString, QString> variables = GetParam().variables;
    variables.emplace(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    const Outcome run = RunProgram(GetParam().arguments, variables);
    ASSERT_TRUE(run.finished) << "the program ran on";
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(IsOneLine(run.err)) << run.err;
    EXPECT_TRUE(run.err.starts_with("kolidar: cannot open ")) << run.err;
    EXPECT_NE(run.err.find(GetParam().named), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("einstall"), std::string::npos) << run.err;
}

// No X server listens on a display of this number.
const QString kDeadX = QStringLiteral(":7493");

INSTANTIATE_TEST_SUITE_P(
    Program, UnreachableDisplay,
    ::testing::Values(UnreachableCase{"X", {}, {{"DISPLAY", kDeadX}}, "X display \":7493\" (DISPLAY)"},
                      UnreachableCase{"Wayland",
                                      {},
                                      {{"WAYLAND_DISPLAY", "kolidar-no-compositor"}},
                                      "Wayland display \"kolidar-no-compositor\" (WAYLAND_DISPLAY)"},
                      UnreachableCase{
                          "XByOption", {"-platform", "xcb", "-display", kDeadX}, {}, "\":7493\" (-display)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Qt's Wayland plugin not installed, as on a desktop without qt6-wayland:
// a copy of the program whose qt.conf points Qt to an empty plugin folder.
TEST(UnreachableDisplay, WithoutQtsWaylandPluginNamesThePackage) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString program = folder.filePath(QStringLiteral("kolidar"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KOLIDAR_PROGRAM), program));
    QFile qtConf(folder.filePath(QStringLiteral("qt.conf")));
    ASSERT_TRUE(qtConf.open(QIODevice::WriteOnly));
    qtConf.write("[Paths]\nPlugins=" + folder.filePath(QStringLiteral("no-plugins")).toUtf8() + "\n");
    qtConf.close();

    const Outcome run = RunProgram({},
                                   {{QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-0")},
                                    {QStringLiteral("XDG_RUNTIME_DIR"), folder.path()}},
                                   10000, program);
    ASSERT_TRUE(run.finished) << "the program ran on";
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "kolidar: cannot open Wayland display \"wayland-0\" (WAYLAND_DISPLAY): Qt's Wayland platform plugin is "
              "not installed (package qt6-wayland); Kolidar 2D needs a graphical desktop.\n");
}

}  // namespace
