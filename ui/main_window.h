// The main window: sliders for the three parameters, their value labels, the
// picture of the experiment, the status line, the animation timer and the
// menu bar, with the handlers behind the commands, sliders and timer.
#pragma once

#include <QMainWindow>
#include <QPointer>

#include <string>

#include "control/outcome.h"
#include "control/session.h"
#include "control/setup_link.h"
#include "render/qt/qt_frame.h"
#include "sim/simulation.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QSlider;
class QTimer;
class CircleShape;
class FramePicture;
class StaticText;
class MeasurementsCompanion;
class LabWindow;
class TasksWindow;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // The decimal separator of the value labels and readouts.  The program
    // reads it once, at start, from the system locale; tests pass their own.
    static std::string SystemDecimalSeparator();

    explicit MainWindow(std::string decimalSeparator = SystemDecimalSeparator(), QWidget* parent = nullptr);
    ~MainWindow() override;

    const sim::SimState& state() const { return session_.control().state(); }

    // Lists the runs kept in the file at `path` (ui/kept_runs_file.h) and
    // keeps every change of the list there; the program keeps them in the
    // user's data folder.
    void KeepRunsIn(const QString& path);
    // Moves the sliders to a setup's positions, as the user would; the
    // program opens a setup link so (kolidar --setup).
    void OpenSetup(const control::SliderSetup& setup);

public slots:
    void StartClicked();
    void StopClicked();
    void RestartClicked();
    void QuitClicked();
    void MeasurementsClicked();
    void LabClicked();
    void TasksClicked();
    void DescriptionClicked();
    void AboutClicked();
    void TimerTicked();
    void SpeedSliderMoved();
    void MassSliderMoved();
    void ImpactSliderMoved();

private:
    void createControls();
    void createMenu();
    void ShowAndDrawFirstFrame();
    void centreOnScreen();
    void DrawNextFrame();
    void redrawAtCurrentRatio();
    // Shows what one event's outcome says: the only way from an event of
    // the session to the controls.
    void Show(const control::Outcome& outcome);
    // An event of the run control, and its outcome shown.
    template <typename Event, typename... Arguments>
    void Handle(Event event, Arguments... arguments) {
        Show(session_.Handle(event, arguments...));
    }

    const std::string decimalSeparator_;
    // The run control and the measurements; the handlers tell it what
    // happened and show what it decides.  It owns the experiment's state and
    // alone advances it.
    control::Session session_;
    // The picture's frame; it also knows which part of the picture each
    // draw changed, so a tick repaints only that.
    render::QtFrame frame_;
    MeasurementsCompanion* measurements_ = nullptr;
    // "Laboratorium", once opened; its run is its own.
    QPointer<LabWindow> lab_;
    // "Zadania", once opened.
    QPointer<TasksWindow> tasks_;

    CircleShape* speedMark_ = nullptr;
    FramePicture* picture_ = nullptr;
    QSlider* speedSlider_ = nullptr;
    QSlider* massSlider_ = nullptr;
    QSlider* impactSlider_ = nullptr;
    // The value labels; the other fixed texts only stand in the window.
    StaticText* impactValue_ = nullptr;
    StaticText* massValue_ = nullptr;
    StaticText* speedValue_ = nullptr;
    QLabel* statusLine_ = nullptr;
    QTimer* timer_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QAction* startAction_ = nullptr;
    QAction* stopAction_ = nullptr;
    QAction* restartAction_ = nullptr;
    QAction* quitAction_ = nullptr;
    QAction* measurementsAction_ = nullptr;
    QAction* labAction_ = nullptr;
    QAction* tasksAction_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QAction* descriptionAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
};
