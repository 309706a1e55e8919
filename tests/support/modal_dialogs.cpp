/*
 * A timer started in the constructor fires inside the nested loop that exec() runs, and each tick
 * calls closeActiveDialog, which closes the active modal dialog at most once in a row.
 * ExecAndCloseWithOk keeps such a closer on the stack around a single exec() and copies its
 * timeout flag out.
 */
#include "tests/support/modal_dialogs.h"

#include <QApplication>
#include <QPushButton>

#include <utility>

namespace testsupport {

ModalDialogCloser::ModalDialogCloser(int notBeforeMs, ReadyToClose readyToClose, int deadlineMs)
    : notBeforeMs_(notBeforeMs), deadlineMs_(deadlineMs), readyToClose_(std::move(readyToClose)) {
    sinceStart_.start();
    // With nothing to wait for, poll on every pass of the dialog's loop;
    // otherwise a short interval spares the CPU.
    poll_.setInterval(notBeforeMs > 0 || readyToClose_ ? 5 : 0);
    QObject::connect(&poll_, &QTimer::timeout, [this] { closeActiveDialog(); });
    poll_.start();
}

void ModalDialogCloser::closeActiveDialog() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // A dialog whose OK was clicked is left to close.
    if (dialog == nullptr || dialog == lastClosed_ || sinceStart_.elapsed() < notBeforeMs_) return;
    // The deadline counts from the first poll that gets this far with a new dialog, not from
    // construction: with notBeforeMs 200 and deadlineMs 5000, a dialog open from the start is
    // forced closed after about 5200 ms.
    if (dialog != shown_) {
        shown_ = dialog;
        shownFor_.start();
    }
    const bool late = shownFor_.elapsed() >= deadlineMs_;
    if (!late && readyToClose_ && !readyToClose_(*dialog)) return;
    timedOut_ = timedOut_ || late;
    lastClosed_ = dialog;
    ++closed_;
    if (auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("OKButton"))) {
        ok->click();
    } else {
        dialog->accept();
    }
}

ModalRun ExecAndCloseWithOk(QDialog* dialog, const ModalDialogCloser::ReadyToClose& readyToClose, int deadlineMs) {
    const ModalDialogCloser closer(0, readyToClose, deadlineMs);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    ModalRun run;
    // The dialog must come from new and may be gone once exec() returns, so nothing reads it
    // afterwards.
    run.result = dialog->exec();
    run.timedOut = closer.timedOut();
    return run;
}

void DeleteClosedDialogs() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace testsupport
