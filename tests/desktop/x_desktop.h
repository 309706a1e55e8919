// A private X desktop for one test: an Xvfb server with the openbox window
// manager, which frames windows with a title bar, and what the X tools
// (xwininfo, xprop, xwd) tell about the windows on it.  Nothing here links
// against X: the checks see the windows as any other X client would.
#pragma once

#include <QByteArray>
#include <QMargins>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

class XDesktop {
public:
    explicit XDesktop(QSize screen);
    ~XDesktop();
    XDesktop(const XDesktop&) = delete;
    XDesktop& operator=(const XDesktop&) = delete;

    // Empty when the server and the window manager are up; else what failed.
    const QString& failure() const { return failure_; }

    // Starts `program` on this desktop, with "NAME=value" added to its
    // environment.  It is ended with the desktop.
    void start(const QString& program, const QStringList& arguments, const QStringList& environment = {});
    // Ends the programs started so far: the next one's windows are then the
    // only ones on the desktop.
    void endPrograms();

    struct Window {
        QString id;
        QRect client;    // the window's own area, in screen pixels
        QMargins frame;  // what the window manager draws around it
        QRect outer() const { return client.marginsAdded(frame); }
    };

    // The window titled `title`, once the window manager has framed it and
    // it has come to rest; nothing, and why on stderr, if it never does.
    std::optional<Window> framedWindow(const QString& title);

    // The part of the screen windows may cover (without panels and docks).
    QRect workArea();

    // The window's pixels as xwd dumps them, without the dump's header, once
    // they have stopped changing.
    QByteArray pixels(const Window& window);

private:
    // Xvfb and openbox on it, waited for at most `patience`; false, with
    // failure_ saying why, when the screen is not managed by then.
    bool startDesktop(QSize screen, std::chrono::steady_clock::duration patience);
    void stopDesktop();
    // Says on stderr why no window was found.
    void Report(const QString& what);
    // One dump of the window's pixels.
    QByteArray look(const Window& window);
    QByteArray run(const QString& tool, const QStringList& arguments);

    QString failure_;
    QString display_;
    QProcess server_;
    QProcess windowManager_;
    std::vector<std::unique_ptr<QProcess>> programs_;
};
