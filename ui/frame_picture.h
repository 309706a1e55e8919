// The picture control that shows the experiment's frames.  A passive view: it
// owns nothing and computes nothing, it only paints the frame it was told to
// show, one to one, whenever Qt asks it to paint.
#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>

class FramePicture : public QWidget {
    Q_OBJECT

public:
    explicit FramePicture(QWidget* parent = nullptr);

    // Shows `frame` from now on, repainting `changed` at once (logical pixels): the
    // part in which it differs from the frame shown so far.  The image is not
    // copied: the caller keeps it alive and unchanged while it is shown,
    // which avoids a deep copy of the whole frame on every tick.
    void showFrame(const QImage& frame, const QRegion& changed);

    // What the picture shows at present (null before the first frame).
    const QImage* shownFrame() const { return frame_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage* frame_ = nullptr;
};
