// "Drukuj / PDF" on the desktop: the printout's page (control/printout.h)
// painted on a printer or a PDF file, one A4 page, with the momentum
// diagram and the energy bars from our own rasteriser at the device's
// resolution: each picture pixel a solid block of whole device pixels,
// never smoothed.
#pragma once

#include <QDate>
#include <QString>

#include "control/measurements_model.h"
#include "control/printout.h"

class QPagedPaintDevice;

// The page for what `model` shows now, dated `date`.
control::Printout PrintoutFor(const control::MeasurementsModel& model, QDate date);

// Paints the page on `device` (a QPrinter or a QPdfWriter set to A4).
void PaintPrintout(QPagedPaintDevice& device, const control::Printout& page, const control::MeasurementsModel& model);

// Writes it as a one-page A4 PDF; false when the file cannot be written.
bool WritePrintoutPdf(const QString& path, const control::MeasurementsModel& model, QDate date);
