// The about dialog: the program's name, its series, the freeware notice and
// the author.  A static layout with no behaviour beyond closing.
#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class AboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* owner = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* banner_;
    QLabel* seriesHeading_;
    QLabel* seriesSubtitle_;
    QLabel* programName_;
    QLabel* freewareMark_;
    QPlainTextEdit* notice_;
    QLabel* creditLine_;
    QLabel* webAddress_;
    QPushButton* okButton_;
};
