// "Pomiary": the companion window that shows what the collision measures
// beside the main window's picture: the values table, the momentum diagram,
// the energy bars, the scattering angles against b, the finished runs, and
// the controls that step through a run.
//
// A passive view: the main window owns the model and the run control, tells
// this window what changed, and acts on its signals.  Copy and save need
// only the runs list's texts, so they are done here.
#pragma once

#include <QWidget>

#include <cstdint>

#include "control/measurements_model.h"
#include "control/run_control.h"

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

class MeasurementsWindow : public QWidget {
    Q_OBJECT

public:
    // `model` outlives the window.
    explicit MeasurementsWindow(const control::MeasurementsModel& model, QWidget* owner = nullptr);

    // Shows the parts of the model that `changes` names.
    void showChanges(control::MeasurementsModel::Changes changes);
    void showAll();
    // The timeline and whether the step commands can act.
    void showTimeControls(const control::TimeControls& controls);

    // Where the window goes beside `mainFrame` (the main window's frame, in
    // screen coordinates), kept on `available`.
    static QPoint PlaceBeside(const QRect& mainFrame, const QSize& ownFrame, const QRect& available);

signals:
    void stepClicked();
    void stepBackClicked();
    void toContactClicked();
    void tempoChosen(int index);  // 0: 1x, 1: 1/2x, 2: 1/4x
    void timelineMoved(int tick);
    void clearRunsClicked();

private:
    void createControls();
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

    const control::MeasurementsModel& model_;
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
};
