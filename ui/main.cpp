// Start-up: the command line, the application, its name, the main window,
// the message loop.
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "lab_control/headless_lab.h"
#include "ui/command_line.h"
#include "ui/display_messages.h"
#include "ui/fonts.h"
#include "ui/kept_runs_file.h"
#include "ui/lab_at_start.h"
#include "ui/languages.h"
#include "ui/main_window.h"

namespace {

// While the application starts, Qt's messages are held back.  When the
// display cannot be opened, Qt warns a few times and then ends the program
// with a fatal message and a core dump, advising to reinstall; the held
// warnings and the fatal message are replaced by one line that names the
// display.  When the start succeeds, the held messages are passed on.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;  // literals of Qt's own, alive for the whole run
    QString text;
};

std::vector<HeldMessage> heldMessages;
QtMessageHandler qtHandler = nullptr;
// What names the displays, for the message when none opens.
kolidar::DisplayEnvironment startEnvironment;
kolidar::CommandLine startCommandLine;

void PassOn(const HeldMessage& message) {
    const QMessageLogContext context(message.file, message.line, message.function, message.category);
    if (qtHandler != nullptr) {
        qtHandler(message.type, context, message.text);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(message.text));
    }
}

void HoldStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin"))) {
        // Qt's warnings before tell a display that does not answer from a
        // platform plugin that is not installed.
        std::vector<std::string> missingPlugins;
        for (const HeldMessage& held : heldMessages) {
            if (auto plugin = kolidar::MissingPlatformPlugin(held.text.toStdString())) {
                missingPlugins.push_back(std::move(*plugin));
            }
        }
        const std::string message = kolidar::UnopenedDisplayMessage(startEnvironment, startCommandLine, missingPlugins);
        std::fputs(message.c_str(), stderr);
        // The application is half built, and Qt would abort here: leave at
        // once, without running any destructor.
        std::_Exit(1);
    }
    HeldMessage message{type, context.file, context.line, context.function, context.category, text};
    if (type == QtFatalMsg) {
        for (const HeldMessage& held : heldMessages) PassOn(held);
        PassOn(message);  // Qt's handler aborts
    }
    heldMessages.push_back(std::move(message));
}

}  // namespace

int main(int argc, char** argv) {
    const kolidar::CommandLine commandLine = kolidar::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (commandLine.action) {
        case kolidar::CommandLine::Action::ShowHelp:
            std::fputs(kolidar::HelpText().c_str(), stdout);
            return kolidar::kAnsweredStatus;
        case kolidar::CommandLine::Action::ShowVersion:
            std::fputs(kolidar::VersionText().c_str(), stdout);
            return kolidar::kAnsweredStatus;
        case kolidar::CommandLine::Action::RunLab:
            // No application and no display: the lab run is plain computing.
            return lab_control::RunHeadlessLabCommand(commandLine.labSetup, commandLine.labSeconds,
                                                      commandLine.labLog);
        case kolidar::CommandLine::Action::Refuse:
            std::fprintf(stderr, "%s\n", commandLine.refusal.c_str());
            return kolidar::kRefusedStatus;
        case kolidar::CommandLine::Action::Run: break;
    }

    startEnvironment = kolidar::DisplayEnvironment::OfThisProcess();
    startCommandLine = commandLine;
    if (const auto message = kolidar::NoDisplayMessage(startEnvironment, commandLine)) {
        std::fputs(message->c_str(), stderr);
        return 1;
    }

    // A tick changes only a few thousand pixels.  Sent over the X socket they
    // cost less than a shared-memory image, whose every reuse waits for the
    // server to finish reading it.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    qtHandler = qInstallMessageHandler(HoldStartupMessage);
    QApplication application(argc, argv);
    qInstallMessageHandler(qtHandler);
    for (const HeldMessage& held : heldMessages) PassOn(held);
    heldMessages.clear();

    // The window's layout is fixed, the picture and its controls placed for
    // reading from left to right; Qt's -reverse (or a right-to-left
    // translation) must not mirror it.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    kolidar::InstallFontSubstitutes();
    // Before any window is built: the windows take their texts as they are made.
    kolidar::InstallLanguage(application, kolidar::ChosenLanguage(commandLine, kolidar::SystemInterfaceLanguages()));
    // The task bar takes its name from this (WM_CLASS).  A display name would
    // also be appended to the window title, which must stay "Kolidar 2D".
    QApplication::setApplicationName(QStringLiteral("Kolidar"));
    MainWindow Form1;
    // The runs list is a lesson's record: kept across "Koniec" and restarts.
    Form1.KeepRunsIn(KeptRunsFile::DefaultPath());
    if (commandLine.setup) Form1.OpenSetup(*commandLine.setup);
    OpenLabAtStart(Form1, commandLine);
    return QApplication::exec();
}
