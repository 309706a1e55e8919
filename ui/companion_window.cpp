#include "ui/companion_window.h"

#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QWidget>

#include <vector>

#include "ui/window_placement.h"

namespace kolidar {

namespace {

// What a user of the main window must keep seeing while a companion is
// open: the picture and the sliders, in screen coordinates.
QRect KeptInSight(const QWidget& mainWindow) {
    QRect kept;
    for (const char* name : {"wykres1", "suwakv1", "suwakm1", "suwakb"}) {
        if (const auto* part = mainWindow.findChild<const QWidget*>(QString::fromLatin1(name))) {
            kept |= QRect(part->mapToGlobal(QPoint(0, 0)), part->size());
        }
    }
    return kept;
}

// The other companions of the main window, open now.
std::vector<QRect> OpenCompanions(const QWidget& mainWindow, const QWidget& opening) {
    std::vector<QRect> open;
    for (const QObject* child : mainWindow.children()) {
        const auto* window = qobject_cast<const QWidget*>(child);
        if (window != nullptr && window != &opening && window->isWindow() && window->isVisible() &&
            !window->isModal()) {
            open.push_back(window->frameGeometry());
        }
    }
    return open;
}

// Places `companion` taking its frame to be `frame`.
void Place(QWidget& companion, QWidget& mainWindow, QMargins frame) {
    const QScreen* screen = mainWindow.screen();
    if (screen == nullptr) return;
    const std::vector<QRect> open = OpenCompanions(mainWindow, companion);
    const CompanionPlace place = PlaceCompanion({
        .main = mainWindow.frameGeometry(),
        .keepVisible = KeptInSight(mainWindow),
        .wanted = companion.sizeHint().grownBy(frame),
        .smallest = companion.minimumSize().grownBy(frame),
        .area = screen->availableGeometry(),
        .open = open,
    });
    if (place.main != mainWindow.frameGeometry().topLeft()) mainWindow.move(place.main);
    companion.resize(place.companion.size().shrunkBy(frame));
    // Qt takes a window's position as that of its frame.
    companion.move(place.companion.topLeft());
}

}  // namespace

void PlaceBesideMainWindow(QWidget& companion, QWidget& mainWindow) {
    // The window manager frames the companion as it framed the main window;
    // once it has, the companion is placed again with its own frame.
    Place(companion, mainWindow, FrameMarginsOf(mainWindow));
    QPointer<QWidget> guarded(&companion);
    QPointer<QWidget> main(&mainWindow);
    CallWhenFramed(companion, [guarded, main] {
        if (guarded != nullptr && main != nullptr) Place(*guarded, *main, FrameMarginsOf(*guarded));
    });
}

}  // namespace kolidar
