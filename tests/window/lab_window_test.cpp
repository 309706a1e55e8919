// "Laboratorium" driven as a user drives it: opened from the main window's
// menu bar, a preset chosen, a ball and a velocity tip dragged, values
// typed (a bad one refused beside the table), a run, a step back past a
// collision, the centre-of-mass frame, a setup saved and opened again; and
// the values on screen against the headless `kolidar --lab` for the same
// setup and time.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cmath>
#include <string>

#include "lab/setup_file.h"
#include "lab/shortest_number.h"
#include "lab/world.h"
#include "lab_control/lab_prediction.h"
#include "lab_control/lab_presets.h"
#include "render/lab_diagrams.h"
#include "render/lab_scene.h"
#include "tests/window/form_fixture.h"
#include "ui/lab_picture_view.h"
#include "ui/pixel_picture.h"
#include "ui/lab_window.h"
#include "ui/window_placement.h"

namespace windowtest {
namespace {

using testsupport::ControlNamed;

class LabWindowTest : public FormTest {
protected:
    LabWindow* lab() { return form->findChild<LabWindow*>(QStringLiteral("Laboratorium")); }
    LabWindow& open() {
        action("Laboratorium1").trigger();
        LabWindow* window = lab();
        EXPECT_NE(window, nullptr);
        return *window;
    }
    template <typename T>
    T& control(const char* name) {
        return *ControlNamed<T>(*lab(), QString::fromLatin1(name));
    }
    void click(const char* name) { QTest::mouseClick(&control<QPushButton>(name), Qt::LeftButton); }
    QTableWidget& table(const char* name) { return control<QTableWidget>(name); }
    QString cell(const char* name, int row, int column) {
        QTableWidgetItem* item = table(name).item(row, column);
        return item == nullptr ? QString() : item->text();
    }
    // A preset chosen with the keyboard on its list, as a user would.
    void choosePreset(int index) {
        QComboBox& presets = control<QComboBox>("labPresets");
        presets.setFocus();
        while (presets.currentIndex() < index) QTest::keyClick(&presets, Qt::Key_Down);
        while (presets.currentIndex() > index) QTest::keyClick(&presets, Qt::Key_Up);
    }
    // The mouse pressed at `from`, moved to `to` with the button down, let go.
    void drag(QPointF from, QPointF to) {
        QWidget& picture = control<QWidget>("labPicture");
        QTest::mousePress(&picture, Qt::LeftButton, Qt::NoModifier, from.toPoint());
        for (int step = 1; step <= 4; ++step) {
            const QPointF at = from + (to - from) * step / 4.0;
            QMouseEvent move(QEvent::MouseMove, at, picture.mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(&picture, &move);
        }
        QTest::mouseRelease(&picture, Qt::LeftButton, Qt::NoModifier, to.toPoint());
    }
    // Types `text` into the setup table's cell as a user would: F2, the
    // text, Enter.
    void type(int row, int column, const QString& text) { typeInto("labSetupTable", row, column, text); }
    void typeInto(const char* name, int row, int column, const QString& text) {
        QTableWidget& setup = table(name);
        setup.setFocus();
        setup.setCurrentCell(row, column);
        QTest::keyClick(&setup, Qt::Key_F2);
        // The cell's editor (the window need not be the active one).
        QLineEdit* editor = nullptr;
        for (QLineEdit* line : setup.findChildren<QLineEdit*>()) {
            if (line->isVisible()) editor = line;
        }
        ASSERT_NE(editor, nullptr) << "no editor opened";
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits the typed text from the event loop.
        QCoreApplication::processEvents();
    }
    // Clicks the button and answers the file dialog it opens with `path`.
    void chooseFile(const char* button, const QString& path) {
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        QList<QDialog*> answered;
        QTimer answer;
        answer.setInterval(10);
        const QDeadlineTimer deadline(10000);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || answered.contains(dialog)) return;
            answered << dialog;
            if (auto* files = qobject_cast<QFileDialog*>(dialog); files != nullptr && !deadline.hasExpired()) {
                ControlNamed<QLineEdit>(*files, QStringLiteral("fileNameEdit"))->setText(path);
                QTimer::singleShot(0, dialog, [dialog] { dialog->accept(); });
            } else {
                QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
            }
        });
        answer.start();
        click(button);
        answer.stop();
    }
    const lab_control::LabScreenControl& labControl() { return lab()->control(); }
    QPointF ballOnPicture(int ball) {
        const lab::BallSetup& b = labControl().setup().balls[static_cast<size_t>(ball)];
        const render::LabPoint p = render::PictureFromLab(b.x, b.y);
        return {p.x, p.y};
    }
};

TEST_F(LabWindowTest, OpensBesideTheMainWindowAsAWindowOfItsOwnAndRaisesAgain) {
    const QSize mainSize = form->frameGeometry().size();
    EXPECT_EQ(lab(), nullptr);
    LabWindow& window = open();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.isWindow());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Laboratorium"));
    EXPECT_EQ(window.accessibleName(), QStringLiteral("Laboratorium"));
    EXPECT_FALSE(window.testAttribute(Qt::WA_QuitOnClose));
    EXPECT_EQ(window.parentWidget(), form.get()) << "owned by the main window, so that \"Koniec\" ends it too";
    EXPECT_TRUE(form->screen()->availableGeometry().contains(window.frameGeometry().topLeft()));
    window.close();
    EXPECT_EQ(&open(), &window) << "the same window, shown again";
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(form->frameGeometry().size(), mainSize) << "the main window unchanged";
    EXPECT_FALSE(control<QWidget>("labPicture").accessibleDescription().isEmpty());
}

// Wherever the lab opens (a school laptop's 1366 x 768, a projector's
// 1920 x 1080 at twice the scale, or offscreen), its frame lies on the
// screen, and every named control is on show or brought into the scroll
// area's view when it takes the focus: as much of it as the view can hold.
TEST_F(LabWindowTest, OpensOnTheScreenWithEveryNamedControlInReach) {
    LabWindow& window = open();
    static_cast<void>(QTest::qWaitForWindowExposed(&window));
    // Placed once more when the window manager has framed it.
    const QRect area = window.screen()->availableGeometry();
    static_cast<void>(QTest::qWaitFor([&] { return area.contains(window.frameGeometry()); }, 5000));
    EXPECT_TRUE(area.contains(window.frameGeometry()))
        << "frame " << window.frameGeometry().x() << ", " << window.frameGeometry().y() << ", "
        << window.frameGeometry().width() << " x " << window.frameGeometry().height() << " on " << area.width()
        << " x " << area.height();
    auto& scroller = control<QScrollArea>("labScroller");
    QWidget* viewport = scroller.viewport();
    int checked = 0;
    for (QWidget* part : scroller.widget()->findChildren<QWidget*>()) {
        // The named controls; the refusal is shown only with a message.
        if (!part->objectName().startsWith(QStringLiteral("lab")) || !part->isVisibleTo(&window)) continue;
        ++checked;
        // As ensureWidgetVisible() brings a widget into view, but the whole
        // of it, not the text cursor of an editable one.
        const QPoint centre = part->mapTo(scroller.widget(), part->rect().center());
        scroller.ensureVisible(centre.x(), centre.y(), part->width() / 2 + 1, part->height() / 2 + 1);
        const QRect shown(part->mapTo(viewport, QPoint(0, 0)), part->size());
        const QRect inView = shown & viewport->rect();
        // One wider than the view is shown as wide as the view, less the
        // pixel ensureVisible() keeps clear on either side.
        EXPECT_GE(inView.width(), std::min(shown.width(), viewport->width() - 2)) << part->objectName().toStdString();
        EXPECT_GE(inView.height(), std::min(shown.height(), viewport->height() - 2))
            << part->objectName().toStdString();
    }
    EXPECT_GE(checked, 20) << "the controls are inside the scroll area";
}

// At its natural size the lab fits a 1366 x 768 screen, title bar and all,
// with the picture whole at one picture pixel a pixel, every column of the
// values table and of the log in view, and nothing to scroll.
TEST_F(LabWindowTest, NaturalSizeFitsASchoolLaptopWithThePictureAndTablesWhole) {
    // A lab of its own, which no placement beside the main window resizes.
    LabWindow window(separator);
    window.show();
    // Resized only once the window manager has shown it at the size it chose.
    static_cast<void>(QTest::qWaitForWindowExposed(&window));
    const QSize natural = window.sizeHint();
    const QSize framed = natural.grownBy(kolidar::FrameMarginsOf(*form));
    EXPECT_LE(framed.width(), 1366);
    EXPECT_LE(framed.height(), 768) << "natural " << natural.width() << " x " << natural.height();
    EXPECT_LE(window.minimumWidth(), natural.width() / 2 + 1);
    window.resize(natural);
    // A window manager answers the request in its own time.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.size() == natural; }, 5000));
    QCoreApplication::processEvents();
    auto& scroller = *ControlNamed<QScrollArea>(window, QStringLiteral("labScroller"));
    EXPECT_FALSE(scroller.verticalScrollBar()->isVisible()) << window.width() << " x " << window.height();
    EXPECT_FALSE(scroller.horizontalScrollBar()->isVisible()) << natural.width() << " x " << natural.height();
    const auto& view = *ControlNamed<LabPictureView>(window, QStringLiteral("labPicture"));
    const int k = PixelPicture::NaturalScale(window.devicePixelRatioF());
    EXPECT_EQ(view.size() * view.devicePixelRatioF(),
              QSize(render::kLabPictureWidth, render::kLabPictureHeight) * k);
    for (const char* name : {"labValues", "labCollisionLog", "labSetupTable"}) {
        QTableWidget& shown = *ControlNamed<QTableWidget>(window, QString::fromLatin1(name));
        EXPECT_LE(shown.horizontalHeader()->length(), shown.viewport()->width()) << name << ": a column cut off";
    }
}

// However narrow the window, the picture and the time controls are in view
// together, without scrolling: beside each other at the natural size, the
// time controls under the picture in the room beside the main window on a
// 1366 x 768 laptop (784 x 716), the setup table then under them.
TEST_F(LabWindowTest, TimeControlsBesideThePictureWhenWideAndUnderItWhenNarrow) {
    LabWindow window(separator);
    window.show();
    // Resized only once the window manager has shown it at the size it chose.
    static_cast<void>(QTest::qWaitForWindowExposed(&window));
    struct Case {
        const char* name;
        QSize size;
        bool beside;
    };
    const Case kCases[] = {
        {"at the natural size", window.sizeHint(), true},
        {"beside the main window on a laptop", QSize(784, 716), false},
        {"at the natural size again", window.sizeHint(), true},
    };
    auto& scroller = *ControlNamed<QScrollArea>(window, QStringLiteral("labScroller"));
    for (const Case& c : kCases) {
        window.resize(c.size);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.size() == c.size; }, 5000)) << c.name;
        QCoreApplication::processEvents();
        scroller.horizontalScrollBar()->setValue(0);
        scroller.verticalScrollBar()->setValue(0);
        auto inView = [&](const char* name) {
            QWidget& part = *ControlNamed<QWidget>(window, QString::fromLatin1(name));
            return QRect(part.mapTo(scroller.viewport(), QPoint(0, 0)), part.size());
        };
        const QRect picture = inView("labPicture");
        const QRect time = inView("labStart") | inView("labStop") | inView("labStep") | inView("labNext");
        EXPECT_TRUE(scroller.viewport()->rect().contains(time))
            << c.name << ": the time controls at " << time.x() << ", " << time.y() << " in a window of "
            << window.width() << " x " << window.height();
        EXPECT_TRUE(scroller.viewport()->rect().contains(picture.topLeft())) << c.name;
        EXPECT_EQ(time.left() > picture.right(), c.beside) << c.name;
        EXPECT_EQ(time.top() > picture.bottom(), !c.beside) << c.name;
        const QRect setup = inView("labSetupTable");
        EXPECT_EQ(setup.top() > time.bottom(), !c.beside) << c.name << ": the setup under the time controls";
        // The frame's name and its choice, and the commands above the
        // picture, in view without scrolling sideways.
        for (const char* name : {"labFrameName", "labFrame", "labPredict", "labPrint"}) {
            EXPECT_TRUE(scroller.viewport()->rect().contains(inView(name))) << c.name << ": " << name;
        }
    }
}

TEST_F(LabWindowTest, PresetDragTypeRunStepBackCentreOfMassSaveAndOpen) {
    open();
    // "Czołowe": two equal balls head on, in 1D with walls.
    choosePreset(1);
    EXPECT_EQ(labControl().setup(), lab_control::PresetSetup(1));
    EXPECT_TRUE(control<QCheckBox>("labWalls").isChecked());
    EXPECT_TRUE(control<QCheckBox>("labOneDimension").isChecked());
    EXPECT_EQ(cell("labSetupTable", 1, 2), QStringLiteral("3"));

    // Ball 1 dragged through ball 2: it stops touching it, the table follows.
    const QImage before = control<LabPictureView>("labPicture").picture();
    drag(ballOnPicture(0), ballOnPicture(1) + QPointF(100, 0));
    const lab::Setup dragged = labControl().setup();
    EXPECT_NEAR(dragged.balls[1].x - dragged.balls[0].x, 0.3, 1e-6);
    EXPECT_GE(dragged.balls[1].x - dragged.balls[0].x, 0.3);
    EXPECT_EQ(cell("labSetupTable", 0, 2), QString::fromStdString(lab::ShortestText(dragged.balls[0].x)));
    EXPECT_NE(control<LabPictureView>("labPicture").picture(), before);
    // Back to the left by the mouse, then its velocity arrow's tip pulled
    // out to 2 m/s.
    // Grabbed off its centre, it moves as far as the mouse does, a metre.
    const double x0 = labControl().setup().balls[0].x;
    const QPointF grab = ballOnPicture(0) + QPointF(10, 6);
    drag(grab, grab - QPointF(render::kLabPixelsPerMetre, 0));
    EXPECT_NEAR(labControl().setup().balls[0].x, x0 - 1.0, 1.0 / render::kLabPixelsPerMetre);
    const lab::BallSetup ball1 = labControl().setup().balls[0];
    const render::LabPoint tip = render::VelocityTip(ball1.x, ball1.y, ball1.vx, ball1.vy);
    drag({tip.x, tip.y}, {tip.x + 0.5 * render::kLabVelocityScale, tip.y - 20});
    EXPECT_NEAR(labControl().setup().balls[0].vx, 2.0, 1e-9);
    EXPECT_EQ(labControl().setup().balls[0].vy, 0.0) << "1D keeps vy at 0";

    // Typed: a word is refused beside the table and the cell shows the
    // value kept; a mass with a decimal comma is taken.
    type(1, 0, QStringLiteral("dwa"));
    EXPECT_TRUE(control<QLabel>("labRefusal").isVisible());
    EXPECT_TRUE(control<QLabel>("labRefusal").text().contains(QStringLiteral("To nie jest liczba.")))
        << control<QLabel>("labRefusal").text().toStdString();
    EXPECT_EQ(cell("labSetupTable", 1, 0), QStringLiteral("1"));
    type(1, 0, QStringLiteral("2,5"));
    EXPECT_FALSE(control<QLabel>("labRefusal").isVisible());
    EXPECT_EQ(labControl().setup().balls[1].m, 2.5);
    control<QSlider>("labRestitution").setValue(50);
    EXPECT_EQ(labControl().setup().e, 0.5);
    const lab::Setup setup = labControl().setup();

    // Run until the first collision is logged, then stop.
    click("labStart");
    EXPECT_FALSE(table("labSetupTable").item(0, 0)->flags() & Qt::ItemIsEditable) << "locked while it runs";
    QTRY_VERIFY_WITH_TIMEOUT(table("labCollisionLog").rowCount() >= 1, 20000);
    click("labStop");
    const int64_t contact = labControl().collisionLog().front().tick;
    // Step back past it: the frame before the collision, bit for bit the
    // plain run's, and the log without it.
    click("labPrevious");
    EXPECT_EQ(labControl().tick(), contact);
    click("labStepBack");
    EXPECT_EQ(labControl().tick(), contact - 1);
    lab::World plain(setup);
    for (int64_t tick = 1; tick < contact; ++tick) plain.AdvanceTo(lab::LabTickTime(tick));
    EXPECT_EQ(lab::StateHash(labControl().world()), lab::StateHash(plain));
    EXPECT_EQ(table("labCollisionLog").rowCount(), 0);
    click("labStep");
    EXPECT_EQ(table("labCollisionLog").rowCount(), 1);
    EXPECT_EQ(cell("labCollisionLog", 0, 1), QStringLiteral("kula 1 i kula 2"));
    EXPECT_EQ(cell("labCollisionLog", 0, 3), cell("labCollisionLog", 0, 4)) << "the loss (1 - e²) predicts";

    // The centre-of-mass frame: named on screen, the momenta add to zero.
    QComboBox& frame = control<QComboBox>("labFrame");
    frame.setFocus();
    QTest::keyClick(&frame, Qt::Key_Down);
    EXPECT_EQ(control<QLabel>("labFrameName").text(), QStringLiteral("Układ środka masy"));
    EXPECT_EQ(cell("labValues", 2, 5), QStringLiteral("0.00"));
    EXPECT_NE(cell("labValues", 0, 5), QStringLiteral("0.00"));
    QTest::keyClick(&frame, Qt::Key_Up);
    EXPECT_EQ(control<QLabel>("labFrameName").text(), QStringLiteral("Układ laboratorium"));

    // Saved, another preset chosen, and opened again: the same setup.
    click("labFromStart");
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("zderzenie.json"));
    chooseFile("labSaveSetup", path);
    ASSERT_TRUE(QFile::exists(path));
    choosePreset(6);
    EXPECT_NE(labControl().setup(), setup);
    chooseFile("labOpen", path);
    EXPECT_EQ(labControl().setup(), setup);
    EXPECT_EQ(cell("labSetupTable", 1, 0), QStringLiteral("2.5"));
}

// "Przewiduj": ball 1's guess dragged on the picture, ball 2's typed and
// nudged with Ctrl + arrows, locked by Start, and after the first
// collision set beside the engine's velocities with the errors, on screen,
// in the log and for screen readers.
TEST_F(LabWindowTest, PredictionDraggedTypedRunAndItsErrorsRead) {
    open();
    choosePreset(4);  // "Skośne": two balls, 2D
    EXPECT_FALSE(control<QWidget>("labPredictionGroup").isVisible()) << "nothing of it until asked for";
    const int plainColumns = table("labCollisionLog").columnCount();
    click("labPredict");
    EXPECT_TRUE(labControl().predicting());
    EXPECT_TRUE(control<QWidget>("labPredictionGroup").isVisible());
    const lab::Setup setup = labControl().setup();

    // Dragged out of ball 1's centre: 1 m/s right, 0.5 m/s up; the ball
    // itself stays where it was.
    const QPointF centre = ballOnPicture(0);
    drag(centre, centre + QPointF(render::kLabVelocityScale, -0.5 * render::kLabVelocityScale));
    EXPECT_EQ(labControl().setup(), setup);
    ASSERT_TRUE(labControl().prediction().balls[0].has_value());
    EXPECT_DOUBLE_EQ(labControl().prediction().balls[0]->vx, 1.0);
    EXPECT_DOUBLE_EQ(labControl().prediction().balls[0]->vy, 0.5);
    EXPECT_EQ(cell("labPredictionTable", 0, 0), QStringLiteral("1"));
    // Its tip dragged on again.
    const render::LabPoint tip = render::VelocityTip(setup.balls[0].x, setup.balls[0].y, 1.0, 0.5);
    drag({tip.x, tip.y}, {tip.x, tip.y + 0.5 * render::kLabVelocityScale});
    EXPECT_DOUBLE_EQ(labControl().prediction().balls[0]->vy, 0.0);
    // Ball 2's typed, a refused one named as the guess's, then nudged.
    typeInto("labPredictionTable", 0, 1, QStringLiteral("x"));
    EXPECT_TRUE(control<QLabel>("labRefusal").text().contains(QStringLiteral("vx′")))
        << control<QLabel>("labRefusal").text().toStdString();
    typeInto("labPredictionTable", 0, 1, QStringLiteral("0,5"));
    EXPECT_FALSE(control<QLabel>("labRefusal").isVisible());
    QWidget& picture = control<QWidget>("labPicture");
    picture.setFocus();
    QTest::keyClick(&picture, Qt::Key_2);
    QTest::keyClick(&picture, Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(&picture, Qt::Key_Down, Qt::ControlModifier);
    ASSERT_TRUE(labControl().prediction().balls[1].has_value());
    EXPECT_DOUBLE_EQ(labControl().prediction().balls[1]->vx, 0.5);
    EXPECT_DOUBLE_EQ(labControl().prediction().balls[1]->vy, -0.2);
    EXPECT_EQ(cell("labPredictionTable", 1, 1), QStringLiteral("-0.2"));
    EXPECT_EQ(labControl().setup(), setup) << "guessing changes nothing of the setup";
    const lab_control::LabPrediction guess = labControl().prediction();

    // Locked at Start.
    click("labStart");
    EXPECT_FALSE(control<QPushButton>("labPredict").isEnabled());
    EXPECT_FALSE(table("labPredictionTable").item(0, 0)->flags() & Qt::ItemIsEditable);
    QTRY_VERIFY_WITH_TIMEOUT(table("labCollisionLog").rowCount() >= 1, 20000);
    click("labStop");
    drag(centre, centre + QPointF(30, 30));
    EXPECT_EQ(labControl().prediction(), guess);

    // The engine's velocities after the frame of the first contact.
    lab::World plain(setup);
    std::vector<lab::Collision> contacts;
    int64_t tick = 0;
    while (contacts.empty()) plain.AdvanceTo(lab::LabTickTime(++tick), &contacts);
    // Back on the timeline to the frame of the first collision (however far
    // the run got before Stop).
    control<QSlider>("labTimeline").setValue(static_cast<int>(tick) - 1);
    EXPECT_FALSE(control<QLabel>("labPredictionErrors").isVisible()) << "not before the collision";
    click("labStep");
    ASSERT_EQ(labControl().tick(), tick);
    QStringList spoken;
    for (int ball = 0; ball < 2; ++ball) {
        const lab::Velocity real{plain.BallNow(ball).vx, plain.BallNow(ball).vy};
        const lab_control::PredictionError error = lab_control::ErrorOf(*guess.balls[static_cast<size_t>(ball)], real);
        ASSERT_TRUE(error.degrees.has_value());
        const QString degrees = QString::number(static_cast<int>(*error.degrees + 0.5));
        EXPECT_EQ(cell("labPredictionTable", 2, ball), QString::fromStdString(lab_control::Figure(real.vx, ".")));
        EXPECT_EQ(cell("labPredictionTable", 3, ball), QString::fromStdString(lab_control::Figure(real.vy, ".")));
        EXPECT_EQ(cell("labPredictionTable", 4, ball), degrees + QStringLiteral("°"));
        const QString speed = QString::fromStdString(lab_control::Figure(error.speed, "."));
        EXPECT_TRUE(cell("labPredictionTable", 5, ball).endsWith(speed.startsWith('-') ? speed.mid(1) : speed));
        spoken << QStringLiteral("Kula %1: błąd kierunku %2°").arg(ball + 1).arg(degrees);
    }
    const QLabel& errors = control<QLabel>("labPredictionErrors");
    EXPECT_TRUE(errors.isVisible());
    for (const QString& words : spoken) {
        EXPECT_TRUE(errors.text().contains(words)) << errors.text().toStdString();
        EXPECT_TRUE(errors.accessibleName().contains(words));
        EXPECT_TRUE(control<QWidget>("kolidarAnnouncer").accessibleName().contains(words))
            << "announced with the collision";
    }
    EXPECT_TRUE(control<QLabel>("labPredictionState").text().startsWith(QStringLiteral("Pierwsze zderzenie")));
    // The log has columns of its own for the guess.
    EXPECT_EQ(table("labCollisionLog").columnCount(), plainColumns + 2);
    EXPECT_TRUE(cell("labCollisionLog", 0, plainColumns).startsWith(QStringLiteral("1: 1.00; 0.00")))
        << cell("labCollisionLog", 0, plainColumns).toStdString();

    // "Od początku": the guess kept and editable again; cleared, the log is
    // as it was.
    click("labFromStart");
    EXPECT_EQ(labControl().prediction(), guess);
    EXPECT_TRUE(table("labPredictionTable").item(0, 0)->flags() & Qt::ItemIsEditable);
    click("labClearPrediction");
    EXPECT_TRUE(labControl().prediction().Empty());
    EXPECT_EQ(table("labCollisionLog").columnCount(), plainColumns);
    click("labPredict");
    EXPECT_FALSE(control<QWidget>("labPredictionGroup").isVisible());
}

// The keyboard alone: a ball chosen by its number or with Tab, moved with
// the arrows, its velocity changed with Shift + arrows.
TEST_F(LabWindowTest, KeyboardSelectsMovesAndSpeedsUpABall) {
    open();
    choosePreset(4);  // "Skośne": two balls, 2D
    QWidget& picture = control<QWidget>("labPicture");
    picture.setFocus();
    QTest::keyClick(&picture, Qt::Key_2);
    EXPECT_EQ(labControl().selectedBall(), 1);
    const lab::BallSetup before = labControl().setup().balls[1];
    QTest::keyClick(&picture, Qt::Key_Up);
    QTest::keyClick(&picture, Qt::Key_Right);
    QTest::keyClick(&picture, Qt::Key_Right);
    QTest::keyClick(&picture, Qt::Key_Left, Qt::ShiftModifier);
    const lab::BallSetup after = labControl().setup().balls[1];
    EXPECT_NEAR(after.y - before.y, lab_control::kNudgeDistance, 1e-12);
    EXPECT_NEAR(after.x - before.x, 2 * lab_control::kNudgeDistance, 1e-12);
    EXPECT_NEAR(after.vx - before.vx, -lab_control::kNudgeVelocity, 1e-12);
    EXPECT_EQ(cell("labSetupTable", 1, 4), QString::fromStdString(lab::ShortestText(after.vx)));
    // Shift + Tab and Tab walk through the balls.
    QTest::keyClick(&picture, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(labControl().selectedBall(), 0);
    QTest::keyClick(&picture, Qt::Key_Tab);
    EXPECT_EQ(labControl().selectedBall(), 1);
}

// The values the window shows after stepping to a time, against what the
// headless command prints for the same setup file and time.
TEST_F(LabWindowTest, ValuesOnScreenAreTheHeadlessCommandsForTheSameSetup) {
    open();
    choosePreset(7);  // five balls breaking up
    for (int i = 0; i < 150; ++i) click("labStep");
    const int64_t tick = labControl().tick();
    ASSERT_EQ(tick, 150);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("rozbicie.json"));
    ASSERT_TRUE(lab()->saveSetupFile(path));
    QProcess headless;
    headless.start(QStringLiteral(KOLIDAR_PROGRAM),
                   {QStringLiteral("--lab"), path, QStringLiteral("--seconds"),
                    QString::fromStdString(lab::ShortestText(lab::LabTickTime(tick)))});
    ASSERT_TRUE(headless.waitForFinished(30000));
    ASSERT_EQ(headless.exitCode(), 0) << headless.readAllStandardError().toStdString();
    const QByteArray line = headless.readAllStandardOutput();
    // {"t": …, "collisions": N, "balls": [{"x": …, "y": …, "vx": …, "vy": …}, …]}
    const lab::World& shown = labControl().world();
    EXPECT_TRUE(line.contains(QByteArray("\"collisions\": ") + QByteArray::number(shown.collisions())))
        << line.toStdString();
    EXPECT_EQ(static_cast<int64_t>(table("labCollisionLog").rowCount()), shown.collisions());
    for (int i = 0; i < shown.ballCount(); ++i) {
        const lab::Ball ball = shown.BallNow(i);
        const QByteArray expected = QByteArray::fromStdString(
            "{\"x\": " + lab::ShortestText(ball.x) + ", \"y\": " + lab::ShortestText(ball.y) +
            ", \"vx\": " + lab::ShortestText(ball.vx) + ", \"vy\": " + lab::ShortestText(ball.vy) + "}");
        EXPECT_TRUE(line.contains(expected)) << "ball " << i + 1 << ": " << line.toStdString();
        // The table's figures are those numbers to two decimals.
        char figure[32];
        std::snprintf(figure, sizeof figure, "%.2f", ball.vx);
        QString vx = QString::fromLatin1(figure);
        if (vx == QStringLiteral("-0.00")) vx = QStringLiteral("0.00");
        EXPECT_EQ(cell("labValues", i, 3), vx) << "ball " << i + 1;
    }
}


TEST_F(LabWindowTest, MomentumDiagramAndEnergyBarBesideTheTableFollowTheRun) {
    LabWindow& window = open();
    choosePreset(5);  // "Niesprężyste": e = 0, so the first contact makes heat
    const QString noHeat = control<QLabel>("labEnergyFigures").text();
    EXPECT_TRUE(noHeat.endsWith(QStringLiteral("= 0.00 J"))) << noHeat.toStdString();
    click("labNext");
    ASSERT_FALSE(labControl().collisionLog().empty());
    const QString heated = control<QLabel>("labEnergyFigures").text();
    EXPECT_FALSE(heated.endsWith(QStringLiteral("= 0.00 J"))) << heated.toStdString();
    // The total beside the diagram is the table's.
    const int totals = static_cast<int>(labControl().setup().balls.size());
    EXPECT_EQ(control<QLabel>("labMomentumFigures").text(),
              QStringLiteral("suma: px = %1, py = %2 kg·m/s").arg(cell("labValues", totals, 5), cell("labValues", totals, 6)));
    // The pictures are the rasteriser's for the frame on show.
    const render::PixelBuffer diagram = render::RasterizeLabMomentumDiagram(labControl());
    const QImage shown = control<PixelPicture>("labMomentumDiagram").picture();
    ASSERT_EQ(shown.size(), QSize(diagram.width(), diagram.height()));
    EXPECT_EQ(QImage(diagram.data(), diagram.width(), diagram.height(), static_cast<qsizetype>(diagram.bytesPerLine()),
                     QImage::Format_RGBA8888),
              shown);
    const render::PixelBuffer bar = render::RasterizeLabEnergyBar(labControl());
    EXPECT_EQ(QImage(bar.data(), bar.width(), bar.height(), static_cast<qsizetype>(bar.bytesPerLine()),
                     QImage::Format_RGBA8888),
              control<PixelPicture>("labEnergyBar").picture());
    // The picture on show, brought up to date in its changed region only,
    // is the one drawn whole, at its scale too.
    click("labStep");
    click("labStep");
    const render::PixelBuffer& drawn = window.picture();
    const auto& view = control<LabPictureView>("labPicture");
    EXPECT_EQ(view.picture(), QImage(drawn.data(), drawn.width(), drawn.height(),
                                     static_cast<qsizetype>(drawn.bytesPerLine()), QImage::Format_RGBA8888));
    EXPECT_EQ(view.shown(), view.picture().scaled(view.picture().size() * view.scale()));
    if (const QByteArray shot = qgetenv("KOLIDAR_LAB_SHOT"); !shot.isEmpty()) window.grab().save(QString::fromUtf8(shot));
}

// A picture on show brought up to date a few boxes at a time equals the
// last picture shown whole, at every scale: the scaled copy follows the
// changed boxes, row by row and block by block.
TEST(PixelPictureBoxes, ChangedBoxesLeaveTheSamePixelsAsTheWholePicture) {
    struct Case {
        int scale;
        std::vector<QRect> boxes;
    };
    const Case cases[] = {
        {1, {QRect(0, 0, 1, 1), QRect(3, 2, 9, 5)}},
        {2, {QRect(5, 4, 1, 7), QRect(0, 9, 23, 2)}},
        {3, {QRect(20, 0, 3, 11), QRect(7, 3, 4, 4), QRect(-2, -2, 5, 5)}},
    };
    for (const Case& c : cases) {
        constexpr int kWidth = 23;
        constexpr int kHeight = 11;
        PixelPicture view(kWidth, kHeight);
        view.setScale(c.scale);
        render::PixelBuffer picture(kWidth, kHeight, render::Color{255, 255, 255});
        view.showPicture(picture);
        ASSERT_EQ(view.scale(), c.scale);
        (void)view.shown();  // the scaled copy made, as a paint makes it
        for (size_t i = 0; i < c.boxes.size(); ++i) {
            const QRect box = c.boxes[i] & QRect(0, 0, kWidth, kHeight);
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x) {
                    picture.Set(x, y, render::Color{static_cast<uint8_t>(10 * x), static_cast<uint8_t>(20 * y),
                                                    static_cast<uint8_t>(40 * i)});
                }
            }
            view.showPicture(picture, c.boxes[i]);
        }
        const QImage whole(picture.data(), kWidth, kHeight, static_cast<qsizetype>(picture.bytesPerLine()),
                           QImage::Format_RGBA8888);
        EXPECT_EQ(view.picture(), whole) << "scale " << c.scale;
        EXPECT_EQ(view.shown(), whole.scaled(whole.size() * c.scale)) << "scale " << c.scale;
    }
}

}  // namespace
}  // namespace windowtest
