#include "ui/measurements_printout.h"

#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "render/measurement_labels.h"
#include "render/measurement_pictures.h"
#include "render/whole_scale.h"

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A picture pixel on paper, in millimetres: the pictures come out about as
// large as the window shows them at a projector's scale, well readable.
constexpr double kPicturePixelMm = 0.3;
constexpr double kMarginMm = 15.0;
constexpr double kLabelPoints = 7.5;

// Lays the page out top to bottom in the device's own units.
class PagePainter {
public:
    explicit PagePainter(QPagedPaintDevice& device)
        : painter_(&device), dotsPerMm_(device.logicalDpiX() / 25.4), left_(mm(kMarginMm)),
          width_(device.width() - 2 * mm(kMarginMm)), y_(mm(kMarginMm)) {}

    bool active() const { return painter_.isActive(); }
    double mm(double millimetres) const { return millimetres * dotsPerMm_; }

    // A line of text in `points`; `right` is set flush right on the same
    // baseline, in plain type three quarters the size.
    void line(const QString& text, double points, bool bold = false, const QString& right = {}) {
        const QFont font = fontOf(points, bold);
        painter_.setFont(font);
        const QFontMetricsF metrics(font, painter_.device());
        painter_.drawText(QPointF(left_, y_ + metrics.ascent()), text);
        if (!right.isEmpty()) {
            const QFont plain = fontOf(points * 0.75, false);
            painter_.setFont(plain);
            const QFontMetricsF plainMetrics(plain, painter_.device());
            painter_.drawText(QPointF(left_ + width_ - plainMetrics.horizontalAdvance(right), y_ + metrics.ascent()),
                              right);
        }
        y_ += metrics.height() * 1.2;
    }

    // A paragraph in `points`, wrapped to the page's width.
    void wrapped(const QString& text, double points) {
        painter_.setFont(fontOf(points, false));
        painter_.setPen(Qt::black);
        QRectF used;
        painter_.drawText(QRectF(left_, y_, width_, mm(40)), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text, &used);
        y_ = used.bottom() + mm(1.0);
    }

    void gap(double millimetres) { y_ += mm(millimetres); }

    // A table with ruled cells, the first row the header; the first column
    // flush left, the others flush right (they hold numbers).  The type is
    // made smaller, down to `smallest` points, until the table fits the
    // width at its natural column widths.
    void table(const control::PrintedTable& table, double points, double smallest) {
        std::vector<std::vector<std::string>> rows{table.header};
        rows.insert(rows.end(), table.rows.begin(), table.rows.end());
        size_t columns = 0;
        for (const auto& row : rows) columns = std::max(columns, row.size());
        if (columns == 0) return;
        QFont font = fontOf(points, false);
        std::vector<double> widths;
        for (;; points -= 0.5) {
            font = fontOf(points, false);
            widths = naturalWidths(rows, columns, font);
            if (std::accumulate(widths.begin(), widths.end(), 0.0) <= width_ || points <= smallest) break;
        }
        // What room is left goes to the columns alike, up to half again their width.
        const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
        const double stretch = std::min(1.5, width_ / total);
        for (double& w : widths) w *= stretch;
        const QFontMetricsF metrics(font, painter_.device());
        const double rowHeight = metrics.height() * 1.35;
        const double pad = mm(1.0);
        painter_.setFont(font);
        for (size_t r = 0; r < rows.size(); ++r) {
            double x = left_;
            for (size_t c = 0; c < columns; ++c) {
                const QRectF cell(x, y_, widths[c], rowHeight);
                if (r == 0) painter_.fillRect(cell, QColor(235, 235, 235));
                painter_.setPen(QPen(QColor(160, 160, 160), mm(0.15)));
                painter_.drawRect(cell);
                painter_.setPen(Qt::black);
                const QString text = c < rows[r].size() ? FromUtf8(rows[r][c]) : QString();
                const Qt::Alignment side = (c == 0 || r == 0) ? Qt::AlignLeft : Qt::AlignRight;
                painter_.drawText(cell.adjusted(pad, 0, -pad, 0), static_cast<int>(side | Qt::AlignVCenter), text);
                x += widths[c];
            }
            y_ += rowHeight;
        }
    }

    // The pictures side by side, each with its labels in and around it where
    // the window shows them, and its caption wrapped to its width below it.
    void pictures(const std::vector<PrintedPicture>& pictures, double points) {
        // Each picture pixel is a whole number of device pixels, drawn one
        // to one: the enlarged image leaves nothing to smooth.
        const int k = std::max(1, static_cast<int>(std::lround(mm(kPicturePixelMm))));
        const QFont font = fontOf(points, false);
        double x = left_;
        double bottom = y_;
        for (const PrintedPicture& picture : pictures) {
            const render::PixelBuffer scaled = render::ScaledByWhole(picture.pixels, k);
            const QImage image(scaled.data(), scaled.width(), scaled.height(),
                               static_cast<qsizetype>(scaled.bytesPerLine()), QImage::Format_RGBA8888);
            const render::LabelMargins& margins = picture.margins;
            const QPointF at(std::round(x) + margins.left * k, std::round(y_) + margins.top * k);
            // Stored as drawn, not as a JPEG's approximation of it.
            painter_.setRenderHint(QPainter::LosslessImageRendering);
            painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
            painter_.drawImage(at, image);
            painter_.setPen(QPen(QColor(160, 160, 160), mm(0.15)));
            painter_.drawRect(QRectF(at, QSizeF(image.width(), image.height())));
            labels(picture.labels, at, k);
            painter_.setPen(Qt::black);
            painter_.setFont(font);
            const double boxWidth = image.width() + (margins.left + margins.right) * k;
            const QRectF captionBox(x, at.y() + image.height() + margins.bottom * k + mm(1.0), boxWidth, mm(30));
            QRectF used;
            painter_.drawText(captionBox, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, picture.caption, &used);
            bottom = std::max(bottom, used.bottom());
            x += boxWidth + mm(8);
        }
        y_ = bottom + mm(1.0);
    }

private:
    // The labels at their points, `k` device pixels to a picture pixel from
    // the picture's corner `at`, in type of about the window's size beside
    // a picture shown at its own size.
    void labels(const std::vector<render::PictureLabel>& labels, QPointF at, int k) {
        const QFont font = fontOf(kLabelPoints, false);
        painter_.setFont(font);
        const QFontMetricsF metrics(font, painter_.device());
        const auto offset = [](render::TextAlign align, double extent) {
            switch (align) {
                case render::TextAlign::Start: return 0.0;
                case render::TextAlign::Centre: return extent / 2;
                case render::TextAlign::End: return extent;
            }
            return 0.0;
        };
        for (const render::PictureLabel& label : labels) {
            const QString text = FromUtf8(label.text);
            const double left = at.x() + label.x * k - offset(label.horizontal, metrics.horizontalAdvance(text));
            const double top = at.y() + label.y * k - offset(label.vertical, metrics.height());
            painter_.setPen(QColor(label.color.r, label.color.g, label.color.b));
            painter_.drawText(QPointF(left, top + metrics.ascent()), text);
        }
    }

    QFont fontOf(double points, bool bold) const {
        QFont font = QGuiApplication::font();
        font.setPointSizeF(points);
        font.setBold(bold);
        return font;
    }

    std::vector<double> naturalWidths(const std::vector<std::vector<std::string>>& rows, size_t columns,
                                      const QFont& font) const {
        const QFontMetricsF metrics(font, painter_.device());
        std::vector<double> widths(columns, 0.0);
        for (const auto& row : rows) {
            for (size_t c = 0; c < row.size(); ++c) {
                widths[c] = std::max(widths[c], metrics.horizontalAdvance(FromUtf8(row[c])) + mm(2.5));
            }
        }
        return widths;
    }

    QPainter painter_;
    double dotsPerMm_;
    double left_, width_, y_;
};

}  // namespace

control::Printout PrintoutFor(const control::MeasurementsModel& model, QDate date) {
    return control::MeasurementsPrintout(model, date.toString(Qt::ISODate).toStdString());
}

void PaintPrintout(QPagedPaintDevice& device, const control::Printout& page, const control::MeasurementsModel& model) {
    const auto caption = [&page](size_t i) { return i < page.captions.size() ? FromUtf8(page.captions[i]) : QString(); };
    const sim::CollisionValues& values = model.values();
    const std::string& separator = model.decimalSeparator();
    PaintPrintoutPage(device, page,
                      {{render::RasterizeMomentumDiagram(values), render::MomentumDiagramLabels(values, separator),
                        render::kMomentumLabelMargins, caption(0)},
                       {render::RasterizeEnergyBars(values), render::EnergyBarsLabels(values, separator),
                        render::kEnergyLabelMargins, caption(1)}});
}

void PaintPrintoutPage(QPagedPaintDevice& device, const control::Printout& page,
                       const std::vector<PrintedPicture>& pictures) {
    PagePainter paper(device);
    if (!paper.active()) return;
    paper.line(FromUtf8(page.title), 14, true, FromUtf8(page.date));
    paper.gap(1);
    for (const std::string& line : page.setup) paper.line(FromUtf8(line), 10);
    paper.gap(3);
    paper.table(page.values, 9, 7);
    paper.gap(1);
    if (!page.angleBetween.empty()) paper.line(FromUtf8(page.angleBetween), 9);
    // An empty paragraph has no box to go on below.
    if (!page.units.empty()) paper.wrapped(FromUtf8(page.units), 8);
    paper.gap(3);
    paper.pictures(pictures, 8);
    for (const control::PrintedSection& section : page.sections) {
        paper.gap(3);
        paper.line(FromUtf8(section.heading), 10, true);
        paper.table(section.table, 7.5, 5);
        if (!section.note.empty()) {
            paper.gap(1);
            paper.line(FromUtf8(section.note), 8);
        }
    }
}

bool WritePrintoutPdf(const QString& path, const control::MeasurementsModel& model, QDate date) {
    {
        // Fails without a word when the file cannot be opened; the painter
        // is then not active and nothing is painted.
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly)) return false;
    }
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(600);
    writer.setTitle(QStringLiteral("Kolidar 2D"));
    writer.setCreator(QStringLiteral("Kolidar 2D"));
    PaintPrintout(writer, PrintoutFor(model, date), model);
    return true;
}
