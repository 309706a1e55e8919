#include "ui/description_dialog.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

#include "ui/dialog_controls.h"
#include "ui/help_dialog_frame.h"
#include "ui/help_dialog_parts.h"
#include "ui/screen_readers.h"
#include "ui/translated_text.h"

namespace {

// Windows' code for the Central European character set, which the Polish of
// the text needs.
constexpr int kCentralEuropeanCharSet = 238;

constexpr int kPointsPerInch = 72;

// The description's runs carry appearance's colours and UTF-8 texts, shared
// with the web page; the dialog takes them as Qt's colours and QStrings.
Qt::GlobalColor QtColour(appearance::RunColour colour) {
    switch (colour) {
        case appearance::RunColour::Red: return Qt::red;
        case appearance::RunColour::Blue: return Qt::blue;
        case appearance::RunColour::Black: break;
    }
    return Qt::black;
}

// The run's text in the language of the moment.
QString QtText(const appearance::DescriptionRun& run) { return kolidar::TranslatedText("Description", run.text); }

QTextEdit* AddDescriptionBox(QWidget& parent) {
    auto* edit = new QTextEdit(&parent);
    edit->setObjectName(QStringLiteral("RichEdit1"));
    edit->setGeometry(72, 104, 353, 233);
    edit->setFont(kolidar::PixelFont(QStringLiteral("Times New Roman"), 13));
    edit->setReadOnly(true);
    edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    edit->setAcceptRichText(false);
    edit->setLineWrapMode(QTextEdit::WidgetWidth);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The box opens holding one empty line, with the caret after it, so the
    // text starts on the second line.
    edit->setPlainText(QStringLiteral("\n"));
    edit->moveCursor(QTextCursor::End);
    return edit;
}

}  // namespace

DescriptionDialog::DescriptionDialog(QWidget* owner) : QDialog(owner) {
    kolidar::ShapeHelpDialog(
        *this, {QStringLiteral("form3"), QCoreApplication::translate("Help", "Opis programu"), QSize(432, 379), 11});

    banner_ = kolidar::AddBanner(*this, QStringLiteral("Image2"), {8, 8});
    seriesHeading_ = kolidar::AddSeriesHeading(*this, QStringLiteral("Label3"), {72, 8});
    seriesSubtitle_ = kolidar::AddSeriesSubtitle(*this, QStringLiteral("Label4"), {72, 48});
    programName_ = kolidar::AddProgramName(*this, {152, 72});
    freewareMark_ = kolidar::AddFreewareMark(*this, {336, 72});
    descriptionBox_ = AddDescriptionBox(*this);
    creditLine_ = kolidar::AddCreditLine(*this, QStringLiteral("Label1"), {40, 344});
    webAddress_ = kolidar::AddWebAddress(*this, QStringLiteral("Label2"), {41, 361});
    okButton_ = kolidar::AddOkButton(*this, {191, 344});

    setTabOrder(okButton_, descriptionBox_);
    kolidar::NameHelpDialogForScreenReaders(*this);
    FillDescription();
}

void DescriptionDialog::keyPressEvent(QKeyEvent* event) {
    if (!kolidar::ConsumeCancelKey(*event)) QDialog::keyPressEvent(event);
}

void DescriptionDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Building the text left the caret, and so the view, at its end; the
    // reader starts at the top.  The caret itself stays where it is.
    descriptionBox_->verticalScrollBar()->setValue(0);
}

void DescriptionDialog::FillDescription() {
    SetBaseFont(kCentralEuropeanCharSet, QStringLiteral("Times New Roman"), 10);
    AppendRun(QString());
    for (const appearance::DescriptionRun& run : appearance::DescriptionRuns()) {
        if (run.look) SetRunStyle(*run.look);
        switch (run.placement) {
            case appearance::RunPlacement::AtCaret: AppendRun(QtText(run)); break;
            case appearance::RunPlacement::NewParagraph: AppendParagraph(QtText(run)); break;
            case appearance::RunPlacement::StyleOnly: break;
        }
    }
}

void DescriptionDialog::SetBaseFont(int charSet, const QString& face, int pointSize) {
    // Qt text is Unicode throughout: a character set needs no selecting, any
    // face with Latin Extended-A glyphs shows the Polish letters.
    Q_UNUSED(charSet);
    QTextCharFormat format;
    format.setFontFamilies({face});
    descriptionBox_->mergeCurrentCharFormat(format);

    // Points become whole pixels at the screen's resolution, rounded the way
    // the layout's pixel heights were derived (10 points at 96 dpi: 13 px).
    const int dpi = descriptionBox_->logicalDpiY();
    QFont font = descriptionBox_->font();
    font.setPixelSize((pointSize * dpi + kPointsPerInch / 2) / kPointsPerInch);
    descriptionBox_->setFont(font);
}

void DescriptionDialog::SetRunStyle(const appearance::RunLook& look) {
    // A style set replaces the previous one: absent styles are switched off.
    QTextCharFormat format;
    format.setForeground(QColor(QtColour(look.colour)));
    format.setFontWeight(look.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(look.italic);
    format.setFontUnderline(look.underline);
    descriptionBox_->mergeCurrentCharFormat(format);
}

void DescriptionDialog::AppendRun(const QString& text) { descriptionBox_->insertPlainText(text); }

void DescriptionDialog::AppendParagraph(const QString& text) {
    // A new paragraph at the end takes the look last set, even one set with
    // no text after it, and the caret follows it so later runs continue it.
    const QTextCharFormat pending = descriptionBox_->currentCharFormat();
    QTextCursor cursor = descriptionBox_->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock(cursor.blockFormat(), pending);
    cursor.insertText(text, pending);
    descriptionBox_->setTextCursor(cursor);
}
