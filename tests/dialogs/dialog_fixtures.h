// What the dialog tests share: building either dialog by kind, finding its
// controls by name, and opening it modally the way the main window does.
#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>
#include <ostream>

enum class DialogKind { About, Description };

std::ostream& operator<<(std::ostream& out, DialogKind kind);

// One named control of one of the dialogs, as a test parameter.
struct DialogControl {
    DialogKind kind;
    QString name;
};

inline void PrintTo(const DialogControl& c, std::ostream* out) { *out << c.kind << " " << c.name.toStdString(); }

std::unique_ptr<QDialog> MakeDialog(DialogKind kind, QWidget* owner = nullptr);
QDialog* NewDialog(DialogKind kind, QWidget* owner);

// The named control, or a test failure if it is missing.
template <class Control>
Control* ControlNamed(const QDialog& dialog, const QString& name) {
    auto* control = dialog.findChild<Control*>(name, Qt::FindDirectChildrenOnly);
    if (!control) ADD_FAILURE() << "no control " << name.toStdString() << " in " << dialog.objectName().toStdString();
    return control;
}

struct ModalRun {
    int result = -1;
    bool timedOut = false;
};

// Opens `dialog` with exec(), deleted on close, as the main window's menu
// handlers do.  Once it is the active modal widget, `readyToClose` is polled;
// when it returns true, OK is clicked.  After `deadlineMs` the dialog is
// closed regardless and the run reports timedOut.
ModalRun ExecAndCloseWithOk(QDialog* dialog, const std::function<bool(QDialog&)>& readyToClose, int deadlineMs = 5000);
