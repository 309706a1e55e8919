// The "Pomiary" window's place beside the main window: it shows what each
// event's outcome says of the measurements while the window is open, opens
// or raises the window on demand, and passes its commands on to the main
// window, which alone acts on the session.
#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>

#include "control/outcome.h"
#include "control/session.h"
#include "ui/measurements_window.h"

class QWidget;

class MeasurementsCompanion : public QObject {
    Q_OBJECT

public:
    // `session` outlives the companion.
    MeasurementsCompanion(QWidget& mainWindow, const control::Session& session);

    // Shows the window beside the main window, or raises it when it is open.
    void Open();
    // The open window brought up to date with an event's outcome.
    void Show(const control::Outcome& outcome);

    const control::MeasurementsModel& model() const { return session_.measurements(); }
    // Null until first opened; closed, it is hidden and kept.
    MeasurementsWindow* window() const { return window_; }

signals:
    void stepClicked();
    void stepBackClicked();
    void toContactClicked();
    void tempoChosen(int index);
    void timelineMoved(int tick);
    void clearRunsClicked();

private:
    // Sizes and moves the window (and the main window, if it must move) by
    // the rule of window_placement.h, taking its frame to be `frame`.
    void place(QMargins frame);

    QWidget& mainWindow_;
    const control::Session& session_;
    QPointer<MeasurementsWindow> window_;
};
