#include "ui/lab_at_start.h"

#include <QString>

#include "lab/setup_file.h"
#include "ui/lab_window.h"
#include "ui/main_window.h"

LabWindow* OpenLabAtStart(MainWindow& window, const kolidar::CommandLine& commandLine) {
    if (commandLine.labFile.empty() && !commandLine.labLinkSetup) return nullptr;
    window.LabClicked();
    auto* lab = window.findChild<LabWindow*>();
    if (lab == nullptr) return nullptr;
    if (commandLine.labLinkSetup) {
        // Read and checked with the command line: the file's text of it opens as any file does.
        lab->openSetupText(lab::WriteSetupFile(*commandLine.labLinkSetup));
    } else {
        lab->openSetupFile(QString::fromLocal8Bit(commandLine.labFile.c_str()));
    }
    return lab;
}
