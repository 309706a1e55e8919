/*
 * Measures and paints a readout cell straight through Qt. The measuring and drawing functions both
 * take their font from one place, so the filled cell matches the text's advance and line height.
 */
#include "tools/readout_atlas/qt_readout.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStaticText>

namespace readout_atlas {

QFont ReadoutFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(14);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QSize QtReadoutCell(const QString& text) {
    const QFontMetrics metrics(ReadoutFont());
    return {metrics.horizontalAdvance(text), metrics.height()};
}

void DrawQtReadout(QImage& image, QPoint topLeft, const QString& text, const QColor& color, const QColor& background) {
    const QFont font = ReadoutFont();
    QStaticText staticText(text);
    staticText.setTextFormat(Qt::PlainText);
    // Laid out with the same font and an untransformed matrix as the draw below, so the prepared
    // layout is the one painted.
    staticText.prepare(QTransform(), font);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.fillRect(QRect(topLeft, QtReadoutCell(text)), background);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawStaticText(topLeft, staticText);
}

}  // namespace readout_atlas
