#include "render/qt/qt_surface.h"

#include <QFontMetrics>
#include <QPolygon>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace render {

namespace {

QColor ToQColor(Color c) { return {c.r, c.g, c.b}; }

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

// The box (x1, y1)-(x2, y2) with exclusive right and bottom edges.
QRect Box(int x1, int y1, int x2, int y2) { return {QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)}; }

// Everything a stroke of `width` along `points` may touch.
QRect StrokeBounds(std::initializer_list<QPoint> points, int width) {
    QRect bounds;
    for (const QPoint& p : points) bounds |= QRect(p, QSize(1, 1));
    return bounds.adjusted(-width - 1, -width - 1, width + 1, width + 1);
}

}  // namespace

const TextLayouts::Layout& TextLayouts::Get(const QFont& font, int fontHeight, std::string_view utf8Text) {
    std::string key = std::to_string(fontHeight);
    key += '|';
    key += utf8Text;
    if (auto found = layouts_.find(key); found != layouts_.end()) return found->second;
    // A run shows a handful of texts; a long session of runs would otherwise
    // keep every speed it ever showed.
    if (layouts_.size() >= 64) layouts_.clear();

    Layout layout;
    layout.text.setText(QString::fromUtf8(utf8Text.data(), static_cast<qsizetype>(utf8Text.size())));
    layout.text.setTextFormat(Qt::PlainText);
    layout.text.setPerformanceHint(QStaticText::AggressiveCaching);
    layout.text.prepare(QTransform(), font);
    const QFontMetrics metrics(font);
    layout.width = metrics.horizontalAdvance(layout.text.text());
    layout.height = metrics.height();
    return layouts_.emplace(std::move(key), std::move(layout)).first->second;
}

QtSurface::QtSurface(QPainter& painter, DrawnItems* drawn, TextLayouts* layouts)
    : painter_(painter), drawn_(drawn), layouts_(layouts != nullptr ? layouts : &ownLayouts_) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, false);
    if (drawn_ != nullptr) drawn_->clear();
}

void QtSurface::SetPenColor(Color color) { penColor_ = ToQColor(color); }
void QtSurface::SetPenWidth(int width) { penWidth_ = std::max(width, 1); }
void QtSurface::SetPenStyle(PenStyle style) { penStyle_ = style; }
void QtSurface::SetBrushColor(Color color) { brushColor_ = ToQColor(color); }
void QtSurface::SetFontColor(Color color) { fontColor_ = ToQColor(color); }

void QtSurface::SetFontHeight(int height) {
    if (height == fontHeight_) return;
    fontHeight_ = height;
    font_ = ReadoutFont(std::abs(height));
    painter_.setFont(font_);
}

QFont QtSurface::ReadoutFont(int pixelHeight) {
    QFont font(QStringLiteral("Liberation Sans"));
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

void QtSurface::Record(DrawnItem::Kind kind, std::vector<QPoint> points, QRect bounds, std::string text) {
    if (drawn_ == nullptr) return;
    DrawnItem item;
    item.kind = kind;
    item.style = {static_cast<int>(penColor_.rgb()),  penWidth_,
                  static_cast<int>(penStyle_),        static_cast<int>(brushColor_.rgb()),
                  static_cast<int>(fontColor_.rgb()), fontHeight_};
    item.points = std::move(points);
    item.text = std::move(text);
    item.bounds = bounds;
    drawn_->push_back(std::move(item));
}

void QtSurface::Rectangle(int x1, int y1, int x2, int y2) {
    // The box owns the pixels [x1, x2) x [y1, y2); the pen is a frame of its
    // width inside it and the brush fills the rest.  Each pixel is written
    // once: these boxes cover most of the frame on every tick.
    const QRect box = Box(x1, y1, x2, y2);
    if (box.isEmpty()) return;
    Record(DrawnItem::Kind::Rectangle, {box.topLeft(), box.bottomRight()}, box);
    const QRect inner = box.adjusted(penWidth_, penWidth_, -penWidth_, -penWidth_);
    if (penColor_ == brushColor_ || inner.isEmpty()) {
        painter_.fillRect(box, inner.isEmpty() ? penColor_ : brushColor_);
        return;
    }
    painter_.fillRect(QRect(box.left(), box.top(), box.width(), penWidth_), penColor_);
    painter_.fillRect(QRect(box.left(), inner.bottom() + 1, box.width(), penWidth_), penColor_);
    painter_.fillRect(QRect(box.left(), inner.top(), penWidth_, inner.height()), penColor_);
    painter_.fillRect(QRect(inner.right() + 1, inner.top(), penWidth_, inner.height()), penColor_);
    painter_.fillRect(inner, brushColor_);
}

void QtSurface::Ellipse(int x1, int y1, int x2, int y2) {
    // As for Rectangle: an outer disc in the pen colour, then an inner one,
    // one pen width smaller all round, in the brush colour.
    const QRect box = Box(x1, y1, x2, y2);
    if (box.isEmpty()) return;
    Record(DrawnItem::Kind::Ellipse, {box.topLeft(), box.bottomRight()}, box);
    FillEllipse(painter_, box, penColor_);
    const QRect inner = box.adjusted(penWidth_, penWidth_, -penWidth_, -penWidth_);
    if (!inner.isEmpty()) FillEllipse(painter_, inner, brushColor_);
}

void QtSurface::MoveTo(int x, int y) { position_ = QPoint(x, y); }

void QtSurface::LineTo(int x, int y) {
    const QPoint to(x, y);
    if (to != position_) {
        Record(DrawnItem::Kind::Line, {position_, to}, StrokeBounds({position_, to}, penWidth_));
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
    const QRect outline = polygon.boundingRect();
    Record(DrawnItem::Kind::Polygon, std::vector<QPoint>(polygon.begin(), polygon.end()),
           StrokeBounds({outline.topLeft(), outline.bottomRight()}, penWidth_));
    painter_.setPen(StrokePen());
    painter_.setBrush(brushColor_);
    painter_.drawPolygon(polygon);
}

void QtSurface::TextOut(int x, int y, std::string_view utf8Text) {
    const TextLayouts::Layout& layout = layouts_->Get(font_, fontHeight_, utf8Text);
    // The point is the top-left of the text cell; the cell is filled with the
    // brush colour first.  Glyphs may reach a little past their advance.
    const QRect cell(x, y, layout.width, layout.height);
    Record(DrawnItem::Kind::Text, {cell.topLeft()}, cell.adjusted(-2, -2, 2, 2), std::string(utf8Text));
    painter_.fillRect(cell, brushColor_);
    painter_.setPen(fontColor_);
    painter_.drawStaticText(QPoint(x, y), layout.text);
}

}  // namespace render
