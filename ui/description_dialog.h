// The description dialog: explains the physics of the experiment and the
// menu commands in a formatted, read-only text built run by run.
#pragma once

#include <QDialog>

#include "appearance/description_text.h"

class QLabel;
class QPushButton;
class QTextEdit;

class DescriptionDialog : public QDialog {
    Q_OBJECT

public:
    explicit DescriptionDialog(QWidget* owner = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // These act on descriptionBox_ at its caret, the way typing would.
    void SetBaseFont(int charSet, const QString& face, int pointSize);
    void SetRunStyle(const appearance::RunLook& look);
    void AppendRun(const QString& text);
    void AppendParagraph(const QString& text);
    void FillDescription();

    QLabel* banner_;
    QLabel* seriesHeading_;
    QLabel* seriesSubtitle_;
    QLabel* programName_;
    QLabel* freewareMark_;
    QTextEdit* descriptionBox_;
    QLabel* creditLine_;
    QLabel* webAddress_;
    QPushButton* okButton_;
};
