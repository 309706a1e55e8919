/*
 * Lets the pupil enter the angle and speed of both balls after the impact, by moving arrows in a
 * picture or typing in four fields, and shows the measured arrows and the errors beside them once
 * there is a run to compare with. The picture turns mouse and key events into signals; the panel
 * applies them to a draft, writes it into the fields and emits predictionEntered. Typed text goes
 * out by the same signal once all four fields parse. Nothing here writes to the model:
 * showPrediction and showPicture read it back, so they have to run after it changes.
 */
#include "ui/prediction_panel.h"

#include <QAccessible>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <string>

#include "appearance/prediction_texts.h"
#include "control/prediction.h"
#include "ui/translated_text.h"

namespace {

using control::PredictionField;

// The index into this array also picks the entry of fields_, problems_ and the constructor's name,
// symbol and accessible-name arrays, so all of them have to keep this order: both angles, then
// both speeds.
constexpr PredictionField kFields[] = {PredictionField::Theta1, PredictionField::Theta2, PredictionField::U1,
                                       PredictionField::U2};
// A pointer this near a tip (in picture pixels) takes that arrow.
constexpr double kGrabDistance = 14.0;

QString Shown(std::string_view polish) { return kolidar::TranslatedText("Measurements", polish); }

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A wrapped label's new text, and the height it takes at its fixed width:
// a label in a layout otherwise keeps the height of the text it had.
void SetWrappedText(QLabel* label, const QString& text) {
    // An unchanged text keeps the height it has. Otherwise the text goes in before the height is
    // asked for, since heightForWidth measures the current text, and the label needs its fixed
    // width by then.
    if (label->text() == text) return;
    label->setText(text);
    label->setFixedHeight(text.isEmpty() ? 0 : label->heightForWidth(label->width()));
}

// Takes the units a prediction is stored in: 300 and 150 mean 30.0° and a speed of 1.50. The
// result is an offset from the ball's centre, not a point in the picture.
render::ArrowOffset TipOf(int thetaTenths, int speedHundredths) {
    return control::ArrowFromVelocity(thetaTenths, speedHundredths);
}

}  // namespace

PredictionPicture::PredictionPicture(QWidget* parent)
    : PixelPicture(render::kPredictionPictureWidth, render::kPredictionPictureHeight, parent) {
    setObjectName(QStringLiteral("obrazPrzewidywania"));
    // Focus comes by Tab as well as by click; without it the arrow keys would not reach
    // keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::CrossCursor);
    setAccessibleName(Shown(appearance::kPredictPictureName));
}

// While off, presses are ignored and keys go to the base class. showPrediction calls this on each
// refresh, also in the middle of a drag.
void PredictionPicture::setInteractive(bool on) {
    interactive_ = on;
    // A drag goes on through the prediction it sends; a lock ends it.
    if (!on) dragging_ = -1;
    setCursor(on ? Qt::CrossCursor : Qt::ArrowCursor);
}

// Turns a widget position into picture pixels, the reverse of the mapping in paintEvent. At ratio
// 1.5 and scale 2, x = 30 is device pixel 45 and picture pixel 22.5. The result is fractional and
// can lie outside the picture when a drag leaves it.
QPointF PredictionPicture::PicturePoint(QPointF at) const {
    // As PixelPicture paints: k device pixels per picture pixel, the
    // picture at the widget's bottom.
    const qreal ratio = devicePixelRatioF();
    const qreal k = scale();
    // Rounded down just as paintEvent does it; with another rounding the pointer and the drawn
    // arrows would disagree vertically.
    const qreal bottom = std::floor(height() * ratio);
    const qreal top = (bottom - render::kPredictionPictureHeight * k) / ratio;
    return {at.x() * ratio / k, (at.y() - top) * ratio / k};
}

// Picks a ball, selects it and moves its tip to the pointer at once, so a click without a drag
// already sets an arrow.
void PredictionPicture::mousePressEvent(QMouseEvent* event) {
    if (!interactive_ || event->button() != Qt::LeftButton) return;
    const QPointF at = PicturePoint(event->position());
    // The arrow whose tip is nearest, within reach; else the ball nearer
    // the pointer, whose arrow then starts there.
    double nearest = kGrabDistance;
    int ball = -1;
    for (int i = 0; i < 2; ++i) {
        // A ball without a predicted arrow has no tip to grab; it can still be picked by its
        // centre below.
        if (!tips_[static_cast<size_t>(i)]) continue;
        const auto& tip = *tips_[static_cast<size_t>(i)];
        const double distance = std::hypot(at.x() - centres_[static_cast<size_t>(i)].x - tip[0],
                                           at.y() - centres_[static_cast<size_t>(i)].y - tip[1]);
        // Strictly less, so a tip exactly 14 pixels away is out of reach and a tie goes to the
        // first ball. With tips 10 and 6 pixels away the second ball is taken; with 14 and 20
        // neither is, and the centres decide.
        if (distance < nearest) {
            nearest = distance;
            ball = i;
        }
    }
    if (ball < 0) {
        const double to1 = std::hypot(at.x() - centres_[0].x, at.y() - centres_[0].y);
        const double to2 = std::hypot(at.x() - centres_[1].x, at.y() - centres_[1].y);
        ball = to1 <= to2 ? 0 : 1;
    }
    // Set before moveTip, which uses it as an index.
    dragging_ = ball;
    if (selected_ != ball) {
        // Stored before the signal goes out, because the panel's handler redraws the picture and
        // reads selected() while doing so.
        selected_ = ball;
        emit selectedChanged(ball);
    }
    moveTip(event->position());
}

void PredictionPicture::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_ >= 0 && (event->buttons() & Qt::LeftButton)) moveTip(event->position());
}

void PredictionPicture::mouseReleaseEvent(QMouseEvent* event) {
    if (dragging_ >= 0 && event->button() == Qt::LeftButton) {
        // The last position is sent while the drag still counts; after the reset moveTip would
        // index with -1.
        moveTip(event->position());
        dragging_ = -1;
    }
}

// Needs a drag in progress, with dragging_ 0 or 1. Sends the offset from the ball's centre in
// picture pixels, y growing downwards: a centre at (100, 60) and a pointer at (115, 50) give (15,
// -10).
void PredictionPicture::moveTip(QPointF widgetPoint) {
    const QPointF at = PicturePoint(widgetPoint);
    const render::Point centre = centres_[static_cast<size_t>(dragging_)];
    emit tipMoved(dragging_, at.x() - centre.x, at.y() - centre.y);
}

// Nudges are sent as changes, in tenths of a degree and hundredths of a speed unit: Left adds 10
// tenths, or 1°, and with Shift 100 tenths, or 10°; Up adds 0.10, with Shift 1.00. Handled keys
// return without the base class, so the event stays accepted and does not move on to the parent
// widget.
void PredictionPicture::keyPressEvent(QKeyEvent* event) {
    if (!interactive_) {
        PixelPicture::keyPressEvent(event);
        return;
    }
    // Shift makes each step ten times as large.
    const int times = (event->modifiers() & Qt::ShiftModifier) ? 10 : 1;
    switch (event->key()) {
        case Qt::Key_1:
        case Qt::Key_2: {
            const int ball = event->key() == Qt::Key_1 ? 0 : 1;
            if (ball != selected_) {
                selected_ = ball;
                emit selectedChanged(ball);
            }
            return;
        }
        case Qt::Key_Left: emit arrowNudged(selected_, 10 * times, 0); return;
        case Qt::Key_Right: emit arrowNudged(selected_, -10 * times, 0); return;
        case Qt::Key_Up: emit arrowNudged(selected_, 0, 10 * times); return;
        case Qt::Key_Down: emit arrowNudged(selected_, 0, -10 * times); return;
        default: PixelPicture::keyPressEvent(event);
    }
}

// Builds the widgets, connects them and fills them from the model. showPrediction comes last,
// since it touches the fields, the problem labels, the button and the picture.
PredictionPanel::PredictionPanel(const control::MeasurementsModel& model, QWidget* parent)
    : QGroupBox(Shown(appearance::kPredictBox), parent), model_(model) {
    setObjectName(QStringLiteral("Przewiduj1"));
    auto* layout = new QVBoxLayout(this);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("opisPrzewidywania"));
    status_->setWordWrap(true);
    status_->setFixedWidth(render::kPredictionPictureWidth);
    picture_ = new PredictionPicture(this);
    picture_->setAccessibleDescription(Shown(appearance::kPredictPictureKeys));
    legend_ = new QLabel(Shown(appearance::kPredictLegend), this);
    legend_->setWordWrap(true);
    legend_->setFixedWidth(render::kPredictionPictureWidth);
    // The legend's text does not change after this, so its height is worked out once.
    legend_->setFixedHeight(legend_->heightForWidth(render::kPredictionPictureWidth));
    auto* grid = new QGridLayout;
    const char* names[] = {"przewidywanyKat1", "przewidywanyKat2", "przewidywanaPredkosc1", "przewidywanaPredkosc2"};
    const char* symbols[] = {"θ1 (°):", "θ2 (°):", "v1′:", "v2′:"};
    const std::string_view accessible[] = {appearance::kPredictTheta1Name, appearance::kPredictTheta2Name,
                                           appearance::kPredictU1Name, appearance::kPredictU2Name};
    // Each field takes two grid rows, its label and edit in row 2i and its problem text in row 2i
    // + 1: the third field has rows 4 and 5.
    for (int i = 0; i < control::kPredictionFields; ++i) {
        auto* field = new QLineEdit(this);
        field->setObjectName(QString::fromLatin1(names[i]));
        field->setAccessibleName(Shown(accessible[i]));
        field->setMaxLength(8);
        field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("-180,0")) * 2);
        auto* label = new QLabel(QString::fromUtf8(symbols[i]), this);
        label->setBuddy(field);
        auto* problem = new QLabel(this);
        problem->setObjectName(QString::fromLatin1(names[i]) + QStringLiteral("Blad"));
        problem->setWordWrap(true);
        problem->setStyleSheet(QStringLiteral("color: #b00000"));
        problem->hide();
        problem->setFixedWidth(render::kPredictionPictureWidth);
        grid->addWidget(label, 2 * i, 0);
        grid->addWidget(field, 2 * i, 1, Qt::AlignLeft);
        // Below its field, as wide as the picture, so that it wraps the same
        // in every language.
        grid->addWidget(problem, 2 * i + 1, 0, 1, 2);
        fields_[static_cast<size_t>(i)] = field;
        problems_[static_cast<size_t>(i)] = problem;
        // textEdited fires for the pupil's typing but not for setText, so sendDraft and
        // showPrediction can fill the fields without coming back into fieldEdited.
        connect(field, &QLineEdit::textEdited, this, [this, i] { fieldEdited(i); });
    }
    grid->setColumnStretch(1, 1);
    clear_ = new QPushButton(Shown(appearance::kPredictClear), this);
    clear_->setObjectName(QStringLiteral("UsunPrzewidywanie1"));
    clear_->setAutoDefault(false);
    errors_ = new QLabel(this);
    errors_->setObjectName(QStringLiteral("bledyPrzewidywania"));
    errors_->setWordWrap(true);
    errors_->setFixedWidth(render::kPredictionPictureWidth);
    errors_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(status_);
    layout->addWidget(picture_);
    layout->addWidget(legend_);
    layout->addLayout(grid);
    layout->addWidget(clear_, 0, Qt::AlignLeft);
    layout->addWidget(errors_);
    layout->addStretch();

    connect(clear_, &QPushButton::clicked, this, &PredictionPanel::predictionCleared);
    // The signal carries one ball's arrow; Draft supplies the values of the other.
    connect(picture_, &PredictionPicture::tipMoved, this,
            [this](int ball, double dx, double dy) { sendDraft(control::WithArrow(Draft(), ball, dx, dy)); });
    connect(picture_, &PredictionPicture::arrowNudged, this, [this](int ball, int tenths, int hundredths) {
        sendDraft(control::Nudged(Draft(), ball, tenths, hundredths));
    });
    // Selecting a ball changes the drawing but no value, so no prediction is sent.
    connect(picture_, &PredictionPicture::selectedChanged, this, [this] { showPicture(); });
    showPrediction();
}

// The base for an arrow change: the model's prediction, or a default one, overlaid with each field
// whose text parses. Values typed but not yet sent, because other fields are still empty,
// therefore survive a drag. A field that does not parse leaves the base value in place.
control::Prediction PredictionPanel::Draft() const {
    control::Prediction draft = model_.prediction().value_or(control::Prediction{});
    for (int i = 0; i < control::kPredictionFields; ++i) {
        const std::string text = fields_[static_cast<size_t>(i)]->text().toStdString();
        const std::optional<int> value = control::ParsePredictedValue(kFields[i], text, model_.decimalSeparator());
        if (value) control::SetPredictedValue(kFields[i], draft, *value);
    }
    return draft;
}

void PredictionPanel::sendDraft(const control::Prediction& draft) {
    // The fields show what the arrows set, problems and all gone.
    for (int i = 0; i < control::kPredictionFields; ++i) {
        fields_[static_cast<size_t>(i)]->setText(
            FromUtf8(control::PredictedValueText(kFields[i], draft, model_.decimalSeparator())));
        // Hidden, but its text stays. If the same problem comes up again, SetWrappedText returns
        // early and setVisible in fieldEdited brings the label back.
        problems_[static_cast<size_t>(i)]->hide();
    }
    emit predictionEntered(draft);
}

// Runs on each keystroke in any field and checks all four, since the one just edited may be the
// last that was lacking.
void PredictionPanel::fieldEdited(int field) {
    // Each field says at once whether it is refused; a prediction is sent
    // once all four hold a value.
    bool complete = true;
    for (int i = 0; i < control::kPredictionFields; ++i) {
        const QString text = fields_[static_cast<size_t>(i)]->text().trimmed();
        const std::optional<int> value =
            control::ParsePredictedValue(kFields[i], text.toStdString(), model_.decimalSeparator());
        QLabel* problem = problems_[static_cast<size_t>(i)];
        // An empty field is not refused, so it shows no problem, but it has no value either and
        // holds the prediction back.
        const bool refused = !text.isEmpty() && !value;
        // A new problem is shown for the field being edited; for the others a problem that no
        // longer applies is cleared, and one that does is left as it is.
        if (i == field || !refused) {
            SetWrappedText(problem, refused ? FromUtf8(control::PredictionFieldProblem(
                                                  kFields[i], model_.decimalSeparator()))
                                            : QString());
            problem->setVisible(refused);
            fields_[static_cast<size_t>(i)]->setAccessibleDescription(problem->text());
        }
        complete &= value.has_value();
    }
    // Until then nothing is emitted, and the model keeps whatever prediction it had.
    if (!complete) return;
    // Each parse below has a value, because the loop above parsed the same trimmed texts and found
    // all four complete.
    control::Prediction prediction;
    for (int i = 0; i < control::kPredictionFields; ++i) {
        control::SetPredictedValue(kFields[i], prediction,
                                   *control::ParsePredictedValue(
                                       kFields[i], fields_[static_cast<size_t>(i)]->text().trimmed().toStdString(),
                                       model_.decimalSeparator()));
    }
    emit predictionEntered(prediction);
}

// Brings the whole panel in line with the model: texts, fields, lock, button, errors and picture.
// While locked the fields are read-only rather than disabled, so their values can still be
// selected and copied.
void PredictionPanel::showPrediction() {
    const bool locked = model_.predictionLocked();
    const control::FinishedRun* run = model_.PredictedRunOnShow();
    SetWrappedText(status_, Shown(locked ? (model_.prediction() ? appearance::kPredictLocked
                                                                : appearance::kPredictNone)
                                         : appearance::kPredictHint));
    for (int i = 0; i < control::kPredictionFields; ++i) {
        QLineEdit* field = fields_[static_cast<size_t>(i)];
        field->setReadOnly(locked);
        const std::optional<control::Prediction>& p = model_.prediction();
        if (!p) {
            // Emptied for the next run, unless the pupil is typing one.
            if (locked || !field->hasFocus()) field->clear();
            continue;
        }
        const std::string text = control::PredictedValueText(kFields[i], *p, model_.decimalSeparator());
        const std::optional<int> typed =
            control::ParsePredictedValue(kFields[i], field->text().trimmed().toStdString(), model_.decimalSeparator());
        // What the pupil typed stays as typed where it means the same.
        if (typed != control::PredictedValue(kFields[i], *p)) field->setText(FromUtf8(text));
    }
    if (locked) {
        for (QLabel* problem : problems_) problem->hide();
    }
    clear_->setEnabled(!locked && model_.prediction().has_value());
    picture_->setInteractive(!locked);
    // Without a predicted run on show the text is empty, and SetWrappedText folds the label to no
    // height.
    const QString errors = run != nullptr ? FromUtf8(control::PredictionErrorsText(*run, model_.decimalSeparator()))
                                          : QString();
    SetWrappedText(errors_, errors);
    errors_->setAccessibleName(errors);
    showPicture();
}

// Draws the arrows and gives the picture the same centres and tips for its hit tests. It also runs
// alone when just the selection changes.
void PredictionPanel::showPicture() {
    render::PredictionArrows arrows;
    const control::FinishedRun* run = model_.PredictedRunOnShow();
    // A run on show brings its own prediction, so the measured arrows stand beside the values
    // predicted for that run and not beside the model's current ones.
    const std::optional<control::Prediction> p = run != nullptr ? run->prediction : model_.prediction();
    if (p) {
        arrows.predicted[0] = TipOf(p->theta1Tenths, p->u1Hundredths);
        arrows.predicted[1] = TipOf(p->theta2Tenths, p->u2Hundredths);
    }
    if (run != nullptr) {
        // The measured arrows from the listed values, as the picture draws
        // velocities: 10 pixels per speed unit.
        auto measured = [](double speed, const std::optional<double>& theta) -> std::optional<render::ArrowOffset> {
            // A ball without a measured angle gets no measured arrow.
            if (!theta) return std::nullopt;
            return control::MeasuredArrow(speed, *theta);
        };
        arrows.measured[0] = measured(run->u1, run->theta1);
        arrows.measured[1] = measured(run->u2, run->theta2);
    }
    // No arrow is marked as selected while locked, as the keys cannot move it then.
    if (!model_.predictionLocked()) arrows.selected = picture_->selected();
    const int impact = run != nullptr ? run->impactPosition : model_.impactPosition();
    // Centres and tips have to come from the same impact position and arrows as the image;
    // otherwise a press would grab at places where nothing is drawn.
    picture_->setCentres(render::ContactCentres(impact));
    picture_->setTips(arrows.predicted);
    picture_->showPicture(render::RasterizePredictionPicture(impact, arrows));
    // What the arrows say, for screen readers.
    QString description = Shown(appearance::kPredictPictureKeys);
    if (p) {
        // The values are read out ball by ball, angle then speed, which is not the order of
        // kFields.
        const std::string& sep = model_.decimalSeparator();
        description += QStringLiteral(" θ1 %1°, v1′ %2; θ2 %3°, v2′ %4.")
                           .arg(FromUtf8(control::PredictedValueText(PredictionField::Theta1, *p, sep)),
                                FromUtf8(control::PredictedValueText(PredictionField::U1, *p, sep)),
                                FromUtf8(control::PredictedValueText(PredictionField::Theta2, *p, sep)),
                                FromUtf8(control::PredictedValueText(PredictionField::U2, *p, sep)));
    }
    // The picture is redrawn on every refresh; the comparison keeps screen readers from being
    // notified when the words are the same.
    if (picture_->accessibleDescription() != description) {
        picture_->setAccessibleDescription(description);
        QAccessibleEvent event(picture_, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}
