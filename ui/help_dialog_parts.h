// The controls both help dialogs show.  Each has one look in both dialogs;
// only its name and position differ, so those are the only parameters.
#pragma once

#include <QPoint>
#include <QString>

class QDialog;
class QLabel;
class QPushButton;
class QWidget;

namespace kolidar {

QLabel* AddBanner(QWidget& parent, const QString& name, QPoint topLeft);
QLabel* AddSeriesHeading(QWidget& parent, const QString& name, QPoint topLeft);
QLabel* AddSeriesSubtitle(QWidget& parent, const QString& name, QPoint topLeft);
QLabel* AddProgramName(QWidget& parent, QPoint topLeft);
QLabel* AddFreewareMark(QWidget& parent, QPoint topLeft);
QLabel* AddCreditLine(QWidget& parent, const QString& name, QPoint topLeft);
// Underlined like a link and with a hint, but deliberately inert: the
// program uses no network, so clicking it opens nothing.
QLabel* AddWebAddress(QWidget& parent, const QString& name, QPoint topLeft);
// The default button: it has the focus at opening and Return presses it.
QPushButton* AddOkButton(QDialog& dialog, QPoint topLeft);

}  // namespace kolidar
