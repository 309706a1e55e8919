#include "ui/circle_shape.h"

#include <QPainter>

#include <algorithm>

CircleShape::CircleShape(QWidget* parent) : QWidget(parent) {}

void CircleShape::setPenColor(const QColor& color) {
    penColor_ = color;
    update();
}

void CircleShape::setBrushColor(const QColor& color) {
    brushColor_ = color;
    update();
}

void CircleShape::paintEvent(QPaintEvent* /*event*/) {
    const int diameter = std::min(width(), height());
    const QRect box((width() - diameter) / 2, (height() - diameter) / 2, diameter, diameter);
    QPainter painter(this);
    painter.setPen(penColor_);
    painter.setBrush(brushColor_);
    // A 1-pixel pen outlines one pixel beyond the rectangle's right and
    // bottom edges, so shrink by one to keep the disc inside its box.
    painter.drawEllipse(box.adjusted(0, 0, -1, -1));
}
