#include "ui/dialog_controls.h"

#include <QLabel>
#include <QPalette>

namespace kolidar {

QFont PixelFont(const QString& family, int pixelHeight, QFont::Weight weight) {
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setWeight(weight);
    return font;
}

QLabel* AddLabel(QWidget& parent, const QString& name, const QRect& geometry, const QFont& font, QStringView text,
                 const QColor& colour) {
    auto* label = new QLabel(text.toString(), &parent);
    // The controls' object names are the ones they have always had: tests
    // and users' scripts find them by those.
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    if (colour.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    }
    return label;
}

}  // namespace kolidar
