// The "Pomiary" window's place beside the main window: it keeps the
// measurements model in step with the run control after every event, whether
// the window is open or not (runs made with it closed are listed too), opens
// or raises the window on demand, and passes its time commands on to the
// main window, which alone acts on the run control.
#pragma once

#include <QObject>
#include <QPointer>

#include <string>

#include "control/measurements_model.h"
#include "control/run_control.h"
#include "ui/measurements_window.h"

class QWidget;

class MeasurementsCompanion : public QObject {
    Q_OBJECT

public:
    MeasurementsCompanion(QWidget& mainWindow, std::string decimalSeparator);

    // Shows the window beside the main window, or raises it when it is open.
    void Open();
    // The model and the open window brought up to date with `control`.
    void Follow(const control::RunControl& control);

    const control::MeasurementsModel& model() const { return model_; }
    // Null until first opened; closed, it is hidden and kept.
    MeasurementsWindow* window() const { return window_; }

signals:
    void stepClicked();
    void stepBackClicked();
    void toContactClicked();
    void tempoChosen(int index);
    void timelineMoved(int tick);

private:
    void showTimeControls(const control::RunControl& control);

    QWidget& mainWindow_;
    control::MeasurementsModel model_;
    QPointer<MeasurementsWindow> window_;
    const control::RunControl* lastControl_ = nullptr;
};
