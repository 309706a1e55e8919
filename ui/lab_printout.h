// The lab's "Drukuj / PDF" on the desktop: its page (lab_control/
// lab_printout.h) painted as the measurements' page is, with the momentum
// diagram and the energy bar from our own rasteriser, each picture pixel
// a solid block of whole device pixels.
#pragma once

#include <QDate>
#include <QString>

#include "lab_control/lab_screen_control.h"

class QPagedPaintDevice;

// Paints the page for what `control` shows now on `device` (a QPrinter or
// a QPdfWriter set to A4), dated `date`.
void PaintLabPrintout(QPagedPaintDevice& device, const lab_control::LabScreenControl& control, QDate date);

// Writes it as a one-page A4 PDF; false when the file cannot be written.
bool WriteLabPrintoutPdf(const QString& path, const lab_control::LabScreenControl& control, QDate date);
