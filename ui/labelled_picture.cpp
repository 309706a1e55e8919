/*
 * Keeps text labels placed around a picture widget and sizes itself to hold both. Labels are
 * created by name on first use and kept for reuse, hidden when not listed. New labels and picture
 * resizes both end in relayout(), which works from the last list shown, so the two cannot drift
 * apart.
 */
#include "ui/labelled_picture.h"

#include <QEvent>
#include <QLabel>
#include <QPalette>

#include "ui/pixel_picture.h"

LabelledPicture::LabelledPicture(PixelPicture* picture, int pictureWidth, render::LabelMargins margins, QWidget* parent)
    : QWidget(parent), picture_(picture), pictureWidth_(pictureWidth), margins_(margins) {
    picture_->setParent(this);
    picture_->installEventFilter(this);
    relayout();
}

// isHidden() tells only of an explicit hide, so a label is found even before the window is shown.
QLabel* LabelledPicture::label(const std::string& name) const {
    const auto found = labels_.find(name);
    return found == labels_.end() || found->second->isHidden() ? nullptr : found->second;
}

void LabelledPicture::showLabels(const std::vector<render::PictureLabel>& labels) {
    for (auto& [name, label] : labels_) label->hide();
    for (const render::PictureLabel& where : labels) {
        // Two entries of one name share one label: the later one's text and place win.
        QLabel*& label = labels_[where.name];
        if (label == nullptr) {
            label = new QLabel(this);
            label->setObjectName(picture_->objectName() + QLatin1Char('_') + QString::fromStdString(where.name));
            label->setTextInteractionFlags(Qt::TextSelectableByMouse);
            // On the picture's white, not on the window's face.
            label->setAutoFillBackground(false);
        }
        label->setText(QString::fromStdString(where.text));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(where.color.r, where.color.g, where.color.b));
        label->setPalette(palette);
        label->adjustSize();
        label->show();
        label->raise();
    }
    // Stored before relayout(), which places labels from this list; its at() finds every name
    // because the loop above made them.
    shown_ = labels;
    relayout();
}

bool LabelledPicture::eventFilter(QObject* watched, QEvent* event) {
    // The event is only watched, so the picture still handles its own resize.
    if (watched == picture_ && event->type() == QEvent::Resize) relayout();
    return QWidget::eventFilter(watched, event);
}

void LabelledPicture::relayout() {
    // The picture may be shown at a whole multiple of its pixels; the
    // margins and the labels' points grow with it, the text does not.
    const int factor = std::max(1, picture_->width() / std::max(1, pictureWidth_));
    picture_->move(margins_.left * factor, margins_.top * factor);
    setFixedSize(picture_->width() + (margins_.left + margins_.right) * factor,
                 picture_->height() + (margins_.top + margins_.bottom) * factor);
    for (const render::PictureLabel& where : shown_) {
        if (QLabel* shown = labels_.at(where.name)) place(*shown, where);
    }
}

void LabelledPicture::place(QLabel& label, const render::PictureLabel& where) const {
    // Whole division: a 200-pixel picture shown 400 wide gives 2, shown 390 wide gives 1.
    const int factor = std::max(1, picture_->width() / std::max(1, pictureWidth_));
    const QSize size = label.sizeHint();
    auto offset = [](render::TextAlign align, int extent) {
        switch (align) {
            case render::TextAlign::Start: return 0;
            case render::TextAlign::Centre: return extent / 2;
            case render::TextAlign::End: return extent;
        }
        return 0;
    };
    // With the picture at 20, where.x 50, factor 2 and an End label 30 wide, x is 20 + 100 - 30 =
    // 90.
    const int x = picture_->x() + where.x * factor - offset(where.horizontal, size.width());
    const int y = picture_->y() + where.y * factor - offset(where.vertical, size.height());
    label.setGeometry(x, y, size.width(), size.height());
}
