#include <gtest/gtest.h>

#include "dialog_fixtures.h"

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
