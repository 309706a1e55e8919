/*
 * Builds the whole help dialog in its constructor: one wrapped label for each help paragraph, then
 * a closing button, in a window sized to fit them.
 */
#include "ui/measurements_help.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "appearance/measurements_texts.h"
#include "ui/translated_text.h"

MeasurementsHelp::MeasurementsHelp(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("pomocPomiary"));
    const QString title = kolidar::TranslatedText("Measurements", appearance::kHelpTitle);
    setWindowTitle(title);
    setAccessibleName(title);
    auto* layout = new QVBoxLayout(this);
    // About as wide as "Pomiary"'s table: the paragraphs read as lines, not columns.
    constexpr int kTextWidth = 440;
    for (std::string_view paragraph : appearance::kHelpParagraphs) {
        auto* text = new QLabel(kolidar::TranslatedText("Measurements", paragraph), this);
        text->setWordWrap(true);
        // With the width fixed, the wrapped text alone decides how tall each label is.
        text->setFixedWidth(kTextWidth);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        layout->addWidget(text);
    }
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(kolidar::TranslatedText("Measurements", appearance::kHelpClose),
                                            QDialogButtonBox::AcceptRole);
    close->setObjectName(QStringLiteral("zamknijPomocPomiary"));
    close->setDefault(true);
    // A click on a button with the accept role makes the box emit accepted, which closes the
    // dialog.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    // The dialog follows the layout's size hint, so longer texts make it taller and the user
    // cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
