// Starts the main window as the program does and opens one of its help
// dialogs (or "Pomiary") through its menu command, for the checks that look
// at the windows from outside.  Usage: open_help_dialog Oprogramie1|Opisprogramu1|Pomiary1
#include <QAction>
#include <QApplication>
#include <QTimer>

#include <cstdio>

#include "ui/fonts.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: open_help_dialog Oprogramie1|Opisprogramu1|Pomiary1\n", stderr);
        return 2;
    }
    kolidar::InstallFontSubstitutes();
    QApplication::setApplicationName(QStringLiteral("Kolidar"));
    MainWindow Form1;
    auto* command = Form1.findChild<QAction*>(QString::fromLocal8Bit(argv[1]));
    if (command == nullptr) {
        std::fprintf(stderr, "open_help_dialog: no menu command %s\n", argv[1]);
        return 2;
    }
    // A dialog is modal: its command returns only when it is closed.  A
    // user chooses a command once the window is on screen, framed by the
    // window manager; "Pomiary" is placed beside that frame.
    auto* whenFramed = new QTimer(&Form1);
    QObject::connect(whenFramed, &QTimer::timeout, command, [&Form1, command, whenFramed] {
        if (Form1.frameGeometry().size() == Form1.size()) return;
        whenFramed->stop();
        command->trigger();
    });
    whenFramed->start(20);
    return QApplication::exec();
}
