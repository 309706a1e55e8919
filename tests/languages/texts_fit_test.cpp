// The fixed layout holds in every language: the main window's texts keep
// clear of each other and of the sliders inside the client area, the status
// texts fit their box, the menu bar stays one row, the help dialogs' texts
// fit their boxes, and nothing in "Pomiary", in its prediction or in the
// lab's prediction is cut short.  Each menu and window keeps one
// accelerator per caption, none twice.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeySequence>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "appearance/status_texts.h"
#include "appearance/window_layout.h"
#include "control/measurements_model.h"
#include "tests/languages/window_languages.h"
#include "tests/support/controls.h"
#include "ui/about_dialog.h"
#include "ui/description_dialog.h"
#include "ui/lab_window.h"
#include "ui/labelled_picture.h"
#include "ui/languages.h"
#include "ui/main_window.h"
#include "ui/measurements_window.h"
#include "ui/translated_text.h"

namespace languagetest {
namespace {

using testsupport::ControlNamed;

QString Name(const QObject& object) { return object.objectName(); }

// Where a label's text lands: from its top left, as wide and high as the text.
QRect TextBox(const QLabel& label) { return {label.pos(), label.sizeHint()}; }

// The accelerator keys of these captions; each caption has one, none twice.
void ExpectOneDistinctAcceleratorEach(const QStringList& captions, const char* where) {
    // Builds up the keys seen so far, so each caption is compared with those before it. The
    // mnemonic is the letter after a single "&", taken with Alt and without regard to case:
    // "&Open" and "C&opy" both give Alt+O, so the second is reported as a repeat.
    QList<QKeySequence> keys;
    for (const QString& caption : captions) {
        const QKeySequence key = QKeySequence::mnemonic(caption);
        EXPECT_FALSE(key.isEmpty()) << where << ": no accelerator in " << caption.toStdString();
        EXPECT_FALSE(keys.contains(key)) << where << ": " << caption.toStdString() << " repeats "
                                         << key.toString().toStdString();
        // A missing accelerator is kept as an empty key, so a second caption without one fails
        // both checks.
        keys << key;
    }
}

// Adds nothing to the base; it is a type of its own so that the suite gets its own name and its
// own instantiation at the end. The base's SetUp runs before each test body, so a window built in
// the body is created with the language already in place.
class MainWindowTexts : public InLanguage {};

// Measures where each text would be drawn, taken from its size hint, and not the label's fixed
// box, because a long translation changes the first and not the second. Positions are relative to
// the parent widget, so the comparisons hold only while labels and sliders share the one parent.
TEST_P(MainWindowTexts, KeepClearOfEachOtherAndOfTheSlidersInsideTheClientArea) {
    MainWindow form(".");
    const QRect client(0, 0, appearance::kClientWidth, appearance::kClientHeight);
    std::vector<const QLabel*> texts;
    for (const appearance::StaticTextSettings& settings : appearance::kStaticTexts) {
        // The name is a string view, which need not end in a zero byte, so its length is passed
        // along.
        const auto* text = ControlNamed<QLabel>(
            form, QString::fromUtf8(settings.name.data(), static_cast<qsizetype>(settings.name.size())));
        // Stops the test here, because the pointer is dereferenced below and again in the pairwise
        // loop.
        ASSERT_NE(text, nullptr);
        texts.push_back(text);
        EXPECT_TRUE(client.contains(TextBox(*text))) << Name(*text).toStdString() << " leaves the client area";
        EXPECT_GE(text->width(), text->sizeHint().width()) << Name(*text).toStdString() << " is cut short";
        for (const char* sliderName : {"suwakv1", "suwakm1", "suwakb"}) {
            const auto* slider = ControlNamed<QSlider>(form, sliderName);
            ASSERT_NE(slider, nullptr);
            EXPECT_FALSE(TextBox(*text).intersects(slider->geometry()))
                << Name(*text).toStdString() << " covers " << sliderName;
        }
    }
    // Starting j at i + 1 takes each pair once and never compares a text with itself, which would
    // always overlap. Three texts give the pairs 0-1, 0-2 and 1-2.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            EXPECT_FALSE(TextBox(*texts[i]).intersects(TextBox(*texts[j])))
                << Name(*texts[i]).toStdString() << " overlaps " << Name(*texts[j]).toStdString() << ": "
                << texts[i]->text().toStdString() << " / " << texts[j]->text().toStdString();
        }
    }
}

// Translates and measures the status texts directly, so the simulation need not be driven into
// each state. The Polish text is the key for the lookup, and the label's own font supplies the
// metrics.
TEST_P(MainWindowTexts, StatusTextsFitTheirBox) {
    MainWindow form(".");
    const auto* status = ControlNamed<QLabel>(form, QStringLiteral("StaticText1"));
    ASSERT_NE(status, nullptr);
    // Pins the box to the layout's width first; a label that had grown with its content would make
    // the width check below meaningless.
    ASSERT_EQ(status->width(), appearance::kStatusLine.width);
    const QFontMetrics metrics(status->font());
    for (std::string_view polish :
         {appearance::kStatusAtStartUp, appearance::kStatusAfterRestart, appearance::kStatusRunning}) {
        const QString shown = kolidar::TranslatedText("MainWindow", polish);
        EXPECT_LE(metrics.horizontalAdvance(shown), status->width()) << shown.toStdString();
        EXPECT_LE(metrics.height(), status->height()) << shown.toStdString();
    }
}

TEST_P(MainWindowTexts, MenuBarIsOneRowAcrossTheWindowWithOneAcceleratorPerCommand) {
    MainWindow form(".");
    const auto* bar = ControlNamed<QMenuBar>(form, QStringLiteral("MainMenu1"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->width(), form.width());
    QStringList captions;
    for (QAction* action : bar->actions()) {
        // A command that does not fit goes behind the bar's extension button,
        // with no place of its own on the bar.
        const QRect place = bar->actionGeometry(action);
        EXPECT_FALSE(place.isEmpty()) << action->text().toStdString() << " is not on the bar";
        // The first command's top edge is the reference for the row, so a bar that wrapped would
        // show a different top from the second row on.
        EXPECT_EQ(place.top(), bar->actionGeometry(bar->actions().first()).top())
            << action->text().toStdString() << " wraps to another row";
        // QRect::right() is the last pixel inside the rectangle, hence the - 1: on a bar 400
        // pixels wide the last usable pixel is 399.
        EXPECT_LE(place.right(), bar->width() - 1) << action->text().toStdString() << " leaves the bar";
        captions << action->text();
    }
    // The exact count keeps the checks from passing on an empty or shortened bar. Adding or
    // removing a command means changing this number.
    EXPECT_EQ(captions.size(), 8);
    ExpectOneDistinctAcceleratorEach(captions, "menu bar");

    // The help menu is checked apart from the bar, so an entry in it may use the same letter as a
    // command on the bar. A separator would count as an action with an empty caption and fail both
    // the count and the accelerator check.
    const auto* help = ControlNamed<QMenu>(form, QStringLiteral("Pomoc1"));
    ASSERT_NE(help, nullptr);
    QStringList helpCaptions;
    for (const QAction* action : help->actions()) helpCaptions << action->text();
    EXPECT_EQ(helpCaptions.size(), 2);
    ExpectOneDistinctAcceleratorEach(helpCaptions, "help menu");
}

class DialogTexts : public InLanguage {};

// Every label's text inside its box; pictures (the banner) are clipped by
// design.
void ExpectLabelsFit(const QDialog& dialog) {
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text().isEmpty()) continue;
        EXPECT_LE(label->sizeHint().width(), label->width())
            << dialog.objectName().toStdString() << " " << Name(*label).toStdString() << ": "
            << label->text().toStdString();
    }
    // The buttons' boxes are fixed below the style's own minimum: the text
    // itself, with a few pixels' margin, must fit.
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        // The "&" only marks the accelerator and is not drawn as a character, so it is taken out
        // before measuring.
        const int textWidth = button->fontMetrics().horizontalAdvance(QString(button->text()).remove(QLatin1Char('&')));
        // With the margin of 8, a caption 60 pixels wide needs a button of at least 68.
        EXPECT_LE(textWidth + 8, button->width()) << button->text().toStdString();
    }
}

TEST_P(DialogTexts, AboutDialogsNoticeAndLabelsFit) {
    AboutDialog dialog;
    // The dialog is shown and its pending events handled before anything is measured, so that
    // sizes set during showing and layout are final.
    dialog.show();
    QApplication::processEvents();
    ExpectLabelsFit(dialog);
    // The notice has no scroll bar: all of it must show.
    const auto* notice = ControlNamed<QPlainTextEdit>(dialog, QStringLiteral("Memo1"));
    ASSERT_NE(notice, nullptr);
    // A maximum of 0 means there is nowhere to scroll to, so no line of the notice lies below the
    // visible part.
    EXPECT_EQ(notice->verticalScrollBar()->maximum(), 0) << notice->toPlainText().toStdString();
}

TEST_P(DialogTexts, DescriptionDialogsLabelsFit) {
    DescriptionDialog dialog;
    dialog.show();
    QApplication::processEvents();
    ExpectLabelsFit(dialog);
}

class MeasurementsTexts : public InLanguage {};

// The model after a default run, with its values and one finished run.
void RunDefaults(control::MeasurementsModel& model) {
    sim::SimState s;
    sim::Restart(s, sim::kSpeedDefault, sim::kMassDefault, sim::kImpactDefault);
    s.dt = sim::kRunningDt;
    // The limit of 400 ticks keeps the test from hanging should the end of the run never be
    // reached. The model sees only the state after the last tick, together with the same three
    // positions the run was started from.
    for (int tick = 0; tick < 400 && !control::RunHasEnded(s); ++tick) sim::Step(s);
    model.Update(s, sim::kSpeedDefault, sim::kMassDefault, sim::kImpactDefault);
}

// Leaves Polish installed when it returns, so a caller testing another language has to install
// that one again before building its own window.
QSize PolishWindowSize() {
    kolidar::InstallLanguage(*qApp, appearance::Language::Polish);
    control::MeasurementsModel model(",");
    RunDefaults(model);
    MeasurementsWindow window(model);
    window.show();
    QApplication::processEvents();
    return window.size();
}

TEST_P(MeasurementsTexts, AreNotCutShort) {
    // The Polish window fits beside the main window on a laptop's screen
    // (tests/desktop): a translation may not make it larger.
    const QSize polishSize = PolishWindowSize();
    // Undoes the switch to Polish made while taking the reference size. It has to come before the
    // window is built. In the Polish case the window is compared with its own equal.
    ASSERT_TRUE(kolidar::InstallLanguage(*qApp, language()));
    control::MeasurementsModel model(",");
    RunDefaults(model);
    MeasurementsWindow window(model);
    window.show();
    QApplication::processEvents();
    EXPECT_LE(window.width(), polishSize.width());
    EXPECT_LE(window.height(), polishSize.height());

    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().isEmpty()) continue;
        // A wrapped label can always be made narrow enough by adding lines, so the question is
        // whether the height needed at its present width fits. An unwrapped label stays on its
        // lines, so its width decides.
        if (label->wordWrap()) {
            EXPECT_LE(label->heightForWidth(label->width()), label->height()) << label->text().toStdString();
        } else {
            EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
        }
    }
    QStringList captions;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
        // Buttons without an accelerator are left out rather than reported; a table's corner
        // button, for one, is also a QAbstractButton and has no text.
        if (button->text().contains(QLatin1Char('&'))) captions << button->text();
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        // A label's accelerator moves the focus to its buddy, so these captions share one set of
        // keys with the buttons and are checked together with them.
        if (label->buddy() != nullptr) captions << label->text();
    }
    EXPECT_EQ(captions.size(), 4);
    ExpectOneDistinctAcceleratorEach(captions, "Pomiary");

    // The pictures' words and numbers stand inside their boxes, clear of
    // each other.
    for (const LabelledPicture* box : window.findChildren<LabelledPicture*>()) {
        std::vector<QRect> placed;
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            // isHidden() is true only for a label that was itself hidden, not for one whose parent
            // is, so labels in a closed part of the window are still checked.
            if (label->isHidden()) continue;
            EXPECT_TRUE(box->rect().contains(label->geometry())) << label->text().toStdString();
            for (const QRect& other : placed) {
                EXPECT_FALSE(other.intersects(label->geometry())) << label->text().toStdString();
            }
            placed.push_back(label->geometry());
        }
        // Without this, a picture whose labels were all hidden would pass with nothing compared.
        EXPECT_FALSE(placed.empty());
    }

    // The values table's row names fit its first column.
    const auto* values = ControlNamed<QTableWidget>(window, QStringLiteral("tabelaWartosci"));
    ASSERT_NE(values, nullptr);
    const QFontMetrics metrics(values->font());
    for (int row = 0; row < values->rowCount(); ++row) {
        const QTableWidgetItem* name = values->item(row, 0);
        ASSERT_NE(name, nullptr);
        // Qt's item views leave a few pixels' margin at each side of a cell.
        EXPECT_LE(metrics.horizontalAdvance(name->text()) + 8, values->columnWidth(0)) << name->text().toStdString();
    }
}

// "Przewiduj"'s panel, open, with every field's refusal on show and a
// prediction's errors after the run.
TEST_P(MeasurementsTexts, PredictionPanelTextsFit) {
    ASSERT_TRUE(kolidar::InstallLanguage(*qApp, language()));
    control::MeasurementsModel model(",");
    MeasurementsWindow window(model);
    // The test stands in for the program here: a prediction the window reports is entered in the
    // model, and what changed goes back to the window. Without this connection the model would
    // hold no prediction further down.
    QObject::connect(&window, &MeasurementsWindow::predictionEntered, &window,
                     [&](const control::Prediction& p) { window.showChanges(model.EnterPrediction(p)); });
    ControlNamed<QPushButton>(window, QStringLiteral("PokazPrzewiduj1"))->click();
    window.show();
    QApplication::processEvents();
    auto* panel = ControlNamed<QGroupBox>(window, QStringLiteral("Przewiduj1"));
    ASSERT_NE(panel, nullptr);
    const auto fields = panel->findChildren<QLineEdit*>();
    ASSERT_EQ(fields.size(), 4);
    for (QLineEdit* field : fields) {
        EXPECT_FALSE(field->accessibleName().isEmpty());
        // Typed as key events, since setText() would not emit textEdited as a user's typing does.
        // A letter is no number, which brings up the refusals.
        QTest::keyClicks(field, QStringLiteral("x"));
    }
    QApplication::processEvents();
    auto expectFits = [&](const char* when) {
        for (const QLabel* label : panel->findChildren<QLabel*>()) {
            // Asks whether the label would show with the window open, so texts the panel currently
            // hides are not measured.
            if (label->text().isEmpty() || !label->isVisibleTo(&window)) continue;
            if (label->wordWrap()) {
                EXPECT_LE(label->heightForWidth(label->width()), label->height())
                    << when << ": " << label->text().toStdString();
            } else {
                EXPECT_LE(label->sizeHint().width(), label->width()) << when << ": " << label->text().toStdString();
            }
        }
        // Covers the buttons of the whole window, not just the panel's, so those outside it are
        // measured while the panel is open.
        for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            EXPECT_LE(button->sizeHint().width(), button->width()) << when << ": " << button->text().toStdString();
        }
        EXPECT_LE(panel->fontMetrics().horizontalAdvance(panel->title()) + 16, panel->width())
            << panel->title().toStdString();
    };
    expectFits("refused");
    for (QLineEdit* field : fields) {
        // Emptied first so that the earlier letter cannot stay in front of the digit.
        field->clear();
        QTest::keyClicks(field, QStringLiteral("1"));
    }
    ASSERT_TRUE(model.prediction().has_value());
    // The prediction is already in the model when the run ends, so there is something to compare
    // the results with. The run updates the model behind the window's back, hence the explicit
    // showAll() before measuring.
    RunDefaults(model);
    window.showAll();
    QApplication::processEvents();
    auto* errors = ControlNamed<QLabel>(window, QStringLiteral("bledyPrzewidywania"));
    ASSERT_NE(errors, nullptr);
    // The fit check skips empty labels, so an empty error text would otherwise pass unmeasured.
    EXPECT_FALSE(errors->text().isEmpty());
    expectFits("after the run");
}

class LabPredictionTexts : public InLanguage {};

// The lab's prediction with every text it can show: the hint, the table's
// row names, the errors after the first collision, the buttons.
TEST_P(LabPredictionTexts, AreNotCutShort) {
    ASSERT_TRUE(kolidar::InstallLanguage(*qApp, language()));
    LabWindow window(",");
    window.show();
    QApplication::processEvents();
    ControlNamed<QPushButton>(window, QStringLiteral("labPredict"))->click();
    auto* group = ControlNamed<QWidget>(window, QStringLiteral("labPredictionGroup"));
    ASSERT_TRUE(group->isVisible());
    auto expectFits = [group](const char* when) {
        // Handled inside the lambda so that each call measures the layout after the latest clicks
        // and edits.
        QApplication::processEvents();
        for (const QLabel* label : group->findChildren<QLabel*>()) {
            if (label->text().isEmpty() || !label->isVisible()) continue;
            if (label->wordWrap()) {
                EXPECT_LE(label->heightForWidth(label->width()), label->height())
                    << when << ": " << label->text().toStdString();
            } else {
                EXPECT_LE(label->sizeHint().width(), label->width()) << when << ": " << label->text().toStdString();
            }
        }
        for (const QAbstractButton* button : group->findChildren<QAbstractButton*>()) {
            EXPECT_LE(button->sizeHint().width(), button->width()) << when << ": " << button->text().toStdString();
        }
        const auto* table = ControlNamed<QTableWidget>(*group, QStringLiteral("labPredictionTable"));
        const QFontMetrics metrics(table->verticalHeader()->font());
        for (int row = 0; row < table->rowCount(); ++row) {
            const QString name = table->verticalHeaderItem(row)->text();
            EXPECT_LE(metrics.horizontalAdvance(name) + 8, table->verticalHeader()->width())
                << when << ": " << name.toStdString();
            // The sum is the row's lower edge inside the viewport: a row starting at 60 and 30
            // high needs a viewport at least 90 high. Each row must therefore show without
            // scrolling.
            EXPECT_LE(table->rowViewportPosition(row) + table->rowHeight(row), table->viewport()->height())
                << when << ": row " << row << " hidden";
            for (int column = 0; column < table->columnCount(); ++column) {
                const QTableWidgetItem* item = table->item(row, column);
                // A cell that was never given an item returns null and has no text to measure.
                if (item == nullptr) continue;
                EXPECT_LE(metrics.horizontalAdvance(item->text()) + 8, table->columnWidth(column))
                    << when << ": " << item->text().toStdString();
            }
        }
    };
    expectFits("guessing");
    auto* table = ControlNamed<QTableWidget>(window, QStringLiteral("labPredictionTable"));
    // Setting an item's text makes the table emit its change signals, as an edit by hand does. The
    // value 0,5 uses the comma because the window was created with that separator.
    table->item(0, 0)->setText(QStringLiteral("-10"));
    table->item(1, 0)->setText(QStringLiteral("-10"));
    table->item(0, 1)->setText(QStringLiteral("0,5"));
    ControlNamed<QPushButton>(window, QStringLiteral("labNext"))->click();
    // The errors appear only after the first collision, so the second round of checks would
    // measure the wrong state if the step had not reached it.
    ASSERT_TRUE(window.control().FirstCollisionShown().has_value());
    expectFits("compared");
}

// Each suite below runs once per entry, so a language added here is covered by all of them.
constexpr appearance::Language kAll[] = {appearance::Language::Polish, appearance::Language::English,
                                         appearance::Language::Ukrainian};

// A parameterised suite runs no tests until it is instantiated, so a new fixture needs its own
// line here.
INSTANTIATE_TEST_SUITE_P(Languages, MainWindowTexts, ::testing::ValuesIn(kAll), LanguageName());
INSTANTIATE_TEST_SUITE_P(Languages, DialogTexts, ::testing::ValuesIn(kAll), LanguageName());
INSTANTIATE_TEST_SUITE_P(Languages, MeasurementsTexts, ::testing::ValuesIn(kAll), LanguageName());
INSTANTIATE_TEST_SUITE_P(Languages, LabPredictionTexts, ::testing::ValuesIn(kAll), LanguageName());

}  // namespace
}  // namespace languagetest
