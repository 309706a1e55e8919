// The drawing surface on a QPainter, rasterised the way a classic GDI
// canvas does: aliased, boxes with exclusive right and bottom edges and the
// pen stroked inside them, text placed by its top-left corner on the brush
// colour.
#pragma once

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QStaticText>

#include <string>
#include <unordered_map>

#include "render/qt/drawn_items.h"
#include "render/surface.h"

namespace render {

// Laid-out texts kept from frame to frame: the readouts change only a few
// times in a run, and laying them out again on every tick is wasted work.
class TextLayouts {
public:
    struct Layout {
        QStaticText text;
        int width = 0;
        int height = 0;
    };
    const Layout& Get(const QFont& font, int fontHeight, std::string_view utf8Text);

private:
    std::unordered_map<std::string, Layout> layouts_;
};

class QtSurface final : public Surface {
public:
    // The painter must stay active while the surface is used.  When given,
    // `drawn` receives every primitive drawn, and `layouts` keeps text
    // layouts across surfaces.
    explicit QtSurface(QPainter& painter, DrawnItems* drawn = nullptr, TextLayouts* layouts = nullptr);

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
    void Record(DrawnItem::Kind kind, std::vector<QPoint> points, QRect bounds, std::string text = {});

    QPainter& painter_;
    DrawnItems* drawn_;
    TextLayouts* layouts_;
    TextLayouts ownLayouts_;
    QColor penColor_{Qt::black};
    int penWidth_ = 1;
    PenStyle penStyle_ = PenStyle::Solid;
    QColor brushColor_{Qt::white};
    QColor fontColor_{Qt::black};
    int fontHeight_ = 0;
    QFont font_;
    QPoint position_;
};

}  // namespace render
