// What the dialog tests share: building either dialog by kind.  Finding its
// controls and opening it modally come from tests/support.
#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QString>

#include "tests/support/controls.h"
#include "tests/support/modal_dialogs.h"
#include "tests/support/test_names.h"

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
