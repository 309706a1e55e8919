// A passive view of one of our rasteriser's pictures.  It shows the last
// picture it was given at a whole number of device pixels per picture pixel
// (the screen's density included), one to one on the screen, so every
// picture pixel is a solid block and nothing is smoothed.  Its size is that
// of the picture at the scale its window sets, at first the one the screen's
// density rounds to.
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

#include "render/pixel_buffer.h"

class PixelPicture : public QWidget {
    Q_OBJECT

public:
    PixelPicture(int width, int height, QWidget* parent = nullptr);

    // Copies the picture and repaints.
    void showPicture(const render::PixelBuffer& picture);
    // The same when only the pixels in `changed` (picture pixels) can differ
    // from the picture on show: copies and repaints just those.
    void showPicture(const render::PixelBuffer& picture, QRect changed);
    // The picture as drawn, and as shown: at `scale()` device pixels per
    // picture pixel.
    const QImage& picture() const { return image_; }
    QImage shown() const;
    int scale() const;
    // Makes room for the picture at `k` device pixels per picture pixel.
    void setScale(int k);
    // The scale the screen's density rounds to: 1 at ratio 1 and 1.25, 2 at
    // 1.5 and 2.
    static int NaturalScale(qreal ratio);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    render::PixelBuffer base_;
    int room_ = 0;  // the scale its size was set for
    QImage image_;
    // The last picture scaled, kept until the picture or the scale changes.
    mutable QImage scaled_;
    mutable int scaledBy_ = 0;
};
