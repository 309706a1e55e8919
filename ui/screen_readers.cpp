#include "ui/screen_readers.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QDialog>
#include <QLabel>
#include <QMenuBar>
#include <QSlider>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "control/picture_description.h"
#include "ui/screen_reader_texts.h"
#include "ui/translated_text.h"

namespace kolidar {

namespace {

namespace words = screen_reader;

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString Said(std::string_view polish) { return TranslatedText("ScreenReader", polish); }

bool Named(const QObject& object, std::string_view name) { return object.objectName() == FromUtf8(name); }

// What a slider position means, in the units its label shows.
double ShownValue(const QSlider& slider, int position) {
    if (Named(slider, words::kMassSlider.objectName)) return sim::MassRatioFromPosition(position);
    if (Named(slider, words::kImpactSlider.objectName)) return sim::ImpactFromPosition(position);
    return position;  // the speed slider's label shows its position
}

const words::SliderWords* WordsFor(const QObject& object) {
    for (const words::SliderWords* slider : {&words::kSpeedSlider, &words::kMassSlider, &words::kImpactSlider}) {
        if (Named(object, slider->objectName)) return slider;
    }
    return nullptr;
}

// A slider read in the quantity it sets: the mass slider's positions 1..9
// read 0.2 .. 5, as its label shows them, not as positions.  Qt's own
// slider interface would give the bare positions.
class ParameterSlider : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    ParameterSlider(QSlider* slider, const words::SliderWords& sliderWords)
        : QAccessibleWidget(slider, QAccessible::Slider), words_(sliderWords) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return valueLabelText();
        return QAccessibleWidget::text(kind);
    }

    QVariant currentValue() const override { return ShownValue(slider(), slider().value()); }
    QVariant minimumValue() const override { return ShownValue(slider(), slider().minimum()); }
    QVariant maximumValue() const override { return ShownValue(slider(), slider().maximum()); }
    QVariant minimumStepSize() const override {
        // The smallest change one arrow key makes, to a millionth: the
        // positions' values are decimals that doubles only approximate.
        const int step = slider().singleStep();
        double smallest = maximumValue().toDouble() - minimumValue().toDouble();
        for (int position = slider().minimum(); position + step <= slider().maximum(); ++position) {
            smallest = std::min(smallest, ShownValue(slider(), position + step) - ShownValue(slider(), position));
        }
        return std::round(smallest * 1e6) / 1e6;
    }
    // To the position whose value is nearest, as a pupil would set it by hand.
    void setCurrentValue(const QVariant& value) override {
        if (!slider().isEnabled()) return;
        const double wanted = value.toDouble();
        int nearest = slider().minimum();
        for (int position = slider().minimum(); position <= slider().maximum(); ++position) {
            if (std::abs(ShownValue(slider(), position) - wanted) < std::abs(ShownValue(slider(), nearest) - wanted)) {
                nearest = position;
            }
        }
        slider().setValue(nearest);
    }

private:
    QSlider& slider() const { return *static_cast<QSlider*>(widget()); }
    QString valueLabelText() const {
        const auto* label = slider().parentWidget()->findChild<QLabel*>(FromUtf8(words_.valueLabel));
        return label != nullptr ? label->text() : QString::number(slider().value());
    }

    const words::SliderWords& words_;
};

// The status line as a status bar whose name is its text: QLabel::setText
// reports each change as a change of name, which screen readers hear.
class StatusLine : public QAccessibleWidget {
public:
    explicit StatusLine(QLabel* label) : QAccessibleWidget(label, QAccessible::StatusBar) {}
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

// Where announcements come from: an empty notification inside the status
// line.  Screen readers (Orca) voice a notification when it is shown, so
// each announcement hides it, renames it and shows it again; it has no size
// and paints nothing, so the window looks as before.
constexpr std::string_view kAnnouncerName = "kolidarAnnouncer";

class Announcement : public QAccessibleWidget {
public:
    explicit Announcement(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Notification) {}
};

QWidget* Announcer(QWidget& mainWindow) {
    auto* status = mainWindow.findChild<QLabel*>(QStringLiteral("StaticText1"));
    if (status == nullptr) return nullptr;
    auto* announcer = status->findChild<QWidget*>(FromUtf8(kAnnouncerName), Qt::FindDirectChildrenOnly);
    if (announcer == nullptr) {
        announcer = new QWidget(status);
        announcer->setObjectName(FromUtf8(kAnnouncerName));
        announcer->setGeometry(0, 0, 0, 0);
        announcer->setAttribute(Qt::WA_TransparentForMouseEvents);
        announcer->setFocusPolicy(Qt::NoFocus);
    }
    return announcer;
}

void Announce(QWidget& mainWindow, const QString& text) {
    QWidget* announcer = Announcer(mainWindow);
    if (announcer == nullptr || announcer->accessibleName() == text) return;
    announcer->hide();
    announcer->setAccessibleName(text);
    announcer->show();
}

QAccessibleInterface* WindowControlInterface(const QString& /*className*/, QObject* object) {
    if (auto* slider = qobject_cast<QSlider*>(object)) {
        if (const words::SliderWords* sliderWords = WordsFor(*slider)) return new ParameterSlider(slider, *sliderWords);
        return nullptr;
    }
    if (auto* label = qobject_cast<QLabel*>(object); label != nullptr && Named(*label, "StaticText1")) {
        return new StatusLine(label);
    }
    if (auto* widget = qobject_cast<QWidget*>(object); widget != nullptr && Named(*widget, kAnnouncerName)) {
        return new Announcement(widget);
    }
    // The picture and the red ball beside the speed slider are pictures,
    // not bare panes.
    if (auto* widget = qobject_cast<QWidget*>(object);
        widget != nullptr && (Named(*widget, "wykres1") || Named(*widget, "Shape1"))) {
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    }
    return nullptr;
}

// Makes Qt ask WindowControlInterface first from now on, and drops what it
// made for `object` before, so the next query makes the program's own.
void UseOwnInterface(QObject* object) {
    static const bool installed = [] {
        QAccessible::installFactory(&WindowControlInterface);
        return true;
    }();
    (void)installed;
    if (object == nullptr) return;
    if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(object)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    }
}

template <typename Control>
Control* Find(QWidget& parent, std::string_view name) {
    return parent.findChild<Control*>(FromUtf8(name));
}

}  // namespace

void NameControlsForScreenReaders(QWidget& mainWindow) {
    for (const words::SliderWords* sliderWords : {&words::kSpeedSlider, &words::kMassSlider, &words::kImpactSlider}) {
        if (auto* slider = Find<QSlider>(mainWindow, sliderWords->objectName)) {
            slider->setAccessibleName(Said(sliderWords->name));
            slider->setAccessibleDescription(Said(sliderWords->description));
            UseOwnInterface(slider);
        }
    }
    if (auto* mark = Find<QWidget>(mainWindow, "Shape1")) {
        mark->setAccessibleName(Said(words::kBallMarkName));
        UseOwnInterface(mark);
    }
    if (auto* picture = Find<QWidget>(mainWindow, "wykres1")) {
        picture->setAccessibleName(TranslatedText("Picture", control::kPictureName));
        UseOwnInterface(picture);
    }
    UseOwnInterface(Find<QLabel>(mainWindow, "StaticText1"));
    // Made now, while the window is hidden, so that it shows with it.
    UseOwnInterface(Announcer(mainWindow));
    if (auto* menuBar = Find<QMenuBar>(mainWindow, "MainMenu1")) {
        menuBar->setAccessibleName(Said(words::kMenuBarName));
    }
}

void DescribePicture(QWidget& mainWindow, std::string_view words) {
    auto* picture = Find<QWidget>(mainWindow, "wykres1");
    if (picture == nullptr) return;
    const QString description = FromUtf8(words);
    if (picture->accessibleDescription() != description) picture->setAccessibleDescription(description);
}

void Announce(QWidget& mainWindow, std::string_view words) { Announce(mainWindow, FromUtf8(words)); }

void AnnounceStatus(QWidget& mainWindow) {
    if (auto* status = Find<QLabel>(mainWindow, "StaticText1")) Announce(mainWindow, status->text());
}

void NameHelpDialogForScreenReaders(QDialog& dialog) {
    const std::array<std::pair<std::string_view, std::string_view>, 4> names{{
        {"RichEdit1", words::kDescriptionBoxName},
        {"Memo1", words::kNoticeBoxName},
        {"Image1", words::kBannerName},
        {"Image2", words::kBannerName},
    }};
    for (const auto& [objectName, name] : names) {
        if (auto* control = Find<QWidget>(dialog, objectName)) control->setAccessibleName(Said(name));
    }
}

}  // namespace kolidar
