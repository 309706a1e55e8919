// Closing the help dialogs that the main window's menu handlers open with
// exec(): a handler returns only once its dialog has closed, so whatever
// closes the dialog has to be set up before the handler is called and has to
// run inside the dialog's own event loop.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

namespace windowtest {

// While it lives, accepts every modal dialog as soon as it is shown, but not
// before `notBeforeMs` have passed since construction (to let the main
// window's timer tick behind the dialog).
class ModalDialogAccepter {
public:
    explicit ModalDialogAccepter(int notBeforeMs = 0) {
        sinceStart_.start();
        // Without a delay there is nothing to wait for, so poll on every pass
        // of the dialog's loop; otherwise a short interval spares the CPU.
        poll_.setInterval(notBeforeMs > 0 ? 5 : 0);
        QObject::connect(&poll_, &QTimer::timeout, [this, notBeforeMs] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || sinceStart_.elapsed() < notBeforeMs) return;
            lastAccepted_ = dialog;
            ++accepted_;
            dialog->accept();
        });
        poll_.start();
    }

    // The dialog accepted last; it becomes null once that dialog is deleted.
    const QPointer<QDialog>& lastAccepted() const { return lastAccepted_; }
    int accepted() const { return accepted_; }

private:
    QTimer poll_;
    QElapsedTimer sinceStart_;
    QPointer<QDialog> lastAccepted_;
    int accepted_ = 0;
};

// Runs the deletions that closing WA_DeleteOnClose dialogs has posted; the
// tests call the handlers outside any event loop, where nothing else would.
inline void DeleteClosedDialogs() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace windowtest
