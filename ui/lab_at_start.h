// The lab a command line opens at start: `kolidar SETUP.json` or
// `kolidar --setup '#lab=1.…'` opens it beside the main window with that
// setup (a refused file says so in a message box, and the lab keeps its
// first setup).
#pragma once

#include "ui/command_line.h"

class LabWindow;
class MainWindow;

// The lab opened for `commandLine`, or nullptr when it names no lab setup.
LabWindow* OpenLabAtStart(MainWindow& window, const kolidar::CommandLine& commandLine);
