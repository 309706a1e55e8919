// The window both help dialogs share: a fixed-size box with only the close
// button in its title bar, in the button-face colour, centred on the screen.
#pragma once

#include <QSize>
#include <QString>

class QDialog;
class QKeyEvent;

namespace kolidar {

struct HelpDialogLook {
    QString objectName;
    QString caption;
    QSize clientSize;
    int fontPixelHeight;  // of the dialog's own "MS Sans Serif" font
};

void ShapeHelpDialog(QDialog& dialog, const HelpDialogLook& look);

// The help dialogs have no cancel button, so Esc must press nothing.  Returns
// true when the event was that key and has been consumed.
bool ConsumeCancelKey(QKeyEvent& event);

}  // namespace kolidar
