#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QLayout>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <string_view>
#include <utility>

#include "appearance/status_texts.h"
#include "appearance/window_layout.h"
#include "numbers/number_text.h"
#include "ui/about_dialog.h"
#include "ui/circle_shape.h"
#include "ui/companion_window.h"
#include "ui/description_dialog.h"
#include "ui/frame_picture.h"
#include "ui/lab_window.h"
#include "ui/measurements_companion.h"
#include "ui/screen_readers.h"
#include "ui/static_text.h"
#include "ui/tasks_window.h"
#include "ui/translated_text.h"
#include "ui/window_placement.h"

namespace {

constexpr QSize kClientSize(appearance::kClientWidth, appearance::kClientHeight);

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QRect ToQRect(const appearance::Rect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

// Object names stay as they are: tests and users' scripts find the controls
// by them.
QSlider* CreateSlider(const appearance::SliderSettings& settings, QWidget* parent) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(FromUtf8(settings.name));
    slider->setGeometry(ToQRect(settings.geometry));
    slider->setRange(settings.minimum, settings.maximum);
    slider->setValue(settings.position);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(settings.tickInterval);
    slider->setSingleStep(settings.lineSize);
    slider->setPageStep(settings.pageSize);
    slider->setFocusPolicy(Qt::StrongFocus);
    return slider;
}

// The fixed texts the layout lists, headings in bold.
void CreateStaticTexts(QWidget* client) {
    QFont headingFont = client->font();
    headingFont.setBold(true);
    for (const appearance::StaticTextSettings& settings : appearance::kStaticTexts) {
        auto* text = new StaticText(kolidar::TranslatedText("MainWindow", settings.caption),
                                    {settings.topLeft.x, settings.topLeft.y}, client);
        text->setObjectName(FromUtf8(settings.name));
        if (settings.bold) {
            text->setFont(headingFont);
            text->adjustSize();
        }
    }
}

QAction* CreateCommand(const char* name, const QString& caption, QWidget* menu) {
    auto* action = new QAction(caption, menu);
    action->setObjectName(QString::fromLatin1(name));
    menu->addAction(action);
    return action;
}

// The sizes title bars and task switchers ask of a window.  Large views take
// the installed theme icon of the desktop entry, so the window does not carry
// (and send to the display server) a 256-pixel image of its own.
QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48}) icon.addFile(QStringLiteral(":/icons/kolidar-%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace

std::string MainWindow::SystemDecimalSeparator() {
    const QByteArray decimalPoint = QLocale::system().decimalPoint().toUtf8();
    return numbers::DecimalSeparatorFrom(decimalPoint.constData());
}

MainWindow::MainWindow(std::string decimalSeparator, QWidget* parent)
    : QMainWindow(parent), decimalSeparator_(std::move(decimalSeparator)), session_(decimalSeparator_) {
    Q_INIT_RESOURCE(window);
    // The window and its controls keep the object names they have always had
    // ("Form1", "suwakv1", "Start1", "wykres1", ...): tests and users' scripts
    // find the controls by them, and the page uses them as element ids.
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(FromUtf8(appearance::kWindowTitle));
    setWindowIcon(ProgramIcon());
    // Qt applies title-bar buttons only when the native window is created,
    // so they are chosen here, before the window is first shown.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QFont windowFont(QStringLiteral("MS Sans Serif"));
    windowFont.setPixelSize(11);
    setFont(windowFont);

    createControls();
    createMenu();
    kolidar::NameControlsForScreenReaders(*this);
    // The client area keeps its size, and the window its size around it
    // (menu bar included), whatever the font and style make of the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setTimerType(Qt::PreciseTimer);
    timer_->setInterval(control::kTimerIntervalMs);
    connect(timer_, &QTimer::timeout, this, &MainWindow::TimerTicked);

    using control::RunControl;
    measurements_ = new MeasurementsCompanion(*this, session_);
    connect(measurements_, &MeasurementsCompanion::stepClicked, this, [this] { Handle(&RunControl::StepForward); });
    connect(measurements_, &MeasurementsCompanion::stepBackClicked, this, [this] { Handle(&RunControl::StepBack); });
    connect(measurements_, &MeasurementsCompanion::toContactClicked, this,
            [this] { Handle(&RunControl::GoToContact); });
    connect(measurements_, &MeasurementsCompanion::timelineMoved, this,
            [this](int tick) { Handle(&RunControl::GoToTick, int64_t{tick}); });
    connect(measurements_, &MeasurementsCompanion::tempoChosen, this,
            [this](int index) { Handle(&RunControl::TempoChosen, index); });
    connect(measurements_, &MeasurementsCompanion::clearRunsClicked, this, [this] { Show(session_.ClearRuns()); });
    connect(measurements_, &MeasurementsCompanion::undoClearClicked, this, [this] { Show(session_.UndoClearRuns()); });
    connect(measurements_, &MeasurementsCompanion::predictionEntered, this,
            [this](const control::Prediction& prediction) { Show(session_.EnterPrediction(prediction)); });
    connect(measurements_, &MeasurementsCompanion::predictionCleared, this,
            [this] { Show(session_.ClearPrediction()); });
    connect(measurements_, &MeasurementsCompanion::pauseAtContactToggled, this,
            [this](bool pause) { Handle(&RunControl::PauseAtContactChosen, pause); });

    ShowAndDrawFirstFrame();
}

MainWindow::~MainWindow() = default;

void MainWindow::createControls() {
    auto* client = new QWidget(this);
    client->setFixedSize(kClientSize);
    setCentralWidget(client);

    speedMark_ = new CircleShape(client);
    speedMark_->setObjectName(QStringLiteral("Shape1"));
    speedMark_->setGeometry(ToQRect(appearance::kMark));

    picture_ = new FramePicture(client);
    picture_->setObjectName(QStringLiteral("wykres1"));
    picture_->setGeometry(ToQRect(appearance::kPicture));
    picture_->setFixedSize(appearance::kPicture.width, appearance::kPicture.height);

    speedSlider_ = CreateSlider(appearance::kSpeedSlider, client);
    massSlider_ = CreateSlider(appearance::kMassSlider, client);
    impactSlider_ = CreateSlider(appearance::kImpactSlider, client);
    connect(speedSlider_, &QSlider::valueChanged, this, &MainWindow::SpeedSliderMoved);
    connect(massSlider_, &QSlider::valueChanged, this, &MainWindow::MassSliderMoved);
    connect(impactSlider_, &QSlider::valueChanged, this, &MainWindow::ImpactSliderMoved);
    setTabOrder(speedSlider_, massSlider_);
    setTabOrder(massSlider_, impactSlider_);
    speedSlider_->setFocus();

    CreateStaticTexts(client);
    // The value labels follow the sliders.
    impactValue_ = client->findChild<StaticText*>(QStringLiteral("opisb2"));
    massValue_ = client->findChild<StaticText*>(QStringLiteral("opism2"));
    speedValue_ = client->findChild<StaticText*>(QStringLiteral("opisv1"));

    statusLine_ = new QLabel(kolidar::TranslatedText("MainWindow", appearance::kStatusAtStartUp), client);
    statusLine_->setObjectName(QStringLiteral("StaticText1"));
    statusLine_->setTextFormat(Qt::PlainText);
    statusLine_->setGeometry(ToQRect(appearance::kStatusLine));
    statusLine_->setAlignment(Qt::AlignRight | Qt::AlignTop);
}

void MainWindow::createMenu() {
    menuBar_ = menuBar();
    menuBar_->setObjectName(QStringLiteral("MainMenu1"));
    // Global menu bars show drop-downs only and would lose the four plain
    // commands, so the bar stays inside the window.
    menuBar_->setNativeMenuBar(false);

    startAction_ = CreateCommand("Start1", QCoreApplication::translate("MainWindow", "&Start"), menuBar_);
    stopAction_ = CreateCommand("Stop11", QCoreApplication::translate("MainWindow", "S&top"), menuBar_);
    restartAction_ = CreateCommand("wyczysc1", QCoreApplication::translate("MainWindow", "&Restart"), menuBar_);
    quitAction_ = CreateCommand("Koniec1", QCoreApplication::translate("MainWindow", "&Koniec"), menuBar_);
    measurementsAction_ = CreateCommand("Pomiary1", QCoreApplication::translate("MainWindow", "Po&miary"), menuBar_);
    labAction_ = CreateCommand("Laboratorium1", QCoreApplication::translate("MainWindow", "&Laboratorium"), menuBar_);
    tasksAction_ = CreateCommand("Zadania1", QCoreApplication::translate("MainWindow", "&Zadania"), menuBar_);
    helpMenu_ = menuBar_->addMenu(QCoreApplication::translate("MainWindow", "&Pomoc"));
    helpMenu_->setObjectName(QStringLiteral("Pomoc1"));
    descriptionAction_ =
        CreateCommand("Opisprogramu1", QCoreApplication::translate("MainWindow", "&Opis programu"), helpMenu_);
    aboutAction_ = CreateCommand("Oprogramie1", QCoreApplication::translate("MainWindow", "O &programie"), helpMenu_);

    connect(startAction_, &QAction::triggered, this, &MainWindow::StartClicked);
    connect(stopAction_, &QAction::triggered, this, &MainWindow::StopClicked);
    connect(restartAction_, &QAction::triggered, this, &MainWindow::RestartClicked);
    connect(quitAction_, &QAction::triggered, this, &MainWindow::QuitClicked);
    connect(measurementsAction_, &QAction::triggered, this, &MainWindow::MeasurementsClicked);
    connect(labAction_, &QAction::triggered, this, &MainWindow::LabClicked);
    connect(tasksAction_, &QAction::triggered, this, &MainWindow::TasksClicked);
    connect(descriptionAction_, &QAction::triggered, this, &MainWindow::DescriptionClicked);
    connect(aboutAction_, &QAction::triggered, this, &MainWindow::AboutClicked);
}

void MainWindow::ShowAndDrawFirstFrame() {
    centreOnScreen();
    show();
    // The frame follows the screen's pixel density; a move to another
    // screen redraws the frame on show at the new density.
    connect(windowHandle(), &QWindow::screenChanged, this, &MainWindow::redrawAtCurrentRatio);

    speedMark_->setBrushColor(Qt::red);
    speedMark_->setPenColor(Qt::red);
    // The control starts from the sliders' design positions, reset from them.
    const control::RunControl& control = session_.control();
    speedValue_->setCaption(FromUtf8(control.speedLabel()));
    impactValue_->setCaption(FromUtf8(control.impactLabel()));
    massValue_->setCaption(FromUtf8(control.massLabel()));

    frame_.SetDevicePixelRatio(devicePixelRatioF());
    DrawNextFrame();
}

void MainWindow::centreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    adjustSize();
    kolidar::CentreOnScreen(*this, *screen);
}

void MainWindow::DrawNextFrame() {
    // The frame of the state as the control left it, the same pixels as one
    // drawn whole, shown only where its pixels changed.
    frame_.Draw(session_.control().state(), decimalSeparator_);
    picture_->showFrame(frame_.image(), frame_.changed());
    kolidar::DescribePicture(*this, session_.control().pictureWords());
}

void MainWindow::redrawAtCurrentRatio() {
    if (devicePixelRatioF() == frame_.image().devicePixelRatio()) return;
    // The frame on show, scaled anew: only the listed events may advance
    // the experiment.
    frame_.SetDevicePixelRatio(devicePixelRatioF());
    picture_->showFrame(frame_.image(), frame_.changed());
}

void MainWindow::Show(const control::Outcome& outcome) {
    const control::RunControl& control = session_.control();
    if (outcome.runStateChanged) {
        // Restarting a running QTimer would restart its period as well.
        if (control.timerOn() && !timer_->isActive()) timer_->start();
        // The run's end: the timer goes off before the last frame is drawn.
        if (!control.timerOn()) timer_->stop();
    }
    // The next tick comes at the new pace.
    if (outcome.tempoChanged) timer_->setInterval(control.timerIntervalMs());
    if (outcome.slidersChanged) {
        const bool enabled = control.slidersEnabled();
        impactSlider_->setEnabled(enabled);
        massSlider_->setEnabled(enabled);
        speedSlider_->setEnabled(enabled);
    }
    if (outcome.statusChanged) {
        statusLine_->setText(kolidar::TranslatedText("MainWindow", control.statusText()));
        kolidar::AnnounceStatus(*this);
    }
    if (outcome.redraw == control::Redraw::Yes) DrawNextFrame();
    if (!outcome.announcement.empty()) kolidar::Announce(*this, outcome.announcement);
    measurements_->Show(outcome);
}

void MainWindow::MeasurementsClicked() { measurements_->Open(); }

void MainWindow::KeepRunsIn(const QString& path) { Show(session_.RestoreRuns(measurements_->KeepRunsIn(path))); }
void MainWindow::LabClicked() { LabWindow::OpenBeside(lab_, *this, decimalSeparator_); }

void MainWindow::TasksClicked() {
    if (tasks_ == nullptr) {
        tasks_ = new TasksWindow(decimalSeparator_, this);
        // Closing the main window ends the program, the tasks open or not.
        tasks_->setAttribute(Qt::WA_QuitOnClose, false);
        connect(tasks_, &TasksWindow::mainScreenSetupChosen, this, [this](control::SliderSetup setup) {
            // A run holds the sliders: the task's setup starts afresh, as
            // Restart would before moving them.
            if (!session_.control().slidersEnabled()) Handle(&control::RunControl::Restart);
            OpenSetup(setup);
            activateWindow();
            raise();
        });
        connect(tasks_, &TasksWindow::labSetupChosen, this, [this](const std::string& setupFile) {
            LabWindow::OpenBeside(lab_, *this, decimalSeparator_)->openSetupText(setupFile);
        });
    }
    if (!tasks_->isVisible()) kolidar::PlaceBesideMainWindow(*tasks_, *this);
    tasks_->show();
    tasks_->raise();
    tasks_->activateWindow();
}

void MainWindow::OpenSetup(const control::SliderSetup& setup) {
    speedSlider_->setValue(setup.speed);
    massSlider_->setValue(setup.mass);
    impactSlider_->setValue(setup.impact);
}

void MainWindow::StartClicked() { Handle(&control::RunControl::Start); }

void MainWindow::StopClicked() { Handle(&control::RunControl::Stop); }

void MainWindow::RestartClicked() { Handle(&control::RunControl::Restart); }

// A slot of the window like the other menu commands, though it needs none of its state.
// NOLINTNEXTLINE(readability-convert-member-functions-to-static)
void MainWindow::QuitClicked() {
    // exit() leaves the event loop at once; quit() would first ask every
    // window to close and run their close handlers.
    QCoreApplication::exit(0);
}

void MainWindow::DescriptionClicked() {
    auto* dialog = new DescriptionDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->exec();
}
void MainWindow::AboutClicked() {
    auto* dialog = new AboutDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->exec();
}

void MainWindow::TimerTicked() { Handle(&control::RunControl::Tick); }

void MainWindow::SpeedSliderMoved() {
    const control::Outcome outcome = session_.Handle(&control::RunControl::SpeedChanged, speedSlider_->value());
    speedValue_->setCaption(FromUtf8(session_.control().speedLabel()));
    Show(outcome);
}

void MainWindow::MassSliderMoved() {
    const control::Outcome outcome = session_.Handle(&control::RunControl::MassChanged, massSlider_->value());
    massValue_->setCaption(FromUtf8(session_.control().massLabel()));
    Show(outcome);
}

void MainWindow::ImpactSliderMoved() {
    const control::Outcome outcome = session_.Handle(&control::RunControl::ImpactChanged, impactSlider_->value());
    impactValue_->setCaption(FromUtf8(session_.control().impactLabel()));
    Show(outcome);
}
