/*
 * Turns the state of the lab's control into a dated page with two rasterised pictures and paints
 * it on a paged device. Writing a PDF sets up an A4 device without margins and calls the same
 * painter, so paper and PDF get the same page.
 */
#include "ui/lab_printout.h"

#include <QFile>
#include <QMarginsF>
#include <QPageSize>
#include <QPdfWriter>

#include <string>

#include "lab_control/lab_printout.h"
#include "render/lab_diagrams.h"
#include "ui/measurements_printout.h"

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void PaintLabPrintout(QPagedPaintDevice& device, const lab_control::LabScreenControl& control, QDate date) {
    const control::Printout page = lab_control::LabPrintout(control, date.toString(Qt::ISODate).toStdString());
    const auto caption = [&page](size_t i) {
        // A page with fewer captions than pictures gets an empty caption here, not a read past the
        // end.
        return i < page.captions.size() ? FromUtf8(page.captions[i]) : QString();
    };
    // The lab's pictures hold no text: their figures are in the captions.
    PaintPrintoutPage(device, page,
                      {{render::RasterizeLabMomentumDiagram(control), {}, {}, caption(0)},
                       {render::RasterizeLabEnergyBar(control), {}, {}, caption(1)}});
}

bool WriteLabPrintoutPdf(const QString& path, const lab_control::LabScreenControl& control, QDate date) {
    {
        // QPdfWriter fails without a word when the file cannot be opened.
        QFile probe(path);
        // Opening also creates the file or empties an old one. The block closes it again before
        // QPdfWriter opens the same path.
        if (!probe.open(QIODevice::WriteOnly)) return false;
    }
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(600);
    writer.setTitle(QStringLiteral("Kolidar 2D"));
    writer.setCreator(QStringLiteral("Kolidar 2D"));
    PaintLabPrintout(writer, control, date);
    return true;
}
