/*
 * Turns mouse and keyboard input over the lab's picture into signals and changes no ball itself. A
 * left press looks for what lies under the mouse, in picture pixels, and records it in drag_ and
 * dragged_; each later move reads those two, converts the mouse position back to lab units and
 * emits the matching signal, until a release clears drag_. Ball positions are asked of control_
 * afresh at each press and move. The arrow keys ignore the drag state and act on the ball control_
 * reports as selected.
 */
#include "ui/lab_picture_view.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <cmath>

#include "render/lab_scene.h"

namespace {

// How near the tip of a velocity arrow the mouse must be to grab it.
constexpr double kTipReach = 12.0;  // picture pixels

double Distance(QPointF a, render::LabPoint b) { return std::hypot(a.x() - b.x, a.y() - b.y); }

}  // namespace

// The control is held by reference, so it must outlive the view.
LabPictureView::LabPictureView(const lab_control::LabScreenControl& control, QWidget* parent)
    : PixelPicture(render::kLabPictureWidth, render::kLabPictureHeight, parent), control_(control) {
    setFocusPolicy(Qt::StrongFocus);
}

// Each axis is scaled on its own, so a stretched widget still maps correctly: a point halfway
// across gives half of kLabPictureWidth at any widget width.
QPointF LabPictureView::PicturePoint(QPointF widgetPoint) const {
    return {widgetPoint.x() * render::kLabPictureWidth / width(),
            widgetPoint.y() * render::kLabPictureHeight / height()};
}

void LabPictureView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !control_.setupEditable()) return;
    const QPointF at = PicturePoint(event->position());
    const std::vector<lab_control::ShownBall> balls = control_.ShownBalls();
    drag_ = Drag::None;
    if (control_.predicting()) {
        // A guessed tip first, then a ball's body: a ball without a guess
        // has its arrow drawn out of its centre.
        const auto guesses = control_.ShownPrediction();
        // Guesses are matched to balls by index. The search stops at the first hit, so where tips
        // overlap the lower-numbered ball wins.
        for (int i = 0; i < static_cast<int>(balls.size()) && drag_ == Drag::None; ++i) {
            const auto& ball = balls[static_cast<size_t>(i)];
            const auto& guess = guesses[static_cast<size_t>(i)];
            if (guess && Distance(at, render::VelocityTip(ball.x, ball.y, guess->vx, guess->vy)) <= kTipReach) {
                drag_ = Drag::Guess;
                dragged_ = i;
            }
        }
        for (int i = 0; i < static_cast<int>(balls.size()) && drag_ == Drag::None; ++i) {
            const auto& ball = balls[static_cast<size_t>(i)];
            if (Distance(at, render::PictureFromLab(ball.x, ball.y)) <= ball.r * render::kLabPixelsPerMetre) {
                drag_ = Drag::Guess;
                dragged_ = i;
            }
        }
        if (drag_ != Drag::None) emit ballSelected(dragged_);
        return;
    }
    // Tips first: a short arrow's tip lies on its ball.
    for (int i = 0; i < static_cast<int>(balls.size()) && drag_ == Drag::None; ++i) {
        const auto& ball = balls[static_cast<size_t>(i)];
        // A ball at rest is left to the body search below; a press near its centre then moves the
        // ball instead of pulling out a velocity.
        if (Distance(at, render::VelocityTip(ball.x, ball.y, ball.vx, ball.vy)) <= kTipReach &&
            (ball.vx != 0.0 || ball.vy != 0.0)) {
            drag_ = Drag::Tip;
            dragged_ = i;
        }
    }
    for (int i = 0; i < static_cast<int>(balls.size()) && drag_ == Drag::None; ++i) {
        const auto& ball = balls[static_cast<size_t>(i)];
        const render::LabPoint centre = render::PictureFromLab(ball.x, ball.y);
        if (Distance(at, centre) <= ball.r * render::kLabPixelsPerMetre) {
            drag_ = Drag::Ball;
            dragged_ = i;
            // With the centre at (200, 100) and a press at (205, 98) this is (-5, 2); moving the
            // mouse to (215, 98) then puts the centre at (210, 100).
            grabOffset_ = QPointF(centre.x, centre.y) - at;
        }
    }
    if (drag_ != Drag::None) emit ballSelected(dragged_);
}

void LabPictureView::mouseMoveEvent(QMouseEvent* event) {
    if (drag_ == Drag::None) return;
    const QPointF at = PicturePoint(event->position());
    const std::vector<lab_control::ShownBall> balls = control_.ShownBalls();
    // The list may have become shorter since the press, so the remembered index is checked again
    // before use.
    if (dragged_ >= static_cast<int>(balls.size())) return;
    const auto& ball = balls[static_cast<size_t>(dragged_)];
    if (drag_ == Drag::Ball) {
        const QPointF centre = at + grabOffset_;
        const render::LabPoint place = render::LabFromPicture(centre.x(), centre.y());
        emit ballDragged(dragged_, place.x, place.y);
    } else {
        // No grab offset applies to arrows: the tip goes to the mouse itself, measured from where
        // the ball is now.
        const render::LabPoint velocity = render::VelocityFromTip(ball.x, ball.y, at.x(), at.y());
        if (drag_ == Drag::Guess) {
            emit predictionDragged(dragged_, velocity.x, velocity.y);
        } else {
            emit velocityDragged(dragged_, velocity.x, velocity.y);
        }
    }
}

void LabPictureView::mouseReleaseEvent(QMouseEvent* /*event*/) { drag_ = Drag::None; }

void LabPictureView::keyPressEvent(QKeyEvent* event) {
    const int ball = control_.selectedBall();
    if (event->key() >= Qt::Key_1 && event->key() <= Qt::Key_5) {
        emit ballSelected(event->key() - Qt::Key_1);
        return;
    }
    int x = 0;
    int y = 0;
    switch (event->key()) {
        case Qt::Key_Left: x = -1; break;
        case Qt::Key_Right: x = 1; break;
        case Qt::Key_Up: y = 1; break;
        case Qt::Key_Down: y = -1; break;
        default: PixelPicture::keyPressEvent(event); return;
    }
    // Ctrl is tested first, so Ctrl + Shift + arrow changes the guess, not the velocity.
    if (event->modifiers() & Qt::ControlModifier) {
        emit predictionNudged(ball, x, y);
    } else if (event->modifiers() & Qt::ShiftModifier) {
        emit velocityNudged(ball, x, y);
    } else {
        emit ballNudged(ball, x, y);
    }
}

bool LabPictureView::focusNextPrevChild(bool next) {
    // Tab walks through the balls first, then on to the next control.
    const int count = static_cast<int>(control_.setup().balls.size());
    // With three balls, Tab from ball 2 gives 3 and Shift + Tab from ball 0 gives -1; both fall
    // outside the range, so the focus leaves the picture. Returning true keeps it here.
    const int ball = control_.selectedBall() + (next ? 1 : -1);
    if (control_.setupEditable() && ball >= 0 && ball < count) {
        emit ballSelected(ball);
        return true;
    }
    return PixelPicture::focusNextPrevChild(next);
}
