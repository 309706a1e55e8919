#include "ui/window_placement.h"

#include <QEvent>
#include <QMargins>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <optional>
#include <utility>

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

// Watches a window until the window manager has framed it (Qt then reports
// a move or a resize with the frame known), calls `then` once, and goes.
class WhenFramed : public QObject {
public:
    WhenFramed(QWidget& window, std::function<void()> then)
        : QObject(&window), window_(window), then_(std::move(then)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_ || (event->type() != QEvent::Move && event->type() != QEvent::Resize)) return false;
        if (window_.frameGeometry().size() == window_.size()) return false;  // not framed yet
        window_.removeEventFilter(this);
        deleteLater();
        then_();
        return false;
    }

private:
    QWidget& window_;
    std::function<void()> then_;
};

enum class Side { Right, Left, Below, Above };
constexpr std::array<Side, 4> kSides{Side::Right, Side::Left, Side::Below, Side::Above};

// `value` brought into [low, high]; `low` when the range is empty, so that a
// window too large for the area keeps its top-left corner on it.
int Clamped(int value, int low, int high) { return std::max(low, std::min(value, high)); }

bool Horizontal(Side side) { return side == Side::Right || side == Side::Left; }

bool CoversAny(const QRect& frame, std::span<const QRect> frames) {
    return std::any_of(frames.begin(), frames.end(), [&](const QRect& f) { return frame.intersects(f); });
}

int Area(const QRect& r) { return r.isEmpty() ? 0 : r.width() * r.height(); }

struct Candidate {
    QPoint main;
    QRect companion;
    int moved = 0;  // how far the main window goes, in pixels
};

// The companion of `size` on `side` of the main window, its near edge on the
// main window's frame and its top (or left) edge in line with the main
// window's where the area lets it; the main window moved along that axis by
// the least that makes room for both, when it may move.  Nothing when the
// two do not fit on the area that way.
std::optional<Candidate> Beside(const CompanionRoom& room, Side side, QSize size, bool mainMayMove) {
    const QRect& area = room.area;
    const QRect& main = room.main;
    const bool horizontal = Horizontal(side);
    const int mainStart = horizontal ? main.x() : main.y();
    const int mainLength = horizontal ? main.width() : main.height();
    const int length = horizontal ? size.width() : size.height();
    const int areaStart = horizontal ? area.x() : area.y();
    const int areaEnd = areaStart + (horizontal ? area.width() : area.height());
    if (mainLength + length > areaEnd - areaStart) return std::nullopt;
    const bool after = side == Side::Right || side == Side::Below;
    const int low = after ? areaStart : areaStart + length;
    const int high = after ? areaEnd - mainLength - length : areaEnd - mainLength;
    const int placed = Clamped(mainStart, low, high);
    if (placed != mainStart && !mainMayMove) return std::nullopt;
    const int start = after ? placed + mainLength : placed - length;
    // Across: in line with the main window, pulled onto the area.
    const int across = horizontal ? Clamped(main.y(), area.y(), area.y() + area.height() - size.height())
                                  : Clamped(main.x(), area.x(), area.x() + area.width() - size.width());
    Candidate c;
    c.main = horizontal ? QPoint(placed, main.y()) : QPoint(main.x(), placed);
    c.companion = horizontal ? QRect(QPoint(start, across), size) : QRect(QPoint(across, start), size);
    c.moved = std::abs(placed - mainStart);
    if (CoversAny(c.companion, room.open)) return std::nullopt;
    return c;
}

// The room on `side` of the main window: all the area leaves beside it when
// it may move to the far edge, else what is left between it and the edge.
int RoomBeside(const CompanionRoom& room, Side side, bool mainMayMove) {
    const QRect& a = room.area;
    const QRect& m = room.main;
    if (mainMayMove) return Horizontal(side) ? a.width() - m.width() : a.height() - m.height();
    switch (side) {
        case Side::Right: return a.x() + a.width() - (m.x() + m.width());
        case Side::Left: return m.x() - a.x();
        case Side::Below: return a.y() + a.height() - (m.y() + m.height());
        case Side::Above: return m.y() - a.y();
    }
    return 0;
}

// With no room beside the main window even at the smallest size: the
// companion at an edge of the area, the main window moved to the opposite
// one, covering the least of what must stay in sight (and of the open
// companions).
Candidate LeastCovering(const CompanionRoom& room, bool mainMayMove) {
    const QRect& a = room.area;
    const QRect& m = room.main;
    const QSize size = room.smallest.boundedTo(a.size());
    std::optional<Candidate> best;
    int bestCovered = 0;
    for (const Side side : kSides) {
        QPoint mainAt = m.topLeft();
        QRect companion(QPoint(Clamped(m.x(), a.x(), a.x() + a.width() - size.width()),
                               Clamped(m.y(), a.y(), a.y() + a.height() - size.height())),
                        size);
        switch (side) {
            case Side::Right:
                if (mainMayMove) mainAt.setX(a.x());
                companion.moveLeft(a.x() + a.width() - size.width());
                break;
            case Side::Left:
                if (mainMayMove) mainAt.setX(std::max(a.x(), a.x() + a.width() - m.width()));
                companion.moveLeft(a.x());
                break;
            case Side::Below:
                if (mainMayMove) mainAt.setY(a.y());
                companion.moveTop(a.y() + a.height() - size.height());
                break;
            case Side::Above:
                if (mainMayMove) mainAt.setY(std::max(a.y(), a.y() + a.height() - m.height()));
                companion.moveTop(a.y());
                break;
        }
        const QRect kept = room.keepVisible.translated(mainAt - m.topLeft());
        int covered = Area(companion & kept);
        for (const QRect& open : room.open) covered += Area(companion & open);
        if (!best || covered < bestCovered) {
            best = Candidate{mainAt, companion, 0};
            bestCovered = covered;
        }
    }
    return *best;
}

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

QMargins FrameMarginsOf(const QWidget& framedWindow) { return FrameMargins(framedWindow); }

void CallWhenFramed(QWidget& window, std::function<void()> then) { new WhenFramed(window, std::move(then)); }

CompanionPlace PlaceCompanion(const CompanionRoom& room) {
    const bool mainMayMove = room.open.empty();
    const QSize wanted = room.wanted.boundedTo(room.area.size());
    // At its natural size, the main window moved the least.
    std::optional<Candidate> best;
    for (const Side side : kSides) {
        const std::optional<Candidate> c = Beside(room, side, wanted, mainMayMove);
        if (c && (!best || c->moved < best->moved)) best = c;
    }
    // Smaller, in the largest room beside the main window.
    if (!best) {
        for (const Side side : kSides) {
            const int beside = RoomBeside(room, side, mainMayMove);
            const QSize size = Horizontal(side) ? QSize(std::min(wanted.width(), beside), wanted.height())
                                                : QSize(wanted.width(), std::min(wanted.height(), beside));
            if (size.width() < room.smallest.width() || size.height() < room.smallest.height()) continue;
            const std::optional<Candidate> c = Beside(room, side, size, mainMayMove);
            if (c && (!best || Area(c->companion) > Area(best->companion))) best = c;
        }
    }
    if (!best) best = LeastCovering(room, mainMayMove);
    return {best->main, best->companion};
}

}  // namespace kolidar
