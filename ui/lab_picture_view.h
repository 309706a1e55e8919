// The lab's picture on the desktop: shows the rasterised picture it is given
// and turns the mouse and keyboard into the control's setup events.  A ball
// is dragged by its body and its velocity by the tip of its arrow; the
// keyboard selects a ball with Tab or its number, moves it with the arrows
// and changes its velocity with Shift + arrows.  With "Przewiduj" on, the
// mouse drags the guessed arrows instead (from anywhere on a ball or near a
// guessed tip); Ctrl + arrows change the selected ball's guess in any mode.  Passive otherwise: it reads
// the control only to know where the balls are.
#pragma once

#include <QPointF>

#include "lab_control/lab_screen_control.h"
#include "ui/pixel_picture.h"

class LabPictureView : public PixelPicture {
    Q_OBJECT

public:
    LabPictureView(const lab_control::LabScreenControl& control, QWidget* parent = nullptr);

signals:
    void ballDragged(int ball, double x, double y);
    void velocityDragged(int ball, double vx, double vy);
    void ballSelected(int ball);
    void ballNudged(int ball, int stepsX, int stepsY);
    void velocityNudged(int ball, int stepsX, int stepsY);
    // "Przewiduj": a guessed arrow's tip dragged (in the frame on show), or
    // moved with Ctrl + arrows.
    void predictionDragged(int ball, double vx, double vy);
    void predictionNudged(int ball, int stepsX, int stepsY);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    enum class Drag { None, Ball, Tip, Guess };
    // The picture point of a widget point (the picture fills the widget).
    QPointF PicturePoint(QPointF widgetPoint) const;

    const lab_control::LabScreenControl& control_;
    Drag drag_ = Drag::None;
    int dragged_ = 0;
    // From the mouse to the ball's centre, in picture pixels, so that the
    // ball does not jump to the mouse when grabbed off-centre.
    QPointF grabOffset_;
};
