// Small builders for controls placed by pixel, the way the dialogs were
// designed: every control gets its name, position and size up front.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QStringView>

class QLabel;
class QWidget;

namespace kolidar {

// Negative font heights of the layouts are pixel heights, not points.
QFont PixelFont(const QString& family, int pixelHeight, QFont::Weight weight = QFont::Normal);

// A label with its text at the top left, as the designed labels draw it.  An
// invalid colour keeps the palette's text colour.
QLabel* AddLabel(QWidget& parent, const QString& name, const QRect& geometry, const QFont& font, QStringView text,
                 const QColor& colour = QColor());

}  // namespace kolidar
