/*
 * Builds the help dialogs' controls one at a time: each function places a widget of fixed size at
 * the caller's top-left corner, gives it its look and returns it for further adjustment. The
 * labels go through AddLabel with a rectangle from Box, while the banner and the button are set up
 * here directly. Box sizes and font heights are both in pixels, so a change to one calls for a
 * check of the other.
 */
#include "ui/help_dialog_parts.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "ui/banner_picture.h"
#include "ui/dialog_controls.h"
#include "ui/translated_help_texts.h"

namespace kolidar {

namespace {

QRect Box(QPoint topLeft, int width, int height) { return {topLeft, QSize(width, height)}; }

QFont ArialFont(int pixelHeight, QFont::Weight weight = QFont::Normal) {
    return PixelFont(QStringLiteral("Arial"), pixelHeight, weight);
}

}  // namespace

QLabel* AddBanner(QWidget& parent, const QString& name, QPoint topLeft) {
    // The box is a little smaller than the picture: drawn unscaled from the
    // top left, the picture is clipped at the right and bottom.
    auto* banner = new QLabel(&parent);
    banner->setObjectName(name);
    banner->setGeometry(Box(topLeft, 57, 329));
    // QLabel centres its content vertically by default, which would cut a picture taller than 329
    // pixels at the top as well.
    banner->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    banner->setPixmap(BannerPicture());
    return banner;
}

QLabel* AddSeriesHeading(QWidget& parent, const QString& name, QPoint topLeft) {
    return AddLabel(parent, name, Box(topLeft, 90, 37), PixelFont(QStringLiteral("Arial Black"), 26, QFont::Black),
                    help_text::kSeriesHeading.toString());
}

QLabel* AddSeriesSubtitle(QWidget& parent, const QString& name, QPoint topLeft) {
    // Takes the parent's font as it is at this call, so the dialog's font must be set beforehand.
    return AddLabel(parent, name, Box(topLeft, 177, 13), parent.font(), help_text::kSeriesSubtitle.toString());
}

QLabel* AddProgramName(QWidget& parent, QPoint topLeft) {
    return AddLabel(parent, QStringLiteral("StaticText6"), Box(topLeft, 112, 28), ArialFont(20, QFont::Bold),
                    help_text::kProgramName.toString(), Qt::blue);
}

QLabel* AddFreewareMark(QWidget& parent, QPoint topLeft) {
    return AddLabel(parent, QStringLiteral("StaticText8"), Box(topLeft, 57, 20), ArialFont(13),
                    help_text::kFreeware.toString(), Qt::red);
}

QLabel* AddCreditLine(QWidget& parent, const QString& name, QPoint topLeft) {
    return AddLabel(parent, name, Box(topLeft, 129, 14), ArialFont(11), help_text::kCreditLine.toString());
}

QLabel* AddWebAddress(QWidget& parent, const QString& name, QPoint topLeft) {
    QFont font = ArialFont(11);
    font.setUnderline(true);
    QLabel* label = AddLabel(parent, name, Box(topLeft, 138, 14), font, help_text::kAuthorWebAddress.toString());
    label->setToolTip(help_text::kWebAddressHint.toString());
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

QPushButton* AddOkButton(QDialog& dialog, QPoint topLeft) {
    auto* button = new QPushButton(QStringLiteral("OK"), &dialog);
    button->setObjectName(QStringLiteral("OKButton"));
    button->setGeometry(Box(topLeft, 75, 25));
    button->setDefault(true);
    // The dialog is not yet shown at this point; Qt remembers the choice and gives the button the
    // focus once the window becomes active.
    button->setFocus();
    // Accepting closes the dialog and makes its exec() return QDialog::Accepted.
    QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::accept);
    return button;
}

}  // namespace kolidar
