#include "ui/measurements_companion.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <utility>

MeasurementsCompanion::MeasurementsCompanion(QWidget& mainWindow, std::string decimalSeparator)
    : QObject(&mainWindow), mainWindow_(mainWindow), model_(std::move(decimalSeparator)) {}

void MeasurementsCompanion::Open() {
    if (window_ == nullptr) {
        window_ = new MeasurementsWindow(model_, &mainWindow_);
        // Closing the main window ends the program, this one open or not.
        window_->setAttribute(Qt::WA_QuitOnClose, false);
        connect(window_, &MeasurementsWindow::stepClicked, this, &MeasurementsCompanion::stepClicked);
        connect(window_, &MeasurementsWindow::stepBackClicked, this, &MeasurementsCompanion::stepBackClicked);
        connect(window_, &MeasurementsWindow::toContactClicked, this, &MeasurementsCompanion::toContactClicked);
        connect(window_, &MeasurementsWindow::tempoChosen, this, &MeasurementsCompanion::tempoChosen);
        connect(window_, &MeasurementsWindow::timelineMoved, this, &MeasurementsCompanion::timelineMoved);
        connect(window_, &MeasurementsWindow::clearRunsClicked, this,
                [this] { window_->showChanges(model_.ClearRuns()); });
    }
    if (!window_->isVisible()) {
        window_->showAll();
        if (lastControl_ != nullptr) showTimeControls(*lastControl_);
        window_->layout()->activate();
        window_->adjustSize();
        if (const QScreen* screen = mainWindow_.screen()) {
            // The window manager frames this window as it framed the main
            // one; before it is shown, its own frame is not known yet.
            const QSize frame = mainWindow_.frameGeometry().size() - mainWindow_.size();
            window_->move(MeasurementsWindow::PlaceBeside(mainWindow_.frameGeometry(), window_->size() + frame,
                                                          screen->availableGeometry()));
        }
        window_->show();
    }
    window_->raise();
    window_->activateWindow();
}

void MeasurementsCompanion::Follow(const control::RunControl& control) {
    lastControl_ = &control;
    const auto changes = model_.Update(control.state(), control.speedPosition(), control.massPosition(),
                                       control.impactPosition());
    if (window_ == nullptr || !window_->isVisible()) return;
    window_->showChanges(changes);
    // The running timeline only every few ticks (control::kTimelineEveryTicks);
    // every other change, and the tick that stops the run, shows at once.
    if (control.timerOn() && control.ticks() % control::kTimelineEveryTicks != 0) return;
    showTimeControls(control);
}

void MeasurementsCompanion::showTimeControls(const control::RunControl& control) {
    window_->showTimeControls(control.timeControls());
}
