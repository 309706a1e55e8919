// The "Pomiary" window's place beside the main window: it shows what each
// event's outcome says of the measurements while the window is open, opens
// or raises the window on demand, and passes its commands on to the main
// window, which alone acts on the session.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

#include "control/outcome.h"
#include "control/session.h"
#include "ui/kept_runs_file.h"
#include "ui/measurements_window.h"

class QWidget;

class MeasurementsCompanion : public QObject {
    Q_OBJECT

public:
    // `session` outlives the companion.
    MeasurementsCompanion(QWidget& mainWindow, const control::Session& session);

    // Shows the window beside the main window, or raises it when it is open.
    void Open();
    // The open window brought up to date with an event's outcome, and the
    // runs list kept when it changed (the window open or not).
    void Show(const control::Outcome& outcome);

    // The runs kept in the file at `path`, for the session to list; from
    // now on every change of the list is kept there (an empty path keeps
    // nothing).  A file that cannot be read gives a message in the window
    // and no runs.
    std::vector<control::RunSettings> KeepRunsIn(const QString& path);
    // What the window says about keeping the list; empty for nothing.
    const QString& runsMessage() const { return runsMessage_; }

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
    void undoClearClicked();
    void pauseAtContactToggled(bool pause);
    void predictionEntered(const control::Prediction& prediction);
    void predictionCleared();

private:
    // "Kopiuj link": the sliders' setup as a link, on the page's address
    // where the build names one (KOLIDAR_PAGE_URL), else its fragment alone.
    void copySetupLink();
    void showRunsMessage(QString message);

    QWidget& mainWindow_;
    const control::Session& session_;
    QPointer<MeasurementsWindow> window_;
    std::unique_ptr<KeptRunsFile> keptRuns_;
    QString runsMessage_;
};
