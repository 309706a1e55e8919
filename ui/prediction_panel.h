// "Przewiduj" in "Pomiary": before Start the pupil sets the balls'
// velocities after the collision, by dragging the arrows' tips in a copy of
// the picture (or moving them with keys) or by typing θ1, θ2, v1′ and v2′;
// after the run the measured arrows stand beside the predicted ones, with
// each error.
//
// A passive view of the measurements model: it sends what the pupil set as
// a whole prediction, and shows what the model then holds (locked while a
// run goes on).
#pragma once

#include <QGroupBox>

#include <array>
#include <optional>

#include "control/measurements_model.h"
#include "render/prediction_picture.h"
#include "ui/pixel_picture.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The picture's arrows as the pointer and the keys move them.
class PredictionPicture : public PixelPicture {
    Q_OBJECT

public:
    explicit PredictionPicture(QWidget* parent = nullptr);
    // Where the balls are in the picture, and which one the keys move.
    void setCentres(const std::array<render::Point, 2>& centres) { centres_ = centres; }
    void setTips(const std::array<std::optional<render::ArrowOffset>, 2>& tips) { tips_ = tips; }
    int selected() const { return selected_; }
    void setInteractive(bool on);

signals:
    // The tip of `ball`'s arrow to (dx, dy) picture pixels from its centre.
    void tipMoved(int ball, double dx, double dy);
    // A key turned the arrow by `tenths` of a degree or changed its speed
    // by `hundredths`.
    void arrowNudged(int ball, int tenths, int hundredths);
    void selectedChanged(int ball);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The pointer's position in picture pixels.
    QPointF PicturePoint(QPointF widgetPoint) const;
    void moveTip(QPointF widgetPoint);

    std::array<render::Point, 2> centres_{};
    std::array<std::optional<render::ArrowOffset>, 2> tips_{};
    int selected_ = 0;
    int dragging_ = -1;
    bool interactive_ = true;
};

class PredictionPanel : public QGroupBox {
    Q_OBJECT

public:
    PredictionPanel(const control::MeasurementsModel& model, QWidget* parent = nullptr);
    // The model's prediction, its lock and the run on show, anew.
    void showPrediction();

signals:
    void predictionEntered(const control::Prediction& prediction);
    void predictionCleared();

private:
    void fieldEdited(int field);
    // The prediction the fields and the arrows make now, empty fields as 0.
    control::Prediction Draft() const;
    void sendDraft(const control::Prediction& draft);
    void showPicture();

    const control::MeasurementsModel& model_;
    PredictionPicture* picture_ = nullptr;
    QLabel* status_ = nullptr;
    std::array<QLineEdit*, control::kPredictionFields> fields_{};
    std::array<QLabel*, control::kPredictionFields> problems_{};
    QLabel* errors_ = nullptr;
    QLabel* legend_ = nullptr;
    QPushButton* clear_ = nullptr;
};
