#include <gtest/gtest.h>

#include "dialog_fixtures.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QTimer>

#include "ui/Unit2.h"
#include "ui/Unit3.h"

std::ostream& operator<<(std::ostream& out, DialogKind kind) {
    return out << (kind == DialogKind::About ? "About" : "Description");
}

QDialog* NewDialog(DialogKind kind, QWidget* owner) {
    if (kind == DialogKind::About) return new Tform2(owner);
    return new Tform3(owner);
}

std::unique_ptr<QDialog> MakeDialog(DialogKind kind, QWidget* owner) {
    return std::unique_ptr<QDialog>(NewDialog(kind, owner));
}

ModalRun ExecAndCloseWithOk(QDialog* dialog, const std::function<bool(QDialog&)>& readyToClose, int deadlineMs) {
    ModalRun run;
    const QDeadlineTimer deadline(deadlineMs);
    bool closing = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (closing || QApplication::activeModalWidget() != dialog) return;
        const bool late = deadline.hasExpired();
        if (!late && !readyToClose(*dialog)) return;
        closing = true;
        run.timedOut = late;
        dialog->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
    });
    poll.start();
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    run.result = dialog->exec();
    return run;
}
