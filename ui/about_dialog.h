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
    QLabel* Image1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* StaticText6;
    QLabel* StaticText8;
    QPlainTextEdit* Memo1;
    QLabel* Label1;
    QLabel* Label4;
    QPushButton* OKButton;
};
