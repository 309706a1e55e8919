// The drawing surface on a QPainter, as the window drew its frame before it
// had a rasteriser of its own; kept for the readout atlas's reference test
// and benchmark, nothing else draws with it.  Rasterised the way a classic
// GDI canvas does: aliased, boxes with exclusive right and bottom edges and the
// pen stroked inside them, text placed by its top-left corner on the brush
// colour.
//
// Each call is first described as a DrawnItem and then painted from that
// description, so a frame can be recorded once and painted later, clipped to
// the part that changed.
#pragma once

#include <QFont>
#include <QPainter>
#include <QStaticText>

#include <string>
#include <unordered_map>

#include "render/surface.h"
#include "tools/readout_atlas/drawn_items.h"

namespace readout_atlas {

// Laid-out texts kept from frame to frame: the readouts change only a few
// times in a run, and laying them out again on every tick is wasted work.
class TextLayouts {
public:
    struct Layout {
        QFont font;
        QStaticText text;
        int width = 0;
        int height = 0;
    };
    const Layout& Get(int fontHeight, std::string_view utf8Text);

    // The face the readouts use: a sans face from the fonts we install.
    static QFont ReadoutFont(int fontHeight);

private:
    std::unordered_map<std::string, Layout> layouts_;
};

// Paints one described primitive.
void PaintItem(QPainter& painter, const DrawnItem& item, TextLayouts& layouts);

class QtSurface final : public render::Surface {
public:
    // With a painter, every call is painted at once; without one it is only
    // recorded.  When given, `drawn` receives every primitive, and `layouts`
    // keeps text layouts across surfaces.
    explicit QtSurface(QPainter* painter, DrawnItems* drawn = nullptr, TextLayouts* layouts = nullptr);

    void SetPenColor(render::Color color) override;
    void SetPenWidth(int width) override;
    void SetPenStyle(render::PenStyle style) override;
    void SetBrushColor(render::Color color) override;
    void SetFontHeight(int height) override;
    void SetFontColor(render::Color color) override;

    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Polygon(std::span<const render::Point> points) override;
    void TextOut(int x, int y, std::string_view utf8Text) override;

private:
    DrawnItem Describe(DrawnItem::Kind kind, std::vector<QPoint> points, QRegion bounds) const;
    void Emit(DrawnItem item);

    QPainter* painter_;
    DrawnItems* drawn_;
    TextLayouts* layouts_;
    TextLayouts ownLayouts_;
    QRgb penColor_ = qRgb(0, 0, 0);
    int penWidth_ = 1;
    render::PenStyle penStyle_ = render::PenStyle::Solid;
    QRgb brushColor_ = qRgb(255, 255, 255);
    QRgb fontColor_ = qRgb(0, 0, 0);
    int fontHeight_ = 0;
    QPoint position_;
};

}  // namespace readout_atlas
