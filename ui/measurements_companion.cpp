/*
 * Links the measurements window to the main window: the window's signals go out as the companion's
 * own, and an event's outcome comes back through Show, which saves the runs list and refreshes the
 * window. The window is made on the first Open and reused afterwards. A hidden window gets no
 * updates from Show, so Open fills it afresh before showing it. The session is only read here;
 * changes to it are left to the receiver of the signals.
 */
#include "ui/measurements_companion.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "appearance/measurements_texts.h"
#include "control/setup_link.h"
#include "ui/companion_window.h"
#include "ui/translated_text.h"

MeasurementsCompanion::MeasurementsCompanion(QWidget& mainWindow, const control::Session& session)
    : QObject(&mainWindow), mainWindow_(mainWindow), session_(session) {}

void MeasurementsCompanion::copySetupLink() {
    const control::RunControl& control = session_.control();
    const std::string link = control::SetupLink(
        KOLIDAR_PAGE_URL, {control.speedPosition(), control.massPosition(), control.impactPosition()});
    QGuiApplication::clipboard()->setText(QString::fromStdString(link));
}

void MeasurementsCompanion::Open() {
    // Connections are made once, together with the window; made on each Open, they would send a
    // single click out several times.
    if (window_ == nullptr) {
        window_ = new MeasurementsWindow(session_.measurements(), &mainWindow_);
        // Closing the main window ends the program, this one open or not.
        window_->setAttribute(Qt::WA_QuitOnClose, false);
        connect(window_, &MeasurementsWindow::stepClicked, this, &MeasurementsCompanion::stepClicked);
        connect(window_, &MeasurementsWindow::stepBackClicked, this, &MeasurementsCompanion::stepBackClicked);
        connect(window_, &MeasurementsWindow::toContactClicked, this, &MeasurementsCompanion::toContactClicked);
        connect(window_, &MeasurementsWindow::tempoChosen, this, &MeasurementsCompanion::tempoChosen);
        connect(window_, &MeasurementsWindow::timelineMoved, this, &MeasurementsCompanion::timelineMoved);
        connect(window_, &MeasurementsWindow::clearRunsClicked, this, &MeasurementsCompanion::clearRunsClicked);
        connect(window_, &MeasurementsWindow::undoClearClicked, this, &MeasurementsCompanion::undoClearClicked);
        connect(window_, &MeasurementsWindow::pauseAtContactToggled, this,
                &MeasurementsCompanion::pauseAtContactToggled);
        // Answered here and not passed on, since making the link only reads the slider positions
        // from the session.
        connect(window_, &MeasurementsWindow::copyLinkClicked, this, &MeasurementsCompanion::copySetupLink);
        connect(window_, &MeasurementsWindow::predictionEntered, this, &MeasurementsCompanion::predictionEntered);
        connect(window_, &MeasurementsWindow::predictionCleared, this, &MeasurementsCompanion::predictionCleared);
    }
    if (!window_->isVisible()) {
        window_->showAll();
        window_->showPauseAtContact(session_.control().pauseAtContact());
        window_->showRunsMessage(runsMessage_);
        window_->showTimeControls(session_.control().timeControls());
        // The contents just filled in can change the size the layout asks for, so the layout and
        // then the window are brought up to date before the window is placed.
        window_->layout()->activate();
        window_->adjustSize();
        kolidar::PlaceBesideMainWindow(*window_, mainWindow_);
        window_->show();
    }
    window_->raise();
    window_->activateWindow();
}


void MeasurementsCompanion::Show(const control::Outcome& outcome) {
    // This stands ahead of the visibility check, whose early return would otherwise skip saving.
    // keptRuns_ stays null until KeepRunsIn is given a path that is not empty.
    if (outcome.measurements.runs && keptRuns_ != nullptr) {
        const std::optional<QString> failure =
            keptRuns_->Keep(control::SerializeRuns(session_.measurements().runs().runs()));
        // A message stays until the list is kept again.
        if (failure) {
            showRunsMessage(kolidar::TranslatedText("Measurements", appearance::kKeepingRunsFailed).arg(*failure));
        } else if (!runsMessage_.isEmpty()) {
            showRunsMessage({});
        }
    }
    if (window_ == nullptr || !window_->isVisible()) return;
    window_->showChanges(outcome.measurements);
    if (outcome.timelineDue) window_->showTimeControls(session_.control().timeControls());
}

std::vector<control::RunSettings> MeasurementsCompanion::KeepRunsIn(const QString& path) {
    // Nowhere to keep them: the list holds for this session.
    if (path.isEmpty()) return {};
    keptRuns_ = std::make_unique<KeptRunsFile>(path);
    KeptRunsFile::Read read = keptRuns_->ReadRuns();
    showRunsMessage(read.unreadable ? kolidar::TranslatedText("Measurements", appearance::kKeptRunsUnreadable)
                                    : QString());
    // A plain return of the member read.runs would copy the list, hence the move.
    return std::move(read.runs);
}

void MeasurementsCompanion::showRunsMessage(QString message) {
    // Stored even when there is no window yet, so that Open can show a message that came earlier,
    // such as one from KeepRunsIn.
    runsMessage_ = std::move(message);
    if (window_ != nullptr) window_->showRunsMessage(runsMessage_);
}
