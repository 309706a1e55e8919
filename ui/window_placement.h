// Top-level windows open centred on their screen: the whole outer frame,
// title bar included, as the window manager draws it.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>
#include <span>

class QScreen;
class QWidget;

namespace kolidar {

// The top-left corner that centres a frame of `frameSize` on `area`.  A
// frame larger than the area keeps its top-left corner on the area, so that
// its title bar and menu stay within reach.
QPoint CentredFramePosition(QSize frameSize, const QRect& area);

// Centres `window`, whose size is final and which is not shown yet, on the
// available area of `screen`.  The frame is not known before the window
// manager has drawn it: it is taken to be as wide as that of `framedWindow`
// (a window on show), or absent.  Once the real frame is known, the window
// is centred again if the guess was wrong and nothing else has moved it.
void CentreOnScreen(QWidget& window, const QScreen& screen, const QWidget* framedWindow = nullptr);

// What the window manager draws around `framedWindow`, a window on show
// (for one not framed yet, the best guess at its frame is another's).
QMargins FrameMarginsOf(const QWidget& framedWindow);

// Calls `then` once, as soon as the window manager has framed `window`
// (about to be shown), when its own frame is known.
void CallWhenFramed(QWidget& window, std::function<void()> then);

// A companion window (one that shows more of what the main window does)
// opening beside the main window.  Every rectangle is an outer frame, title
// bar included, in screen coordinates.
struct CompanionRoom {
    QRect main;                   // the main window's frame, which keeps its size
    QRect keepVisible;            // the part of it that must stay in sight (its picture and sliders)
    QSize wanted;                 // the companion's frame at its natural size
    QSize smallest;               // the smallest frame it is still of use at (it scrolls)
    QRect area;                   // the screen's available area
    std::span<const QRect> open;  // the companions already on the screen
};

struct CompanionPlace {
    QPoint main;      // where the main window's frame goes (where it is, unless it must move)
    QRect companion;  // the companion's frame
};

// Beside the main window, right, left, below or above it, at the natural
// size and on the area, moving the main window the least it must to make
// room for both; the main window is moved only while no other companion is
// open, since a move would break the arrangement already on the screen.
// Where there is no such room, the companion is made smaller (down to
// `smallest`), taking the largest room beside the main window.  Where even
// that leaves too little, the companion covers as little as it can of the
// part of the main window that must stay in sight.  Nothing goes off the
// area that fits on it.
CompanionPlace PlaceCompanion(const CompanionRoom& room);

}  // namespace kolidar
