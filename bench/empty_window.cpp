// The yardstick for the main window's start-up time and memory: an empty
// QMainWindow of a given outer size, shown centred, nothing else.  With
// "text" it also shows one line of text, which is what loading the fonts
// alone costs.
//   empty_window [WIDTHxHEIGHT] [text]
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QSize size(578, 401);
    if (argc > 1) {
        const QStringList parts = QString::fromLocal8Bit(argv[1]).split(QLatin1Char('x'));
        if (parts.size() == 2) size = QSize(parts[0].toInt(), parts[1].toInt());
    }
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Empty window"));
    window.setFixedSize(size);
    if (argc > 2 && qstrcmp(argv[2], "text") == 0) {
        window.setCentralWidget(new QLabel(QStringLiteral("Ustaw parametry i nasiśnij Start")));
    }
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size,
                                           QGuiApplication::primaryScreen()->availableGeometry()));
    window.show();
    return QApplication::exec();
}
