// One of "Pomiary"'s pictures with its words and numbers beside it as
// labels (render/measurement_labels.h): real text, which a screen reader
// reads and a pupil can select, while the picture's pixels stay free of it.
// The labels stand where the label list says, in the picture's pixels, and
// follow the picture when it is shown larger.
#pragma once

#include <QWidget>

#include <map>
#include <string>
#include <vector>

#include "render/measurement_labels.h"

class QLabel;
class PixelPicture;

class LabelledPicture : public QWidget {
    Q_OBJECT

public:
    // Takes `picture` as its child; `pictureWidth` is its width in the
    // picture's own pixels.
    LabelledPicture(PixelPicture* picture, int pictureWidth, render::LabelMargins margins, QWidget* parent = nullptr);

    // Labels no longer in the list are hidden, the others shown anew.
    void showLabels(const std::vector<render::PictureLabel>& labels);
    // The label of that name, or none.
    QLabel* label(const std::string& name) const;
    // Takes the picture's size now: a hidden picture tells of a new size
    // only once it is shown, and the window measures before that.
    void relayout();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place(QLabel& label, const render::PictureLabel& where) const;

    PixelPicture* picture_;
    int pictureWidth_;
    render::LabelMargins margins_;
    std::vector<render::PictureLabel> shown_;
    std::map<std::string, QLabel*> labels_;
};
