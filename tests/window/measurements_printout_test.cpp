// "Drukuj / PDF" on the desktop: the PDF as a reader of it finds it, through
// poppler's tools: one A4 page holding the setup, the date, the values
// table's numbers and the runs list's rows; and the pictures in it our
// rasteriser's pixels at a whole factor, not smoothed.
#include "ui/measurements_printout.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/printout.h"
#include "control/measurement_words.h"
#include "render/measurement_labels.h"
#include "render/measurement_pictures.h"
#include "render/whole_scale.h"
#include "sim/simulation.h"
#include "tests/support/controls.h"
#include "ui/measurements_window.h"

namespace {

// A poppler tool's output; fails the test when the tool cannot run.
QString Poppler(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Whether one line of the text holds these cells in this order, with only
// space between them: a table's row as printed.
bool HoldsRow(const QString& text, const std::vector<std::string>& cells) {
    QStringList parts;
    for (const std::string& cell : cells) {
        if (!cell.empty()) parts << QRegularExpression::escape(QString::fromStdString(cell));
    }
    const QRegularExpression row(QStringLiteral("(^|\\s)") + parts.join(QStringLiteral("[ \\t]+")) +
                                     QStringLiteral("(\\s|$)"),
                                 QRegularExpression::MultilineOption);
    return row.match(text).hasMatch();
}

class MeasurementsPrintoutTest : public ::testing::Test {
protected:
    static QString name() {
        return QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    // A whole run at these settings through the model, as the main window feeds it.
    void Run(int speed, int mass, int impact) {
        sim::SimState s;
        sim::Restart(s, speed, mass, impact);
        model.Update(s, speed, mass, impact);
        s.dt = sim::kRunningDt;
        for (int tick = 0; tick < 2000 && s.hit == 0; ++tick) {
            sim::Step(s);
            model.Update(s, speed, mass, impact);
        }
    }

    QString WritePdf() {
        const QString path = dir.filePath(QStringLiteral("pomiary.pdf"));
        EXPECT_TRUE(WritePrintoutPdf(path, model, kDate));
        // KOLIDAR_KEEP_PDF=FOLDER keeps a copy to look at.
        if (const QString keep = qEnvironmentVariable("KOLIDAR_KEEP_PDF"); !keep.isEmpty()) {
            QFile::remove(QDir(keep).filePath(QStringLiteral("%1.pdf").arg(name())));
            QFile::copy(path, QDir(keep).filePath(QStringLiteral("%1.pdf").arg(name())));
        }
        return path;
    }

    const QDate kDate{2027, 1, 2};
    control::MeasurementsModel model{","};
    QTemporaryDir dir;
};

TEST_F(MeasurementsPrintoutTest, OneA4PageHoldsTheSetupDateTableAndRuns) {
    Run(6, 5, 100);
    Run(10, 1, 0);
    Run(8, 7, 150);
    const QString pdf = WritePdf();

    const QString info = Poppler(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    // A4, 210 x 297 mm, in points.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts"))))
        << info.toStdString();

    const QString text = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Data: 2027-01-02"))) << text.toStdString();
    // The last run's setup, as the main window names its sliders.
    for (const char* setup : {"Prędkości początkowa: v1 = 8", "m = m1/m2 = 3 (m2 = 1)",
                              "Parametr zderzenia: b = 1,5 (w promieniach kuli)"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(setup))) << setup << "\n" << text.toStdString();
    }
    const std::vector<std::vector<std::string>> cells = model.TableCells();
    for (size_t r = 1; r < cells.size(); ++r) {
        EXPECT_TRUE(HoldsRow(text, cells[r])) << "values row " << r << "\n" << text.toStdString();
    }
    EXPECT_TRUE(text.contains(QString::fromStdString(model.AngleBetweenText())));
    // The pictures' words and numbers print beside them, as the window shows them.
    std::vector<render::PictureLabel> labels = render::MomentumDiagramLabels(model.values(), ",");
    for (render::PictureLabel& label : render::EnergyBarsLabels(model.values(), ",")) labels.push_back(label);
    ASSERT_FALSE(labels.empty());
    for (const render::PictureLabel& label : labels) {
        EXPECT_TRUE(text.contains(QString::fromStdString(label.text))) << label.name << "\n" << text.toStdString();
    }
    // What the table is measured in, in words that wrap: its first words.
    EXPECT_TRUE(text.contains(QString::fromStdString(control::UnitsLegendText(",").substr(0, 20))))
        << text.toStdString();
    ASSERT_EQ(model.runs().runs().size(), 3u);
    EXPECT_TRUE(HoldsRow(text, control::RunList::Header()));
    for (const control::FinishedRun& run : model.runs().runs()) {
        EXPECT_TRUE(HoldsRow(text, control::RunList::Cells(run, ","))) << text.toStdString();
    }
}

// A list longer than the page holds prints its latest rows, says so, and
// stays on one page.
TEST_F(MeasurementsPrintoutTest, ALongRunsListPrintsItsLatestRowsOnOnePage) {
    const int runs = control::kPrintedRunsAtMost + 15;
    for (int i = 0; i < runs; ++i) Run(2 + i % 9, 1 + i % 9, 5 * i);
    const QString pdf = WritePdf();
    EXPECT_TRUE(Poppler(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    const QString text = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Ostatnie %1 z %2 przebiegów").arg(control::kPrintedRunsAtMost).arg(runs)))
        << text.toStdString();
    const std::vector<control::FinishedRun>& all = model.runs().runs();
    for (size_t i = all.size() - control::kPrintedRunsAtMost; i < all.size(); ++i) {
        EXPECT_TRUE(HoldsRow(text, control::RunList::Cells(all[i], ","))) << "run " << i;
    }
    // The earliest, at b = 0, is not among them.
    EXPECT_FALSE(HoldsRow(text, control::RunList::Cells(all.front(), ",")));
}

// The pictures are stored as our rasteriser drew them, enlarged by one
// whole factor, pixel for pixel, and marked not to be smoothed.
TEST_F(MeasurementsPrintoutTest, PicturesAreTheRasterisersPixelsAtAWholeFactor) {
    Run(6, 5, 100);
    const QString pdf = WritePdf();
    const QString list = Poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    // After the two heading lines: page, num, type, width, height, color,
    // comp, bpc, enc, interp, ...
    const QStringList lines = list.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    for (const QString& line : lines) {
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_GT(fields.size(), 9) << line.toStdString();
        if (fields[2] == QStringLiteral("image")) {
            EXPECT_EQ(fields[9], QStringLiteral("no")) << line.toStdString();
        }
    }
    Poppler(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdf, dir.filePath(QStringLiteral("picture"))});
    const QStringList files = QDir(dir.path()).entryList({QStringLiteral("picture-*.png")}, QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 2) << list.toStdString();
    const render::PixelBuffer drawn[] = {render::RasterizeMomentumDiagram(model.values()),
                                         render::RasterizeEnergyBars(model.values())};
    const QImage first(dir.filePath(files[0]));
    const int k = first.width() / drawn[0].width();
    EXPECT_GE(k, 2);
    for (int i = 0; i < 2; ++i) {
        const QImage stored = QImage(dir.filePath(files[i])).convertToFormat(QImage::Format_RGB32);
        const render::PixelBuffer scaled = render::ScaledByWhole(drawn[i], k);
        const QImage expected = QImage(scaled.data(), scaled.width(), scaled.height(),
                                       static_cast<qsizetype>(scaled.bytesPerLine()), QImage::Format_RGBA8888)
                                    .convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(stored == expected) << files[i].toStdString() << ": " << stored.width() << " x " << stored.height()
                                        << ", drawn " << expected.width() << " x " << expected.height();
    }
}

TEST_F(MeasurementsPrintoutTest, AFileThatCannotBeWrittenIsRefused) {
    EXPECT_FALSE(WritePrintoutPdf(dir.filePath(QStringLiteral("no-such-folder/pomiary.pdf")), model, kDate));
}

TEST(MeasurementsPrintButton, IsInTheWindowAndEnabled) {
    control::MeasurementsModel model(",");
    MeasurementsWindow window(model);
    QPushButton* print = testsupport::ControlNamed<QPushButton>(window, "Drukuj1");
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->text(), QStringLiteral("Drukuj / PDF"));
    EXPECT_TRUE(print->isEnabled());
}

}  // namespace
