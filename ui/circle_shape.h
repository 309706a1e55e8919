// A shape control drawing a filled circle: a disc as wide as the smaller
// side of its box, centred in the box.
#pragma once

#include <QColor>
#include <QWidget>

class CircleShape : public QWidget {
    Q_OBJECT

public:
    explicit CircleShape(QWidget* parent = nullptr);

    void setPenColor(const QColor& color);
    void setBrushColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor penColor_ = Qt::black;
    QColor brushColor_ = Qt::white;
};
