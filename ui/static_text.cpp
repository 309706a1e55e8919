#include "ui/static_text.h"

StaticText::StaticText(const QString& caption, QPoint topLeft, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    move(topLeft);
    setCaption(caption);
}

void StaticText::setCaption(const QString& caption) {
    setText(caption);
    // adjustSize() only resizes, so the left and top edges stay put.
    adjustSize();
}
