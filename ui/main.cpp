// Start-up: the application, its name, the main window, the message loop.
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ui/Unit1.h"
#include "ui/fonts.h"

namespace {

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

bool PlatformChosenOnCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0 ||
            std::strncmp(argv[i], "-platform=", 10) == 0) {
            return true;
        }
    }
    return false;
}

// Without any display Qt aborts with a core dump; say plainly what is
// missing instead.
bool DisplayAvailable(int argc, char** argv) {
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM") ||
           PlatformChosenOnCommandLine(argc, argv);
}

}  // namespace

int main(int argc, char** argv) {
    if (!DisplayAvailable(argc, argv)) {
        std::fputs(
            "kolidar: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); "
            "Kolidar 2D needs a graphical desktop.\n",
            stderr);
        return 1;
    }
    // A tick changes only a few thousand pixels.  Sent over the X socket they
    // cost less than a shared-memory image, whose every reuse waits for the
    // server to finish reading it.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication application(argc, argv);
    kolidar::InstallFontSubstitutes();
    // The task bar takes its name from this (WM_CLASS).  A display name would
    // also be appended to the window title, which must stay "Kolidar 2D".
    QApplication::setApplicationName(QStringLiteral("Kolidar"));
    TForm1 Form1;
    return QApplication::exec();
}
