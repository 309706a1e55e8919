/*
 * Builds the about dialog once, in its constructor, by placing children at fixed pixel positions;
 * afterwards the only code that runs here is the key handler. The frame is shaped first, then the
 * pictures, labels, notice box and button are added, and focus order and screen reader names are
 * set last, when the children exist.
 */
#include "ui/about_dialog.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/dialog_controls.h"
#include "ui/help_dialog_frame.h"
#include "ui/help_dialog_parts.h"
#include "ui/screen_readers.h"
#include "ui/translated_help_texts.h"

namespace {

// The parent passed to the constructor owns the box and deletes it, so callers keep a plain
// pointer.
QPlainTextEdit* AddNoticeBox(QWidget& parent) {
    auto* memo = new QPlainTextEdit(kolidar::help_text::kFreewareNotice.toString(), &parent);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setGeometry(72, 128, 321, 153);
    memo->setFont(kolidar::PixelFont(QStringLiteral("Arial"), 12));
    memo->setReadOnly(true);
    // Read-only, but still reachable with Tab and scrollable with the keys.
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // With both bars hidden, text that exceeds the fixed box is reached only by scrolling with the
    // keys or mouse.
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = memo->palette();
    // Base is the colour behind the text; taking it from Button replaces the usual edit field
    // background.
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    memo->setPalette(palette);
    return memo;
}

}  // namespace

AboutDialog::AboutDialog(QWidget* owner) : QDialog(owner) {
    kolidar::ShapeHelpDialog(
        *this, {QStringLiteral("form2"), QCoreApplication::translate("Help", "O programie"), QSize(403, 331), 9});

    banner_ = kolidar::AddBanner(*this, QStringLiteral("Image1"), {8, 0});
    seriesHeading_ = kolidar::AddSeriesHeading(*this, QStringLiteral("Label2"), {72, 8});
    seriesSubtitle_ = kolidar::AddSeriesSubtitle(*this, QStringLiteral("Label3"), {72, 48});
    programName_ = kolidar::AddProgramName(*this, {152, 80});
    freewareMark_ = kolidar::AddFreewareMark(*this, {336, 88});
    notice_ = AddNoticeBox(*this);
    creditLine_ = kolidar::AddCreditLine(*this, QStringLiteral("Label1"), {72, 288});
    webAddress_ = kolidar::AddWebAddress(*this, QStringLiteral("Label4"), {73, 305});
    okButton_ = kolidar::AddOkButton(*this, {231, 292});

    setTabOrder(okButton_, notice_);
    kolidar::NameHelpDialogForScreenReaders(*this);
}

// A key that the helper reports as consumed stops here; the others get QDialog's normal handling.
void AboutDialog::keyPressEvent(QKeyEvent* event) {
    if (!kolidar::ConsumeCancelKey(*event)) QDialog::keyPressEvent(event);
}
