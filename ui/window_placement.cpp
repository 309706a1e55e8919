#include "ui/window_placement.h"

#include <QEvent>
#include <QMargins>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace kolidar {

namespace {

QMargins FrameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

// Watches the window until its frame is known, which the window manager
// tells after it has framed the mapped window (Qt then reports a move).
class RecentreWhenFramed : public QObject {
public:
    RecentreWhenFramed(QWidget& window, const QRect& area, QPoint placedAt)
        : QObject(&window), window_(window), area_(area), placedAt_(placedAt) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_ || event->type() != QEvent::Move) return false;
        const QSize frame = window_.frameGeometry().size();
        if (frame == window_.size()) return false;  // not framed yet
        // The window manager may have shifted the window by up to its frame,
        // to keep the frame on the screen or taking the position for that of
        // the client area.  A window farther away was placed by someone else
        // (Qt's -geometry option), and stays.
        const QMargins margins = FrameMargins(window_);
        const QPoint shift = window_.pos() - placedAt_;
        const bool stillPlaced = std::abs(shift.x()) <= margins.left() + margins.right() &&
                                 std::abs(shift.y()) <= margins.top() + margins.bottom();
        const QPoint centred = CentredFramePosition(frame, area_);
        if (stillPlaced && centred != window_.pos()) window_.move(centred);
        deleteLater();
        return false;
    }

private:
    QWidget& window_;
    const QRect area_;
    const QPoint placedAt_;
};

}  // namespace

QPoint CentredFramePosition(QSize frameSize, const QRect& area) {
    const QPoint centred(area.left() + (area.width() - frameSize.width()) / 2,
                         area.top() + (area.height() - frameSize.height()) / 2);
    return {std::max(centred.x(), area.left()), std::max(centred.y(), area.top())};
}

void CentreOnScreen(QWidget& window, const QScreen& screen, const QWidget* framedWindow) {
    const QRect area = screen.availableGeometry();
    const QMargins margins = framedWindow != nullptr ? FrameMargins(*framedWindow) : QMargins();
    const QPoint placedAt = CentredFramePosition(window.size().grownBy(margins), area);
    // Before the window exists on the display, Qt takes a position as that
    // of the frame and asks the window manager to keep the frame there.
    window.move(placedAt);
    new RecentreWhenFramed(window, area, placedAt);
}

}  // namespace kolidar
