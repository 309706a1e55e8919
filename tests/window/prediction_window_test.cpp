// "Przewiduj" in the "Pomiary" window, driven as a pupil drives it: typing
// the four values (and a refused one), dragging an arrow's tip and moving
// it with keys, the fields locked from Start, and after the run the
// prediction in the runs list's own columns, its errors in words, and the
// printout's runs list as pdftotext reads it.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/prediction.h"
#include "control/run_list.h"
#include "render/prediction_picture.h"
#include "sim/simulation.h"
#include "tests/support/controls.h"
#include "control/run_store.h"
#include "ui/kept_runs_file.h"
#include "ui/measurements_printout.h"
#include "ui/measurements_window.h"
#include "ui/prediction_panel.h"

namespace {

using control::Prediction;

class PredictionWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The window's requests go to the model, as the main window sends
        // them to its session.
        QObject::connect(&window, &MeasurementsWindow::predictionEntered, &window,
                         [this](const Prediction& p) { window.showChanges(model.EnterPrediction(p)); });
        QObject::connect(&window, &MeasurementsWindow::predictionCleared, &window,
                         [this] { window.showChanges(model.ClearPrediction()); });
        Update();
        testsupport::ControlNamed<QPushButton>(window, "PokazPrzewiduj1")->click();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void Update() { window.showChanges(model.Update(state, speed, mass, impact)); }

    // Start: the first tick, then on to the contact.
    void RunToContact() {
        state.dt = sim::kRunningDt;
        sim::Step(state);
        Update();
        while (state.hit == 0) {
            sim::Step(state);
            Update();
        }
    }

    QLineEdit* Field(const char* name) { return testsupport::ControlNamed<QLineEdit>(window, name); }
    PredictionPicture* Picture() { return testsupport::ControlNamed<PredictionPicture>(window, "obrazPrzewidywania"); }

    int speed = 6, mass = 5, impact = 100;
    sim::SimState state = [this] {
        sim::SimState s;
        sim::Restart(s, speed, mass, impact);
        return s;
    }();
    control::MeasurementsModel model{","};
    MeasurementsWindow window{model};
};

TEST_F(PredictionWindowTest, TypedValuesMakeThePredictionAndARefusedOneSaysWhy) {
    const char* names[] = {"przewidywanyKat1", "przewidywanyKat2", "przewidywanaPredkosc1", "przewidywanaPredkosc2"};
    const char* typed[] = {"30", "-60,5", "3,1", "5,25"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(model.prediction().has_value()) << "not before all four";
        EXPECT_FALSE(Field(names[i])->accessibleName().isEmpty());
        QTest::keyClicks(Field(names[i]), QString::fromLatin1(typed[i]));
    }
    ASSERT_TRUE(model.prediction().has_value());
    EXPECT_EQ(*model.prediction(), (Prediction{300, -605, 310, 525}));

    // The other separator is refused beside the field; the model keeps the
    // last good value, "4" as it was being typed.
    QLineEdit* u1 = Field("przewidywanaPredkosc1");
    u1->selectAll();
    QTest::keyClicks(u1, QStringLiteral("4.5"));
    QLabel* problem = testsupport::ControlNamed<QLabel>(window, "przewidywanaPredkosc1Blad");
    EXPECT_TRUE(problem->isVisibleTo(&window));
    EXPECT_EQ(problem->text().toStdString(), control::PredictionFieldProblem(control::PredictionField::U1, ","));
    EXPECT_EQ(u1->accessibleDescription(), problem->text());
    EXPECT_EQ(model.prediction()->u1Hundredths, 400);
    u1->selectAll();
    QTest::keyClicks(u1, QStringLiteral("4,5"));
    EXPECT_FALSE(problem->isVisibleTo(&window));
    EXPECT_EQ(model.prediction()->u1Hundredths, 450);

    testsupport::ControlNamed<QPushButton>(window, "UsunPrzewidywanie1")->click();
    EXPECT_FALSE(model.prediction().has_value());
    EXPECT_TRUE(u1->text().isEmpty());
}

TEST_F(PredictionWindowTest, DraggingATipAndTheKeysSetTheArrows) {
    PredictionPicture* picture = Picture();
    const std::array<render::Point, 2> centres = render::ContactCentres(impact);
    // The widget's pixels are the picture's at this scale.
    const double k = picture->scale() / picture->devicePixelRatioF();
    auto widgetPoint = [&](int ball, int dx, int dy) {
        const render::Point c = centres[static_cast<size_t>(ball)];
        const int top = picture->height() - static_cast<int>(render::kPredictionPictureHeight * k);
        return QPoint(static_cast<int>((c.x + dx) * k), top + static_cast<int>((c.y + dy) * k));
    };
    // Ball 2's tip dragged down and right: 40 pixels along, 30 down.
    QTest::mousePress(picture, Qt::LeftButton, {}, widgetPoint(1, 2, 2));
    QTest::mouseMove(picture, widgetPoint(1, 20, 15));
    QTest::mouseRelease(picture, Qt::LeftButton, {}, widgetPoint(1, 40, 30));
    ASSERT_TRUE(model.prediction().has_value());
    const control::PredictedVelocity dropped = control::VelocityFromArrow(40, 30);
    EXPECT_EQ(model.prediction()->theta2Tenths, dropped.thetaTenths);
    EXPECT_EQ(model.prediction()->u2Hundredths, 500);
    EXPECT_EQ(Field("przewidywanaPredkosc2")->text(), QStringLiteral("5,00"));
    EXPECT_EQ(Field("przewidywanyKat2")->text().toStdString(),
              control::PredictedValueText(control::PredictionField::Theta2, *model.prediction(), ","));
    // Ball 1's arrow from its own centre, up and along.
    QTest::mousePress(picture, Qt::LeftButton, {}, widgetPoint(0, 1, -1));
    QTest::mouseRelease(picture, Qt::LeftButton, {}, widgetPoint(0, 30, -30));
    EXPECT_EQ(model.prediction()->theta1Tenths, 450);
    EXPECT_EQ(model.prediction()->u1Hundredths, 424);
    EXPECT_EQ(model.prediction()->u2Hundredths, 500) << "ball 2's arrow stays";

    // Keys: 2 takes ball 2, the arrows turn it by a degree and change its speed by 0,1.
    picture->setFocus();
    QTest::keyClick(picture, Qt::Key_2);
    QTest::keyClick(picture, Qt::Key_Left);
    QTest::keyClick(picture, Qt::Key_Up);
    QTest::keyClick(picture, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(model.prediction()->theta2Tenths, dropped.thetaTenths + 10);
    EXPECT_EQ(model.prediction()->u2Hundredths, 610);
    EXPECT_EQ(model.prediction()->theta1Tenths, 450);
    EXPECT_TRUE(picture->accessibleDescription().contains(QStringLiteral("v2′ 6,10"))) << picture->accessibleDescription().toStdString();

    // The picture shows the arrows it says: our rasteriser's pixels.
    render::PredictionArrows arrows;
    arrows.predicted[0] = control::ArrowFromVelocity(450, 424);
    arrows.predicted[1] = control::ArrowFromVelocity(dropped.thetaTenths + 10, 610);
    arrows.selected = 1;
    const render::PixelBuffer drawn = render::RasterizePredictionPicture(impact, arrows);
    const QImage expected = QImage(drawn.data(), drawn.width(), drawn.height(),
                                   static_cast<qsizetype>(drawn.bytesPerLine()), QImage::Format_RGBA8888);
    EXPECT_TRUE(picture->picture() == expected);
}

TEST_F(PredictionWindowTest, IsLockedFromStartAndShownBesideTheResultAfter) {
    QTest::keyClicks(Field("przewidywanyKat1"), QStringLiteral("30"));
    QTest::keyClicks(Field("przewidywanyKat2"), QStringLiteral("-60"));
    QTest::keyClicks(Field("przewidywanaPredkosc1"), QStringLiteral("3"));
    QTest::keyClicks(Field("przewidywanaPredkosc2"), QStringLiteral("5,2"));
    ASSERT_TRUE(model.prediction().has_value());
    const Prediction entered = *model.prediction();
    auto* runs = testsupport::ControlNamed<QTableWidget>(window, "listaPrzebiegow");
    const int ownColumns = static_cast<int>(control::RunList::Header().size());
    EXPECT_EQ(runs->columnCount(), ownColumns);

    state.dt = sim::kRunningDt;
    sim::Step(state);
    Update();
    EXPECT_TRUE(Field("przewidywanyKat1")->isReadOnly());
    QTest::keyClicks(Field("przewidywanyKat1"), QStringLiteral("5"));
    const QPoint middle = Picture()->rect().center();
    QTest::mousePress(Picture(), Qt::LeftButton, {}, middle);
    QTest::mouseRelease(Picture(), Qt::LeftButton, {}, middle + QPoint(20, 20));
    EXPECT_EQ(model.prediction(), entered) << "no edits while it runs";

    RunToContact();
    ASSERT_EQ(model.runs().runs().size(), 1U);
    const control::FinishedRun& run = model.runs().runs()[0];
    EXPECT_EQ(runs->columnCount(), ownColumns + 8);
    EXPECT_EQ(runs->horizontalHeaderItem(ownColumns)->text(), QStringLiteral("θ1 przew."));
    const std::vector<std::string> cells = control::RunList::Cells(run, ",", true);
    for (int c = 0; c < runs->columnCount(); ++c) {
        EXPECT_EQ(runs->item(0, c)->text().toStdString(), cells[static_cast<size_t>(c)]) << c;
    }
    auto* errors = testsupport::ControlNamed<QLabel>(window, "bledyPrzewidywania");
    EXPECT_EQ(errors->text().toStdString(), control::PredictionErrorsText(run, ","));
    EXPECT_EQ(errors->accessibleName(), errors->text());
    // The measured arrows drawn beside the predicted ones, the keys' handle
    // gone with the lock: our rasteriser's pixels.
    render::PredictionArrows shown;
    shown.predicted[0] = control::ArrowFromVelocity(entered.theta1Tenths, entered.u1Hundredths);
    shown.predicted[1] = control::ArrowFromVelocity(entered.theta2Tenths, entered.u2Hundredths);
    ASSERT_TRUE(run.theta1 && run.theta2);
    shown.measured[0] = control::MeasuredArrow(run.u1, *run.theta1);
    shown.measured[1] = control::MeasuredArrow(run.u2, *run.theta2);
    const render::PixelBuffer drawn = render::RasterizePredictionPicture(impact, shown);
    EXPECT_TRUE(Picture()->picture() == QImage(drawn.data(), drawn.width(), drawn.height(),
                                               static_cast<qsizetype>(drawn.bytesPerLine()), QImage::Format_RGBA8888));
    shown.measured[0].reset();
    const render::PixelBuffer oneMissing = render::RasterizePredictionPicture(impact, shown);
    EXPECT_FALSE(drawn == oneMissing) << "ball 1's measured arrow shows";

    // The printout's runs list holds the same row.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pomiary.pdf"));
    ASSERT_TRUE(WritePrintoutPdf(pdf, model, QDate(2027, 1, 2)));
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(60000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    QStringList row;
    for (const std::string& cell : cells) row << QRegularExpression::escape(QString::fromStdString(cell));
    EXPECT_TRUE(text.contains(QRegularExpression(row.join(QStringLiteral("\\s+"))))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("błąd v2′"))) << text.toStdString();
    // KOLIDAR_KEEP_SHOTS=FOLDER keeps the window to look at.
    if (const QString keep = qEnvironmentVariable("KOLIDAR_KEEP_SHOTS"); !keep.isEmpty()) {
        window.grab().save(QDir(keep).filePath(QStringLiteral("prediction_after_run.png")));
        QFile::copy(pdf, QDir(keep).filePath(QStringLiteral("prediction.pdf")));
    }

    // Back at rest: the fields free and empty for the next run.
    sim::Restart(state, speed, mass, impact);
    Update();
    EXPECT_FALSE(Field("przewidywanyKat1")->isReadOnly());
    EXPECT_TRUE(Field("przewidywanyKat1")->text().isEmpty());
    EXPECT_TRUE(errors->text().isEmpty());
}

// The file the runs list is kept in: a prediction comes back with its run
// to the step, and a file an earlier version wrote reads as it always did.
TEST(PredictionKeptRuns, ComeBackWithTheirRunsAndOldFilesStillRead) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Kolidar/runs.txt"));
    std::vector<control::FinishedRun> runs{control::FinishedRunAt(6, 5, 100), control::FinishedRunAt(10, 1, 0)};
    runs[0].prediction = Prediction{-455, 1800, 0, 3000};
    ASSERT_FALSE(KeptRunsFile(path).Keep(control::SerializeRuns(runs)).has_value());
    const KeptRunsFile::Read read = KeptRunsFile(path).ReadRuns();
    EXPECT_FALSE(read.unreadable);
    ASSERT_EQ(read.runs.size(), 2U);
    EXPECT_EQ(read.runs[0].prediction, runs[0].prediction);
    EXPECT_FALSE(read.runs[1].prediction.has_value());
    const std::vector<control::FinishedRun> back = control::RunsFrom(read.runs);
    EXPECT_EQ(control::RunList::Cells(back[0], ",", true), control::RunList::Cells(runs[0], ",", true));

    const std::string old = "kolidar-runs 1 2\n6 5 100\n10 1 0\n";
    ASSERT_FALSE(KeptRunsFile(path).Keep(old).has_value());
    const KeptRunsFile::Read oldRead = KeptRunsFile(path).ReadRuns();
    EXPECT_FALSE(oldRead.unreadable);
    EXPECT_EQ(oldRead.runs, (std::vector<control::RunSettings>{{6, 5, 100}, {10, 1, 0}}));
    // Written back without a prediction, it is the same old file.
    EXPECT_EQ(control::SerializeRuns(control::RunsFrom(oldRead.runs)), old);
}

}  // namespace
