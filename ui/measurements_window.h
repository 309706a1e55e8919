// "Pomiary": the companion window that shows what the collision measures
// beside the main window's picture: the values table, the momentum diagram,
// the energy bars, the scattering angles against b, the finished runs, and
// the controls that step through a run.
//
// A passive view: the main window owns the model and the run control, tells
// this window what changed, and acts on its signals.  Copy and save need
// only the runs list's texts, so they are done here.
//
// A window of its own to the desktop and to screen readers (a main window,
// without menu or status bar).  It can be resized: its pictures grow in
// whole device pixels with the room they get, and a window smaller than its
// contents scrolls.
#pragma once

#include <QMainWindow>

#include <cstdint>

#include "control/measurements_model.h"
#include "control/run_control.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLayout;
class QLabel;
class QPushButton;
class QSlider;
class QTableWidget;
class PixelPicture;
class LabelledPicture;
class MeasurementsHelp;
class PredictionPanel;

class MeasurementsWindow : public QMainWindow {
    Q_OBJECT

public:
    // `model` outlives the window.
    explicit MeasurementsWindow(const control::MeasurementsModel& model, QWidget* owner = nullptr);

    // Shows the parts of the model that `changes` names.
    void showChanges(control::MeasurementsModel::Changes changes);
    void showAll();
    // The timeline and whether the step commands can act.
    void showTimeControls(const control::TimeControls& controls);
    // "Pauza przy zderzeniu" as the run control has it.
    void showPauseAtContact(bool pause);
    // What keeping the runs list between sessions came to; empty for nothing.
    void showRunsMessage(const QString& message);

    // Its contents at their natural size, without scrolling.
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

signals:
    void stepClicked();
    void stepBackClicked();
    void toContactClicked();
    void tempoChosen(int index);  // 0: 1x, 1: 1/2x, 2: 1/4x
    void timelineMoved(int tick);
    void clearRunsClicked();
    void undoClearClicked();
    void pauseAtContactToggled(bool pause);
    void copyLinkClicked();
    void predictionEntered(const control::Prediction& prediction);
    void predictionCleared();

private:
    void createControls();
    void fitPictures();
    QLayout* createValues();
    void createPictures(QGridLayout& layout);
    QLayout* createTimeControls();
    QLayout* createRunsList();
    void showValues();
    void showPlot();
    void showRuns();
    void copyRuns();
    void saveRuns();
    void showHelp();
    void printResults();
    void showPredictionPanel(bool show);

    const control::MeasurementsModel& model_;
    QWidget* contents_ = nullptr;
    QSize naturalSize_;
    QTableWidget* values_ = nullptr;
    QLabel* angleBetween_ = nullptr;
    PixelPicture* momentum_ = nullptr;
    PixelPicture* energy_ = nullptr;
    PixelPicture* plot_ = nullptr;
    // The pictures with their words and numbers beside them.
    LabelledPicture* momentumLabels_ = nullptr;
    LabelledPicture* energyLabels_ = nullptr;
    LabelledPicture* plotLabels_ = nullptr;
    QLabel* units_ = nullptr;
    QLabel* timeText_ = nullptr;
    QPushButton* help_ = nullptr;
    MeasurementsHelp* helpWindow_ = nullptr;
    QComboBox* tempo_ = nullptr;
    QPushButton* stepBack_ = nullptr;
    QPushButton* step_ = nullptr;
    QPushButton* toContact_ = nullptr;
    QSlider* timeline_ = nullptr;
    QLabel* tickText_ = nullptr;
    QTableWidget* runs_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* undoClear_ = nullptr;
    QPushButton* copyLink_ = nullptr;
    QPushButton* print_ = nullptr;
    QCheckBox* pauseAtContact_ = nullptr;
    QLabel* runsMessage_ = nullptr;
    // "Przewiduj", beside the rest, shown while its button is on.
    QPushButton* predict_ = nullptr;
    PredictionPanel* prediction_ = nullptr;
};
