// The windows through Qt's accessibility layer, as a screen reader's bridge
// reads them: names, roles, the sliders' shown values, the status line's
// changes and the picture's description over a run.
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/support/controls.h"
#include "ui/main_window.h"
#include "ui/about_dialog.h"
#include "ui/description_dialog.h"

namespace {

class Accessibility : public ::testing::Test {
protected:
    Accessibility() : form(std::make_unique<MainWindow>(",")) {}

    QAccessibleInterface& of(const char* name) {
        QObject* control = testsupport::ControlNamed<QObject>(*form, QString::fromLatin1(name));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        EXPECT_NE(face, nullptr) << name;
        return *face;
    }
    QSlider& slider(const char* name) { return *testsupport::ControlNamed<QSlider>(*form, QString::fromLatin1(name)); }
    void trigger(const char* command) {
        testsupport::ControlNamed<QAction>(*form, QString::fromLatin1(command))->trigger();
    }
    std::unique_ptr<MainWindow> form;
};

TEST_F(Accessibility, EveryControlOfTheWindowHasAPolishName) {
    struct Expected {
        const char* object;
        QAccessible::Role role;
        QString name;
    };
    const Expected expected[] = {
        {"suwakv1", QAccessible::Slider, QStringLiteral("Prędkość początkowa kuli 1, v1")},
        {"suwakm1", QAccessible::Slider, QStringLiteral("Stosunek mas m = m1/m2")},
        {"suwakb", QAccessible::Slider, QStringLiteral("Parametr zderzenia b")},
        {"wykres1", QAccessible::Graphic, QStringLiteral("Rysunek zderzenia")},
        {"Shape1", QAccessible::Graphic, QStringLiteral("Czerwona kula 1")},
        {"StaticText1", QAccessible::StatusBar, QStringLiteral("Ustaw parametry i nasiśnij Start")},
        {"MainMenu1", QAccessible::MenuBar, QStringLiteral("Menu")},
        {"opis1", QAccessible::StaticText, QStringLiteral("Prędkości początkowa")},
        {"opisv1", QAccessible::StaticText, QStringLiteral("6")},
    };
    for (const Expected& control : expected) {
        QAccessibleInterface& face = of(control.object);
        EXPECT_EQ(face.role(), control.role) << control.object;
        EXPECT_EQ(face.text(QAccessible::Name), control.name) << control.object;
    }
    for (const char* name : {"suwakv1", "suwakm1", "suwakb"}) {
        EXPECT_FALSE(of(name).text(QAccessible::Description).isEmpty()) << name;
    }
    // The menu commands are read by their visible texts, without the '&'.
    QAccessibleInterface& menuBar = of("MainMenu1");
    QStringList commands;
    for (int i = 0; i < menuBar.childCount(); ++i) commands << menuBar.child(i)->text(QAccessible::Name);
    EXPECT_EQ(commands, (QStringList{"Start", "Stop", "Restart", "Koniec", "Pomiary", "Laboratorium", "Zadania", "Pomoc"}));
}

// Each slider reads the quantity its label shows, not its position.
TEST_F(Accessibility, SlidersReadTheValuesTheirLabelsShow) {
    struct Expected {
        const char* slider;
        int position;
        double value, minimum, maximum;
        QString label;
    };
    const Expected expected[] = {
        {"suwakv1", 9, 9, 2, 10, QStringLiteral("9")},
        {"suwakm1", 2, 0.4, 0.2, 5, QStringLiteral("0,4")},
        {"suwakm1", 7, 3, 0.2, 5, QStringLiteral("3")},
        {"suwakb", 37, 0.37, 0, 1.99, QStringLiteral("0,37")},
    };
    for (const Expected& row : expected) {
        slider(row.slider).setValue(row.position);
        QAccessibleInterface& face = of(row.slider);
        QAccessibleValueInterface* value = face.valueInterface();
        ASSERT_NE(value, nullptr) << row.slider;
        EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), row.value) << row.slider;
        EXPECT_DOUBLE_EQ(value->minimumValue().toDouble(), row.minimum) << row.slider;
        EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), row.maximum) << row.slider;
        EXPECT_EQ(face.text(QAccessible::Value), row.label) << row.slider;
    }
    // One arrow key's step: 0.2 at the light end of the mass slider, and
    // two positions of the impact slider.
    EXPECT_DOUBLE_EQ(of("suwakm1").valueInterface()->minimumStepSize().toDouble(), 0.2);
    EXPECT_DOUBLE_EQ(of("suwakb").valueInterface()->minimumStepSize().toDouble(), 0.02);
}

// A screen reader may set a value: the slider goes to the nearest position,
// and nowhere while the sliders are locked.
TEST_F(Accessibility, SettingAValueMovesTheSliderToTheNearestPosition) {
    of("suwakm1").valueInterface()->setCurrentValue(2.4);
    EXPECT_EQ(slider("suwakm1").value(), 6);  // m = 2
    of("suwakb").valueInterface()->setCurrentValue(1.234);
    EXPECT_EQ(slider("suwakb").value(), 123);
    of("suwakv1").valueInterface()->setCurrentValue(50.0);
    EXPECT_EQ(slider("suwakv1").value(), 10);
    trigger("Start1");
    of("suwakv1").valueInterface()->setCurrentValue(3.0);
    EXPECT_EQ(slider("suwakv1").value(), 10);
}

// The status line's name is its text, so each change reaches a screen
// reader as a change of name (the test over AT-SPI hears it).
TEST_F(Accessibility, TheStatusLineReadsItsText) {
    const std::pair<const char*, QString> steps[] = {
        {"Start1", QStringLiteral("Aby zmienić parametry wybierz \"Restart\"")},
        {"Stop11", QStringLiteral("Aby zmienić parametry wybierz \"Restart\"")},
        {"wyczysc1", QStringLiteral("Ustaw parametry i nasiśnij \"Start\"")},
    };
    for (const auto& [command, status] : steps) {
        trigger(command);
        EXPECT_EQ(of("StaticText1").text(QAccessible::Name), status) << command;
    }
}

// Over a run the words change at contact and at the end, and Restart
// brings back the first ones.
TEST_F(Accessibility, ThePictureDescribesARunAsItGoes) {
    const auto description = [this] { return of("wykres1").text(QAccessible::Description); };
    std::vector<QString> said{description()};
    EXPECT_TRUE(said[0].endsWith(QStringLiteral("v1 = 6,00, v2 = 0,00. Kule jeszcze się nie zderzyły.")))
        << said[0].toStdString();
    trigger("Start1");
    for (int tick = 0; tick < 2000 && testsupport::ControlNamed<QTimer>(*form, "Timer1")->isActive(); ++tick) {
        form->TimerTicked();
        if (description() != said.back()) said.push_back(description());
    }
    ASSERT_EQ(said.size(), 3U);
    EXPECT_TRUE(said[1].contains(QStringLiteral("Kule zderzyły się."))) << said[1].toStdString();
    EXPECT_FALSE(said[1].contains(QStringLiteral("zatrzymały"))) << said[1].toStdString();
    EXPECT_TRUE(said[2].endsWith(
        QStringLiteral("Prędkości po zderzeniu: v1 = 3,00, v2 = 5,20. Obie kule zatrzymały się na brzegu pola.")))
        << said[2].toStdString();
    trigger("wyczysc1");
    EXPECT_EQ(description(), said[0]);
}

// What is announced: a notification in the status line, shown anew with
// each news, which screen readers voice wherever the focus is.  The bus
// test hears it shown; here its words are checked at each step.
TEST_F(Accessibility, AnnouncesTheStatusAndTheRunsResults) {
    const auto announced = [this]() -> QString {
        QAccessibleInterface& status = of("StaticText1");
        for (int i = 0; i < status.childCount(); ++i) {
            if (status.child(i)->role() == QAccessible::Notification) return status.child(i)->text(QAccessible::Name);
        }
        ADD_FAILURE() << "no notification in the status line";
        return {};
    };
    slider("suwakv1").setValue(8);  // the slider's own value is voiced
    EXPECT_EQ(announced(), QString());
    trigger("Start1");
    EXPECT_EQ(announced(), QStringLiteral("Aby zmienić parametry wybierz \"Restart\""));
    std::vector<QString> news;
    for (int tick = 0; tick < 2000 && testsupport::ControlNamed<QTimer>(*form, "Timer1")->isActive(); ++tick) {
        form->TimerTicked();
        if (news.empty() || announced() != news.back()) news.push_back(announced());
    }
    ASSERT_EQ(news.size(), 3U);
    EXPECT_TRUE(news[1].contains(QStringLiteral("Kule zderzyły się. Prędkości po zderzeniu:")))
        << news[1].toStdString();
    EXPECT_EQ(news[2], of("wykres1").text(QAccessible::Description));
    trigger("wyczysc1");
    EXPECT_EQ(announced(), QStringLiteral("Ustaw parametry i nasiśnij \"Start\""));
}

TEST_F(Accessibility, TheSpeedSliderChangesThePicturesWords) {
    slider("suwakv1").setValue(8);
    EXPECT_TRUE(of("wykres1").text(QAccessible::Description).contains(QStringLiteral("v1 = 8,00")));
}

// A window of its own, as the main window is (AT-SPI's "frame"), named by
// its title, and no pane of the main window's.
TEST_F(Accessibility, PomiaryIsAWindowNamedByItsTitle) {
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form.get())->role(), QAccessible::Window);
    trigger("Pomiary1");
    QWidget* measurements = testsupport::ControlNamed<QWidget>(*form, QStringLiteral("formPomiary"));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(measurements);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Window);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Pomiary"));
    EXPECT_TRUE(measurements->isWindow());
}

TEST_F(Accessibility, TheHelpDialogsNameTheirTexts) {
    struct Expected {
        const char* object;
        QString name;
    };
    DescriptionDialog description(form.get());
    AboutDialog about(form.get());
    const std::pair<QDialog*, Expected> expected[] = {
        {&description, {"form3", QStringLiteral("Opis programu")}},
        {&description, {"RichEdit1", QStringLiteral("Opis programu")}},
        {&description, {"Image2", QStringLiteral("Baner serii programów dydaktycznych Fizyk")}},
        {&description, {"OKButton", QStringLiteral("OK")}},
        {&about, {"form2", QStringLiteral("O programie")}},
        {&about, {"Memo1", QStringLiteral("Informacja o programie")}},
        {&about, {"Image1", QStringLiteral("Baner serii programów dydaktycznych Fizyk")}},
        {&about, {"Label3", QStringLiteral("Seria programów dydaktycznych")}},
    };
    for (const auto& [dialog, row] : expected) {
        QObject* control = dialog->objectName() == QLatin1String(row.object)
                               ? dialog
                               : testsupport::ControlNamed<QObject>(*dialog, QString::fromLatin1(row.object));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name), row.name) << row.object;
    }
}

}  // namespace
