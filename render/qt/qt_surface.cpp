#include "render/qt/qt_surface.h"

#include <QPainterPath>
#include <QPolygon>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace render {

namespace {

QColor ToQColor(Color c) { return QColor(c.r, c.g, c.b); }

// Fills the pixels whose centres lie inside the ellipse inscribed in the box
// (in logical pixels), one horizontal span per row.  Qt's own aliased ellipse
// is not symmetric about the box's centre; this one is, and it never leaves
// the box.
void FillEllipse(QPainter& painter, const QRect& box, const QColor& color) {
    const double cx = box.x() + box.width() / 2.0;
    const double cy = box.y() + box.height() / 2.0;
    const double rx = box.width() / 2.0;
    const double ry = box.height() / 2.0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const double dy = (y + 0.5 - cy) / ry;
        if (dy * dy > 1.0) continue;
        const double half = rx * std::sqrt(1.0 - dy * dy);
        const int left = static_cast<int>(std::ceil(cx - half - 0.5));
        const int right = static_cast<int>(std::floor(cx + half - 0.5));
        if (left <= right) painter.fillRect(QRect(left, y, right - left + 1, 1), color);
    }
}

}  // namespace

QtSurface::QtSurface(QPainter& painter) : painter_(painter) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, false);
}

void QtSurface::SetPenColor(Color color) { penColor_ = ToQColor(color); }
void QtSurface::SetPenWidth(int width) { penWidth_ = std::max(width, 1); }
void QtSurface::SetPenStyle(PenStyle style) { penStyle_ = style; }
void QtSurface::SetBrushColor(Color color) { brushColor_ = ToQColor(color); }
void QtSurface::SetFontColor(Color color) { fontColor_ = ToQColor(color); }

void QtSurface::SetFontHeight(int height) {
    if (height == fontHeight_) return;
    fontHeight_ = height;
    painter_.setFont(ReadoutFont(std::abs(height)));
}

QFont QtSurface::ReadoutFont(int pixelHeight) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    // A crisp pixel picture, as everything else in the frame.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QPen QtSurface::StrokePen() const {
    QPen pen(penColor_, penWidth_, penStyle_ == PenStyle::Dot ? Qt::DotLine : Qt::SolidLine);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void QtSurface::Rectangle(int x1, int y1, int x2, int y2) {
    // The box owns the pixels [x1, x2) x [y1, y2); the pen is a frame of its
    // width inside it and the brush fills the rest.
    const QRect box(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
    if (box.isEmpty()) return;
    painter_.fillRect(box, penColor_);
    const QRect inner = box.adjusted(penWidth_, penWidth_, -penWidth_, -penWidth_);
    if (!inner.isEmpty()) painter_.fillRect(inner, brushColor_);
}

void QtSurface::Ellipse(int x1, int y1, int x2, int y2) {
    // As for Rectangle: an outer disc in the pen colour, then an inner one,
    // one pen width smaller all round, in the brush colour.
    const QRect box(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
    if (box.isEmpty()) return;
    FillEllipse(painter_, box, penColor_);
    const QRect inner = box.adjusted(penWidth_, penWidth_, -penWidth_, -penWidth_);
    if (!inner.isEmpty()) FillEllipse(painter_, inner, brushColor_);
}

void QtSurface::MoveTo(int x, int y) { position_ = QPoint(x, y); }

void QtSurface::LineTo(int x, int y) {
    const QPoint to(x, y);
    if (to != position_) {
        painter_.setPen(StrokePen());
        painter_.setBrush(Qt::NoBrush);
        painter_.drawLine(position_, to);
    }
    position_ = to;
}

void QtSurface::Polygon(std::span<const Point> points) {
    QPolygon polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const Point& p : points) polygon << QPoint(p.x, p.y);
    painter_.setPen(StrokePen());
    painter_.setBrush(brushColor_);
    painter_.drawPolygon(polygon);
}

void QtSurface::TextOut(int x, int y, std::string_view utf8Text) {
    const QString text = QString::fromUtf8(utf8Text.data(), static_cast<qsizetype>(utf8Text.size()));
    const QFontMetrics metrics = painter_.fontMetrics();
    // The point is the top-left of the text cell; the cell is filled with the
    // brush colour first.
    painter_.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), brushColor_);
    painter_.setPen(fontColor_);
    painter_.drawText(QPoint(x, y + metrics.ascent()), text);
}

}  // namespace render
