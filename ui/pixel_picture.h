// A passive view of one of our rasteriser's pictures: it paints the last
// picture it was given, scaled to the screen's density without smoothing,
// and nothing else.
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
    const QImage& picture() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};
