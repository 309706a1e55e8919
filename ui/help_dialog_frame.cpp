#include "ui/help_dialog_frame.h"

#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPalette>
#include <QScreen>

#include "ui/dialog_controls.h"
#include "ui/window_placement.h"

namespace kolidar {

namespace {

QScreen* ScreenOf(const QWidget& dialog) {
    const QWidget* owner = dialog.parentWidget();
    QScreen* screen = owner ? owner->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

}  // namespace

void ShapeHelpDialog(QDialog& dialog, const HelpDialogLook& look) {
    // "form2" and "form3", as always: tests and users' scripts find the
    // dialogs by them.
    dialog.setObjectName(look.objectName);
    dialog.setWindowTitle(look.caption);
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    dialog.setFixedSize(look.clientSize);
    dialog.setFont(PixelFont(QStringLiteral("MS Sans Serif"), look.fontPixelHeight));

    QPalette palette = dialog.palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    dialog.setPalette(palette);
    dialog.setAutoFillBackground(true);

    // Placing the dialog here marks it as placed, so QDialog does not centre
    // it over its owner when shown: these dialogs belong in the screen's
    // middle.  The owner's frame is the best guess of the dialog's.
    if (QScreen* screen = ScreenOf(dialog)) {
        const QWidget* owner = dialog.parentWidget();
        CentreOnScreen(dialog, *screen, owner != nullptr ? owner->window() : nullptr);
    }
}

bool ConsumeCancelKey(QKeyEvent& event) {
    if (!event.matches(QKeySequence::Cancel)) return false;
    event.accept();  // and keep it from reaching the owner window
    return true;
}

}  // namespace kolidar
