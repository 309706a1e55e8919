// The main window: sliders for the three parameters, their value labels, the
// picture of the experiment, the status line, the animation timer and the
// menu bar, with the handlers behind the commands, sliders and timer.
#pragma once

#include <QMainWindow>

#include <string>

#include "control/run_control.h"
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

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // The decimal separator of the value labels and readouts.  The program
    // reads it once, at start, from the system locale; tests pass their own.
    static std::string SystemDecimalSeparator();

    explicit MainWindow(std::string decimalSeparator = SystemDecimalSeparator(), QWidget* parent = nullptr);
    ~MainWindow() override;

    const sim::SimState& state() const { return control_.state(); }

public slots:
    void StartClicked();
    void StopClicked();
    void RestartClicked();
    void QuitClicked();
    void MeasurementsClicked();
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
    // Shows the run control's timer, slider and status settings on the controls.
    void showRunState();
    // The time commands of the "Pomiary" window.
    void timeCommand(control::Redraw redraw);
    void tempoChosen(int index);

    const std::string decimalSeparator_;
    // The run-control rules; the handlers tell it what happened and mirror
    // what it decides.  It owns the experiment's state and alone advances it.
    control::RunControl control_;
    // The picture's frame; it also knows which part of the picture each
    // draw changed, so a tick repaints only that.
    render::QtFrame frame_;
    MeasurementsCompanion* measurements_ = nullptr;

    CircleShape* Shape1 = nullptr;
    FramePicture* wykres1 = nullptr;
    QSlider* suwakv1 = nullptr;
    QSlider* suwakm1 = nullptr;
    QSlider* suwakb = nullptr;
    StaticText* opis1 = nullptr;
    StaticText* opis2 = nullptr;
    StaticText* opis4 = nullptr;
    StaticText* opisb1 = nullptr;
    StaticText* opisb2 = nullptr;
    StaticText* opism = nullptr;
    StaticText* opism2 = nullptr;
    StaticText* opiv = nullptr;
    StaticText* opisv1 = nullptr;
    QLabel* StaticText1 = nullptr;
    QTimer* Timer1 = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QAction* Start1 = nullptr;
    QAction* Stop11 = nullptr;
    QAction* wyczysc1 = nullptr;
    QAction* Koniec1 = nullptr;
    QAction* Pomiary1 = nullptr;
    QMenu* Pomoc1 = nullptr;
    QAction* Opisprogramu1 = nullptr;
    QAction* Oprogramie1 = nullptr;
};
