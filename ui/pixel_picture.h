// A passive view of one of our rasteriser's pictures.  It shows the last
// picture it was given at the largest whole number of device pixels per
// picture pixel that its room holds (the screen's density included), one to
// one on the screen, so every picture pixel is a solid block and nothing is
// smoothed; the rest of its room stays white.  It asks for room for the
// picture at about the screen's density and grows with its window.
#pragma once

#include <QImage>
#include <QWidget>

#include "render/pixel_buffer.h"

class PixelPicture : public QWidget {
    Q_OBJECT

public:
    PixelPicture(int width, int height, QWidget* parent = nullptr);

    // Copies the picture and repaints.
    void showPicture(const render::PixelBuffer& picture);
    // The picture as drawn, and as shown: at `scale()` device pixels per
    // picture pixel.
    const QImage& picture() const { return image_; }
    QImage shown() const;
    int scale() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    render::PixelBuffer base_;
    QImage image_;
    // The last picture scaled, kept until the picture or the scale changes.
    mutable QImage scaled_;
    mutable int scaledBy_ = 0;
};
