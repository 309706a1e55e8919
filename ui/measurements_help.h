// "Pomiary"'s help: a short window that says what each part of "Pomiary"
// shows and in which units, opened by its "?" button.  A dialog with its
// title as its name, so that a screen reader announces it.
#pragma once

#include <QDialog>

class MeasurementsHelp : public QDialog {
    Q_OBJECT

public:
    explicit MeasurementsHelp(QWidget* parent = nullptr);
};
