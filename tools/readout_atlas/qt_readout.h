// The speed readouts as Qt draws them: Liberation Sans at 14 pixels, without
// antialiasing, fully hinted, laid out by QStaticText from the cell's top-left
// corner on a cell of the text's advance by the font's line height.  The
// atlas generator copies its glyphs from here, and the tests hold the
// atlas-drawn text against it.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

namespace readout_atlas {

QFont ReadoutFont();

// The cell the readout covers, from its top-left corner.
QSize QtReadoutCell(const QString& text);

// Fills the cell at `topLeft` with `background`, then draws the text in `color`.
void DrawQtReadout(QImage& image, QPoint topLeft, const QString& text, const QColor& color, const QColor& background);

}  // namespace readout_atlas
