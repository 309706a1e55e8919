// The "Pomiary" window on its own: it shows what its model holds, copies the
// runs list as the model writes it, and sits beside the main window.
#include "ui/measurements_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QList>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "render/measurement_pictures.h"
#include "sim/simulation.h"
#include "tests/support/controls.h"
#include "ui/pixel_picture.h"
#include "ui/window_placement.h"

namespace {

using testsupport::ControlNamed;

QImage AsImage(const render::PixelBuffer& picture) {
    return QImage(picture.data(), picture.width(), picture.height(), static_cast<qsizetype>(picture.bytesPerLine()),
                  QImage::Format_RGBA8888)
        .copy();
}

std::vector<std::vector<std::string>> TableTexts(const QTableWidget& table) {
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < table.rowCount(); ++r) {
        rows.emplace_back();
        for (int c = 0; c < table.columnCount(); ++c) {
            const QTableWidgetItem* item = table.item(r, c);
            rows.back().push_back(item != nullptr ? item->text().toStdString() : "");
        }
    }
    return rows;
}

class MeasurementsWindowTest : public ::testing::Test {
protected:
    // A whole run at these settings through the model, as the main window
    // feeds it: the first frame, then every tick.
    void Run(int speed, int mass, int impact) {
        sim::SimState s;
        sim::Restart(s, speed, mass, impact);
        sim::Step(s);
        window.showChanges(model.Update(s, speed, mass, impact));
        s.dt = sim::kRunningDt;
        // A head-on hit of equal masses never stops: ball 1 rests inside the field.
        while (!control::RunHasEnded(s)) {
            sim::Step(s);
            window.showChanges(model.Update(s, speed, mass, impact));
        }
    }
    QPushButton& button(const char* name) { return *ControlNamed<QPushButton>(window, name); }

    control::MeasurementsModel model{","};
    MeasurementsWindow window{model};
};

TEST_F(MeasurementsWindowTest, ShowsTheModelsTableAndPictures) {
    Run(6, 5, 100);
    Run(8, 5, 150);
    std::vector<std::vector<std::string>> cells = model.TableCells();
    cells.erase(cells.begin());
    EXPECT_EQ(TableTexts(*ControlNamed<QTableWidget>(window, "tabelaWartosci")), cells);
    EXPECT_EQ(ControlNamed<QLabel>(window, "katMiedzyTorami")->text(), QStringLiteral("|θ1| + |θ2| = 90,0°"));

    EXPECT_EQ(ControlNamed<PixelPicture>(window, "wykresPedu")->picture(),
              AsImage(render::RasterizeMomentumDiagram(model.values())));
    EXPECT_EQ(ControlNamed<PixelPicture>(window, "wykresEnergii")->picture(),
              AsImage(render::RasterizeEnergyBars(model.values())));
    std::vector<render::PlottedRun> dots;
    for (const auto& run : model.runs().runs()) {
        dots.push_back({run.impactPosition, std::abs(*run.theta1), std::abs(*run.theta2)});
    }
    EXPECT_EQ(ControlNamed<PixelPicture>(window, "wykresKata")->picture(),
              AsImage(render::RasterizeScatteringPlot(model.curve(), 150, dots)));

    std::vector<std::vector<std::string>> runs;
    for (const auto& run : model.runs().runs()) runs.push_back(control::RunList::Cells(run, ","));
    EXPECT_EQ(TableTexts(*ControlNamed<QTableWidget>(window, "listaPrzebiegow")), runs);
}

// What the screen shows of a picture: the drawn picture with each pixel a
// solid scale x scale block of device pixels, bottom left in its room, and
// white beside it.
void ExpectShownAtWholeDevicePixels(PixelPicture& view) {
    const int k = view.scale();
    const QImage drawn = view.picture().convertToFormat(QImage::Format_RGB32);
    const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int top = shown.height() - k * drawn.height();
    ASSERT_GE(top, 0);
    ASSERT_GE(shown.width(), k * drawn.width());
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const bool inPicture = y >= top && x < k * drawn.width();
            const QRgb expected = inPicture ? drawn.pixel(x / k, (y - top) / k) : qRgb(255, 255, 255);
            ASSERT_EQ(shown.pixel(x, y), expected)
                << view.objectName().toStdString() << " at k = " << k << ", device pixel " << x << ", " << y;
        }
    }
}

// At the natural size each picture pixel is as many device pixels as the
// screen's density rounds to; in a larger window the pictures grow by whole
// factors, and stay one to one in device pixels.  Run at ratios 1 and 2.
TEST_F(MeasurementsWindowTest, PicturesAtWholeDevicePixelsGrowWithTheWindow) {
    Run(6, 5, 100);
    window.resize(window.sizeHint());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const int natural = std::max(1, static_cast<int>(std::lround(window.devicePixelRatioF())));
    const char* kPictures[] = {"wykresPedu", "wykresEnergii", "wykresKata"};
    for (const char* name : kPictures) {
        auto& view = *ControlNamed<PixelPicture>(window, name);
        EXPECT_EQ(view.scale(), natural) << name;
        ExpectShownAtWholeDevicePixels(view);
    }
    auto& scroller = *ControlNamed<QScrollArea>(window, "przewijaniePomiarow");
    auto expectNoScrolling = [&](const char* when) {
        EXPECT_FALSE(scroller.verticalScrollBar()->isVisible()) << when;
        EXPECT_FALSE(scroller.horizontalScrollBar()->isVisible()) << when;
    };
    expectNoScrolling("at the natural size");
    // As large as the pictures at the next scale need, and a little larger.
    for (const int more : {0, 3}) {
        window.resize(window.sizeHint() * 5 / 2 + QSize(more, more));
        QCoreApplication::processEvents();
        for (const char* name : kPictures) {
            auto& view = *ControlNamed<PixelPicture>(window, name);
            EXPECT_GT(view.scale(), natural) << name;
            ExpectShownAtWholeDevicePixels(view);
        }
        expectNoScrolling("enlarged");
    }
    // Smaller than its contents: it scrolls, the pictures as at first.
    window.resize(window.minimumSize());
    QCoreApplication::processEvents();
    EXPECT_TRUE(scroller.verticalScrollBar()->isVisible());
    EXPECT_EQ(ControlNamed<PixelPicture>(window, "wykresPedu")->scale(), natural);
}

TEST_F(MeasurementsWindowTest, KopiujPutsTheRunsOnTheClipboardAsTabSeparatedText) {
    EXPECT_FALSE(button("Kopiuj1").isEnabled()) << "nothing to copy yet";
    Run(10, 1, 0);
    Run(6, 5, 0);
    QTest::mouseClick(&button("Kopiuj1"), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), model.runs().TabSeparatedText(","));
}

// "Zapisz…" with the file dialog filled in as a user would: the runs go to
// the chosen file as the CSV text the model writes, an earlier file there is
// replaced once the user agrees, and a file that cannot be written is
// reported, never passed over in silence.
TEST_F(MeasurementsWindowTest, ZapiszWritesTheRunsAsCsvToTheChosenFile) {
    // Qt's own file dialog, which the test can fill in, whatever the desktop.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    Run(6, 5, 100);
    Run(10, 1, 0);
    const QByteArray csv = QByteArray::fromStdString(model.runs().CsvText(","));
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString earlier = folder.filePath(QStringLiteral("earlier.csv"));
    {
        QFile file(earlier);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("an earlier file\n");
    }
    struct Case {
        const char* name;
        QString path;
        bool written;
    };
    const Case kCases[] = {
        {"a new file", folder.filePath(QStringLiteral("runs.csv")), true},
        {"over an earlier file", earlier, true},
        {"in a folder that is not there", folder.filePath(QStringLiteral("missing/runs.csv")), false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Answers each modal dialog as it comes: the file dialog with the
        // path, a question with Yes, a warning with OK (its text kept).  Each
        // answer is queued, since it may open the next dialog, whose loop
        // would not let this timer fire again until it closed.
        QStringList messages;
        int fileDialogs = 0;
        bool timedOut = false;
        const QDeadlineTimer deadline(10000);
        // Each dialog once: the file dialog is the active one again for a
        // moment after the question it asked has closed.
        QList<QDialog*> answered;
        QTimer answer;
        answer.setInterval(10);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            auto later = [dialog](auto action) { QTimer::singleShot(0, dialog, action); };
            if (deadline.hasExpired()) {
                timedOut = true;
                later([dialog] { dialog->reject(); });
                return;
            }
            if (answered.contains(dialog)) return;
            answered << dialog;
            if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
                ++fileDialogs;
                ControlNamed<QLineEdit>(*files, QStringLiteral("fileNameEdit"))->setText(c.path);
                // QFileDialog::accept, which checks the name as the Save button does.
                later([dialog] { dialog->accept(); });
            } else if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
                messages << box->text();
                QAbstractButton* yes = box->button(QMessageBox::Yes);
                later([box, yes] { yes != nullptr ? yes->click() : box->accept(); });
            }
        });
        answer.start();
        QTest::mouseClick(&button("Zapisz1"), Qt::LeftButton);
        answer.stop();
        ASSERT_FALSE(timedOut) << "a dialog stayed open: " << messages.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(fileDialogs, 1);

        QFile saved(c.path);
        const QStringList failures = messages.filter(QStringLiteral("Nie udało się zapisać pliku ") + c.path);
        if (c.written) {
            ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << "nothing at " << c.path.toStdString();
            EXPECT_EQ(saved.readAll(), csv);
            EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('|')).toStdString();
        } else {
            EXPECT_FALSE(saved.exists());
            EXPECT_EQ(failures.size(), 1) << messages.join(QLatin1Char('|')).toStdString();
        }
    }
}

TEST_F(MeasurementsWindowTest, WyczyscAsksTheOwnerAndTheEmptyListDisablesTheButtons) {
    Run(6, 5, 100);
    QSignalSpy cleared(&window, &MeasurementsWindow::clearRunsClicked);
    QTest::mouseClick(&button("Wyczysc2"), Qt::LeftButton);
    EXPECT_EQ(cleared.count(), 1);
    window.showChanges(const_cast<control::MeasurementsModel&>(model).ClearRuns());
    EXPECT_EQ(ControlNamed<QTableWidget>(window, "listaPrzebiegow")->rowCount(), 0);
    for (const char* name : {"Kopiuj1", "Zapisz1", "Wyczysc2"}) EXPECT_FALSE(button(name).isEnabled()) << name;
}

TEST_F(MeasurementsWindowTest, TimeControlsMirrorTheRunAndReportTheUsersMoves) {
    window.showTimeControls({120, 150, true, false, false});
    auto& timeline = *ControlNamed<QSlider>(window, "OsCzasu1");
    EXPECT_EQ(timeline.maximum(), 150);
    EXPECT_EQ(timeline.value(), 120);
    EXPECT_EQ(ControlNamed<QLabel>(window, "opisCzasu")->text(), QStringLiteral("krok 120 z 150"));
    EXPECT_TRUE(button("KrokWstecz1").isEnabled());
    EXPECT_FALSE(button("Krok1").isEnabled());
    EXPECT_FALSE(button("DoZderzenia1").isEnabled());

    QSignalSpy moved(&window, &MeasurementsWindow::timelineMoved);
    QSignalSpy back(&window, &MeasurementsWindow::stepBackClicked);
    QSignalSpy tempo(&window, &MeasurementsWindow::tempoChosen);
    timeline.triggerAction(QAbstractSlider::SliderSingleStepSub);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).toInt(), 119);
    QTest::mouseClick(&button("KrokWstecz1"), Qt::LeftButton);
    EXPECT_EQ(back.count(), 1);
    emit ControlNamed<QComboBox>(window, "Tempo1")->activated(2);
    ASSERT_EQ(tempo.count(), 1);
    EXPECT_EQ(tempo.at(0).at(0).toInt(), 2);
}

// Where the window goes beside the main window's frame (the rule itself is
// tabled in companion_placement_test.cpp): these are the main window's and
// this window's frames, and what the main window keeps in sight is its
// picture and sliders.
struct PlaceCase {
    const char* name;
    QRect mainFrame;
    QSize ownFrame;
    QRect available;
    QPoint place;
    std::optional<QPoint> mainMovedTo = std::nullopt;
};

class PlaceBesideTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceBesideTest, StaysBesideTheMainWindowAndOnTheScreen) {
    const PlaceCase& c = GetParam();
    const kolidar::CompanionPlace placed = kolidar::PlaceCompanion({
        .main = c.mainFrame,
        .keepVisible = c.mainFrame.adjusted(4, 40, -4, -60),
        .wanted = c.ownFrame,
        .smallest = c.ownFrame / 2,
        .area = c.available,
        .open = {},
    });
    EXPECT_EQ(placed.companion.topLeft(), c.place);
    EXPECT_EQ(placed.main, c.mainMovedTo.value_or(c.mainFrame.topLeft()));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceBesideTest,
    testing::Values(PlaceCase{"right_of_it", {100, 50, 580, 420}, {700, 650}, {0, 0, 1920, 1080}, {680, 50}},
                    PlaceCase{"left_when_right_is_full", {1000, 50, 580, 420}, {700, 650}, {0, 0, 1920, 1080}, {300, 50}},
                    // The main window's right edge at 679: the screen just wide enough, and a pixel short.
                    PlaceCase{"right_when_it_fits_exactly", {100, 50, 580, 420}, {700, 650}, {0, 0, 1380, 1080}, {680, 50}},
                    PlaceCase{"left_when_a_pixel_short", {800, 50, 580, 420}, {700, 650}, {0, 0, 2079, 1080}, {100, 50}},
                    // Neither side has room where the main window stands, but the
                    // screen holds both: the main window moves to its left edge.
                    PlaceCase{"on_screen_when_neither_fits",
                              {350, 300, 580, 420}, {700, 650}, {0, 0, 1280, 1024}, {580, 300}, QPoint(0, 300)},
                    PlaceCase{"pulled_up_to_fit", {0, 700, 580, 420}, {700, 650}, {0, 0, 1920, 1080}, {580, 430}},
                    // Room for neither, even at half the size: at half the size
                    // where it covers the least of the main window's picture and
                    // sliders, over its lower part.
                    PlaceCase{"larger_than_the_screen", {0, 0, 580, 420}, {700, 650}, {0, 0, 640, 480}, {0, 155}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
