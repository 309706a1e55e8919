// "Drukuj / PDF" on the desktop: the printout's page (control/printout.h)
// painted on a printer or a PDF file, one A4 page, with the momentum
// diagram and the energy bars from our own rasteriser at the device's
// resolution: each picture pixel a solid block of whole device pixels,
// never smoothed.
#pragma once

#include <QDate>
#include <QString>

#include <vector>

#include "control/measurements_model.h"
#include "control/printout.h"
#include "render/measurement_labels.h"
#include "render/pixel_buffer.h"

class QPagedPaintDevice;

// The page for what `model` shows now, dated `date`.
control::Printout PrintoutFor(const control::MeasurementsModel& model, QDate date);

// Paints the page on `device` (a QPrinter or a QPdfWriter set to A4).
void PaintPrintout(QPagedPaintDevice& device, const control::Printout& page, const control::MeasurementsModel& model);

// A picture on the page: our rasteriser's pixels, each printed as a solid
// block of whole device pixels, its labels around it, its caption below.
struct PrintedPicture {
    render::PixelBuffer pixels;
    std::vector<render::PictureLabel> labels;
    render::LabelMargins margins;
    QString caption;
};

// Paints `page` on `device` with `pictures` side by side below its values
// table: the layout every printout of the program shares.
void PaintPrintoutPage(QPagedPaintDevice& device, const control::Printout& page,
                       const std::vector<PrintedPicture>& pictures);

// Writes it as a one-page A4 PDF; false when the file cannot be written.
bool WritePrintoutPdf(const QString& path, const control::MeasurementsModel& model, QDate date);
