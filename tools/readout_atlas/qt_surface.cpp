#include "tools/readout_atlas/qt_surface.h"

#include <QFontMetrics>
#include <QPen>
#include <QPolygon>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace readout_atlas {

using namespace render;

namespace {

QRgb ToQRgb(Color c) { return qRgb(c.r, c.g, c.b); }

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

// Everything a stroke of `width` through `points` may touch.
QRect StrokeBounds(const std::vector<QPoint>& points, int width) {
    QRect bounds;
    for (const QPoint& p : points) bounds |= QRect(p, QSize(1, 1));
    return bounds.adjusted(-width - 1, -width - 1, width + 1, width + 1);
}

// A line's pixels, as a chain of small boxes along it rather than one box
// around it: a long diagonal path would otherwise repaint a large part of
// the picture on every tick.  The margin covers the pen's width and the
// rounding of the chain's points and of the rasteriser.
QRegion LineBounds(QPoint from, QPoint to, int width) {
    constexpr int kPiece = 12;
    const int margin = width + 2;
    const QPoint delta = to - from;
    const int pieces = std::max(1, std::max(std::abs(delta.x()), std::abs(delta.y())) / kPiece);
    QRegion bounds;
    QPoint start = from;
    for (int i = 1; i <= pieces; ++i) {
        const QPoint end(from.x() + delta.x() * i / pieces, from.y() + delta.y() * i / pieces);
        bounds += QRect(start, end).normalized().adjusted(-margin, -margin, margin, margin);
        start = end;
    }
    return bounds;
}

QPen StrokePen(const DrawnItem& item) {
    QPen pen(QColor(item.penColor), item.penWidth, item.penStyle == PenStyle::Dot ? Qt::DotLine : Qt::SolidLine);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void PaintRectangle(QPainter& painter, const DrawnItem& item) {
    // The box owns its pixels; the pen is a frame of its width inside it and
    // the brush fills the rest.  Each pixel is written once: these boxes
    // cover most of the frame.
    const QRect box(item.points[0], item.points[1]);
    const int w = item.penWidth;
    const QRect inner = box.adjusted(w, w, -w, -w);
    if (item.penColor == item.brushColor || inner.isEmpty()) {
        painter.fillRect(box, QColor(inner.isEmpty() ? item.penColor : item.brushColor));
        return;
    }
    const QColor pen(item.penColor);
    painter.fillRect(QRect(box.left(), box.top(), box.width(), w), pen);
    painter.fillRect(QRect(box.left(), inner.bottom() + 1, box.width(), w), pen);
    painter.fillRect(QRect(box.left(), inner.top(), w, inner.height()), pen);
    painter.fillRect(QRect(inner.right() + 1, inner.top(), w, inner.height()), pen);
    painter.fillRect(inner, QColor(item.brushColor));
}

void PaintEllipse(QPainter& painter, const DrawnItem& item) {
    // As for a box: an outer disc in the pen colour, then an inner one, one
    // pen width smaller all round, in the brush colour.
    const QRect box(item.points[0], item.points[1]);
    FillEllipse(painter, box, QColor(item.penColor));
    const int w = item.penWidth;
    const QRect inner = box.adjusted(w, w, -w, -w);
    if (!inner.isEmpty()) FillEllipse(painter, inner, QColor(item.brushColor));
}

}  // namespace

QFont TextLayouts::ReadoutFont(int fontHeight) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    // A negative height is the character height in pixels.
    font.setPixelSize(std::max(std::abs(fontHeight), 1));
    // A crisp pixel picture, as everything else in the frame.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

const TextLayouts::Layout& TextLayouts::Get(int fontHeight, std::string_view utf8Text) {
    std::string key = std::to_string(fontHeight);
    key += '|';
    key += utf8Text;
    if (auto found = layouts_.find(key); found != layouts_.end()) return found->second;
    // A run shows a handful of texts; a long session of runs would otherwise
    // keep every speed it ever showed.
    if (layouts_.size() >= 64) layouts_.clear();

    Layout layout;
    layout.font = ReadoutFont(fontHeight);
    const QFont& font = layout.font;
    layout.text.setText(QString::fromUtf8(utf8Text.data(), static_cast<qsizetype>(utf8Text.size())));
    layout.text.setTextFormat(Qt::PlainText);
    layout.text.setPerformanceHint(QStaticText::AggressiveCaching);
    layout.text.prepare(QTransform(), font);
    const QFontMetrics metrics(font);
    layout.width = metrics.horizontalAdvance(layout.text.text());
    layout.height = metrics.height();
    return layouts_.emplace(std::move(key), std::move(layout)).first->second;
}

void PaintItem(QPainter& painter, const DrawnItem& item, TextLayouts& layouts) {
    switch (item.kind) {
        case DrawnItem::Kind::Rectangle: PaintRectangle(painter, item); break;
        case DrawnItem::Kind::Ellipse: PaintEllipse(painter, item); break;
        case DrawnItem::Kind::Line:
            painter.setPen(StrokePen(item));
            painter.setBrush(Qt::NoBrush);
            painter.drawLine(item.points[0], item.points[1]);
            break;
        case DrawnItem::Kind::Polygon:
            painter.setPen(StrokePen(item));
            painter.setBrush(QColor(item.brushColor));
            painter.drawPolygon(item.points.data(), static_cast<int>(item.points.size()));
            break;
        case DrawnItem::Kind::Text: {
            // The point is the top-left of the text cell; the cell is filled
            // with the brush colour first.
            const TextLayouts::Layout& layout = layouts.Get(item.fontHeight, item.text);
            painter.fillRect(QRect(item.points[0], QSize(layout.width, layout.height)), QColor(item.brushColor));
            painter.setFont(layout.font);
            painter.setPen(QColor(item.fontColor));
            painter.drawStaticText(item.points[0], layout.text);
            break;
        }
    }
}

QtSurface::QtSurface(QPainter* painter, DrawnItems* drawn, TextLayouts* layouts)
    : painter_(painter), drawn_(drawn), layouts_(layouts != nullptr ? layouts : &ownLayouts_) {
    if (painter_ != nullptr) {
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, false);
    }
    if (drawn_ != nullptr) drawn_->clear();
}

void QtSurface::SetPenColor(Color color) { penColor_ = ToQRgb(color); }
void QtSurface::SetPenWidth(int width) { penWidth_ = std::max(width, 1); }
void QtSurface::SetPenStyle(PenStyle style) { penStyle_ = style; }
void QtSurface::SetBrushColor(Color color) { brushColor_ = ToQRgb(color); }
void QtSurface::SetFontHeight(int height) { fontHeight_ = height; }
void QtSurface::SetFontColor(Color color) { fontColor_ = ToQRgb(color); }

DrawnItem QtSurface::Describe(DrawnItem::Kind kind, std::vector<QPoint> points, QRegion bounds) const {
    DrawnItem item;
    item.kind = kind;
    item.penColor = penColor_;
    item.penWidth = penWidth_;
    item.penStyle = penStyle_;
    item.brushColor = brushColor_;
    item.fontColor = fontColor_;
    item.fontHeight = fontHeight_;
    item.points = std::move(points);
    item.bounds = std::move(bounds);
    return item;
}

void QtSurface::Emit(DrawnItem item) {
    if (painter_ != nullptr) PaintItem(*painter_, item, *layouts_);
    if (drawn_ != nullptr) drawn_->push_back(std::move(item));
}

void QtSurface::Rectangle(int x1, int y1, int x2, int y2) {
    // Right and bottom edges are exclusive.
    const QRect box(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
    if (box.isEmpty()) return;
    Emit(Describe(DrawnItem::Kind::Rectangle, {box.topLeft(), box.bottomRight()}, box));
}

void QtSurface::Ellipse(int x1, int y1, int x2, int y2) {
    const QRect box(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
    if (box.isEmpty()) return;
    Emit(Describe(DrawnItem::Kind::Ellipse, {box.topLeft(), box.bottomRight()}, box));
}

void QtSurface::MoveTo(int x, int y) { position_ = QPoint(x, y); }

void QtSurface::LineTo(int x, int y) {
    const QPoint to(x, y);
    if (to != position_) {
        Emit(Describe(DrawnItem::Kind::Line, {position_, to}, LineBounds(position_, to, penWidth_)));
    }
    position_ = to;
}

void QtSurface::Polygon(std::span<const Point> points) {
    if (points.empty()) return;
    std::vector<QPoint> corners;
    corners.reserve(points.size());
    for (const Point& p : points) corners.emplace_back(p.x, p.y);
    const QRect bounds = StrokeBounds(corners, penWidth_);
    Emit(Describe(DrawnItem::Kind::Polygon, std::move(corners), bounds));
}

void QtSurface::TextOut(int x, int y, std::string_view utf8Text) {
    const TextLayouts::Layout& layout = layouts_->Get(fontHeight_, utf8Text);
    // Glyphs may reach a little past their cell.
    const QRect cell(x, y, layout.width, layout.height);
    DrawnItem item = Describe(DrawnItem::Kind::Text, {cell.topLeft()}, cell.adjusted(-2, -2, 2, 2));
    item.text = std::string(utf8Text);
    Emit(std::move(item));
}

}  // namespace readout_atlas
