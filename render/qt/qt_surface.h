// The drawing surface on a QPainter, rasterised the way a classic GDI
// canvas does: aliased, boxes with exclusive right and bottom edges and the
// pen stroked inside them, text placed by its top-left corner on the brush
// colour.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include "render/surface.h"

namespace render {

class QtSurface final : public Surface {
public:
    // The painter must stay active while the surface is used.
    explicit QtSurface(QPainter& painter);

    void SetPenColor(Color color) override;
    void SetPenWidth(int width) override;
    void SetPenStyle(PenStyle style) override;
    void SetBrushColor(Color color) override;
    void SetFontHeight(int height) override;
    void SetFontColor(Color color) override;

    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Polygon(std::span<const Point> points) override;
    void TextOut(int x, int y, std::string_view utf8Text) override;

    // The face the readouts use: a sans face from the fonts we install.
    static QFont ReadoutFont(int pixelHeight);

private:
    QPen StrokePen() const;

    QPainter& painter_;
    QColor penColor_{Qt::black};
    int penWidth_ = 1;
    PenStyle penStyle_ = PenStyle::Solid;
    QColor brushColor_{Qt::white};
    QColor fontColor_{Qt::black};
    int fontHeight_ = 0;
    QPoint position_;
};

}  // namespace render
