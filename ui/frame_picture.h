// The picture control that shows the experiment's frames.  A passive view: it
// owns nothing and computes nothing, it only paints the frame it was told to
// show, one device pixel per image pixel, whenever Qt asks it to paint.
#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>

class FramePicture : public QWidget {
    Q_OBJECT

public:
    explicit FramePicture(QWidget* parent = nullptr);

    // Shows `frame` (device pixels, with its device pixel ratio set) from now
    // on, repainting at once where it changed (`changed`, logical pixels).
    // The image is not copied: the caller keeps it alive while it is shown,
    // and changes it only in the parts it then passes here as changed.
    void showFrame(const QImage& frame, const QRegion& changed);

    // What the picture shows at present (null before the first frame).
    const QImage* shownFrame() const { return frame_; }
    // How many frames it has been given; a frame may well change no pixel.
    int framesShown() const { return framesShown_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage* frame_ = nullptr;
    int framesShown_ = 0;
};
