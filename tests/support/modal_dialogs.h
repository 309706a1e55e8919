// Closing the modal dialogs that the code under test opens with exec(): the
// call returns only once its dialog has closed, so whatever closes the dialog
// has to be set up before the call and has to run inside the dialog's own
// event loop.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace testsupport {

// While it lives, closes every modal dialog that is shown by clicking its OK
// button (or accepting it, if it has none), the way a user would.
// A dialog is closed once `notBeforeMs` have passed since construction (to
// let a timer tick behind it) and `readyToClose` returns true for it; once
// it has been shown for `deadlineMs` it is closed whatever `readyToClose`
// says, and timedOut() is set.
class ModalDialogCloser {
public:
    using ReadyToClose = std::function<bool(QDialog&)>;

    explicit ModalDialogCloser(int notBeforeMs = 0, ReadyToClose readyToClose = {}, int deadlineMs = 5000);

    // The dialog closed last; it becomes null once that dialog is deleted.
    const QPointer<QDialog>& lastClosed() const { return lastClosed_; }
    int closed() const { return closed_; }
    bool timedOut() const { return timedOut_; }

private:
    void closeActiveDialog();

    const int notBeforeMs_;
    const int deadlineMs_;
    const ReadyToClose readyToClose_;
    QTimer poll_;
    QElapsedTimer sinceStart_;
    QPointer<QDialog> shown_;
    QElapsedTimer shownFor_;
    QPointer<QDialog> lastClosed_;
    int closed_ = 0;
    bool timedOut_ = false;
};

struct ModalRun {
    int result = -1;
    bool timedOut = false;
};

// Opens `dialog` with exec(), deleted on close, as the main window's menu
// handlers do, and closes it with OK as ModalDialogCloser does.
ModalRun ExecAndCloseWithOk(QDialog* dialog, const ModalDialogCloser::ReadyToClose& readyToClose,
                            int deadlineMs = 5000);

// Runs the deletions that closing WA_DeleteOnClose dialogs has posted; the
// tests call the handlers outside any event loop, where nothing else would.
void DeleteClosedDialogs();

}  // namespace testsupport
