/*
 * Turns a DialogKind into printable text or a new dialog; MakeDialog wraps what NewDialog returns
 * in a unique_ptr, which then deletes it.
 */
#include <gtest/gtest.h>

#include "dialog_fixtures.h"

#include "ui/about_dialog.h"
#include "ui/description_dialog.h"

std::ostream& operator<<(std::ostream& out, DialogKind kind) {
    return out << (kind == DialogKind::About ? "About" : "Description");
}

QDialog* NewDialog(DialogKind kind, QWidget* owner) {
    if (kind == DialogKind::About) return new AboutDialog(owner);
    return new DescriptionDialog(owner);
}

std::unique_ptr<QDialog> MakeDialog(DialogKind kind, QWidget* owner) {
    return std::unique_ptr<QDialog>(NewDialog(kind, owner));
}
