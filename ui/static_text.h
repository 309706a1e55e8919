// A static text that fits its size to its text whenever the text changes,
// keeping its left and top edges.
#pragma once

#include <QLabel>
#include <QString>

class StaticText : public QLabel {
    Q_OBJECT

public:
    StaticText(const QString& caption, QPoint topLeft, QWidget* parent);

    void setCaption(const QString& caption);
};
