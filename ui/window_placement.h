// Top-level windows open centred on their screen: the whole outer frame,
// title bar included, as the window manager draws it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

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

}  // namespace kolidar
