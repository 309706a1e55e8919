// The sliders' positions of the window the program opens for a command
// line: the program's own start-up (ParseCommandLine, then the setup
// opened in the main window), which prints where the sliders stand and
// ends, in place of running.  The page's tests feed it the links the page
// copies: "SPEED MASS IMPACT" on one line, or the refusal and status 2.
// A lab setup link opens the lab beside the window, as at start: then the
// lab's setup file follows, as "Zapisz ustawienia…" writes it.
#include <QApplication>
#include <QSlider>

#include <cstdio>
#include <string>
#include <vector>

#include "lab/setup_file.h"
#include "ui/command_line.h"
#include "ui/lab_at_start.h"
#include "ui/lab_window.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
    const kolidar::CommandLine commandLine = kolidar::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (commandLine.action == kolidar::CommandLine::Action::Refuse) {
        std::fprintf(stderr, "%s\n", commandLine.refusal.c_str());
        return kolidar::kRefusedStatus;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    MainWindow Form1(".");
    if (commandLine.setup) Form1.OpenSetup(*commandLine.setup);
    const auto position = [&Form1](const char* name) {
        const auto* slider = Form1.findChild<QSlider*>(QString::fromLatin1(name));
        return slider != nullptr ? slider->value() : -1;
    };
    std::printf("%d %d %d\n", position("suwakv1"), position("suwakm1"), position("suwakb"));
    if (const LabWindow* lab = OpenLabAtStart(Form1, commandLine)) {
        std::printf("%s", lab::WriteSetupFile(lab->control().setup()).c_str());
    }
    return 0;
}
