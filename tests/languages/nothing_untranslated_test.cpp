// In English and Ukrainian the real program shows no Polish: every widget,
// action, window title, accessible name and description, tooltip and the
// description dialog's text, through a whole run with "Pomiary" open.  The
// picture's words and the measurements' names read in the language, with
// the numbers as the readouts show them.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/measurements_model.h"
#include "control/picture_description.h"
#include "control/run_control.h"
#include "control/run_list.h"
#include "tests/languages/window_languages.h"
#include "tests/support/controls.h"
#include "ui/about_dialog.h"
#include "ui/description_dialog.h"
#include "ui/languages.h"
#include "ui/main_window.h"
#include "ui/measurements_window.h"

namespace languagetest {
namespace {

using appearance::Language;

// Every text a user or a screen reader gets of `root` and what it holds.
class ShownTexts {
public:
    // findChildren goes down the whole tree but leaves out the root, so the root is put in first.
    // Hidden children are collected too. Actions are not widgets and need a search of their own. A
    // window that is not a descendant of the root is missed, so callers collect those separately.
    // Repeated calls add to the same list.
    void collect(const QWidget& root) {
        std::vector<const QWidget*> widgets{&root};
        for (const QWidget* child : root.findChildren<QWidget*>()) widgets.push_back(child);
        for (const QWidget* widget : widgets) collectWidget(*widget);
        for (const QAction* action : root.findChildren<QAction*>()) {
            add(*action, action->text());
            add(*action, action->toolTip());
            add(*action, action->statusTip());
        }
    }

    // `where` is the object's name and its class, joined by a slash, so that a failure points to
    // the control.
    struct Text {
        QString where;
        QString text;
    };
    const std::vector<Text>& texts() const { return texts_; }

private:
    // Empty texts are left out, since most widgets have no tooltip or description and there is
    // nothing in them to check.
    void add(const QObject& object, const QString& text) {
        if (!text.isEmpty()) {
            texts_.push_back({object.objectName() + QLatin1Char('/') + object.metaObject()->className(), text});
        }
    }

    void collectWidget(const QWidget& widget) {
        // Only a window shows its title, so a title set on an inner widget is not counted as
        // shown.
        if (widget.isWindow()) add(widget, widget.windowTitle());
        add(widget, widget.accessibleName());
        add(widget, widget.accessibleDescription());
        add(widget, widget.toolTip());
        add(widget, widget.statusTip());
        add(widget, widget.whatsThis());
        // The casts give null for other types and accept subclasses, so one test for
        // QAbstractButton covers push buttons, check boxes and radio buttons alike.
        if (const auto* label = qobject_cast<const QLabel*>(&widget)) add(widget, label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) add(widget, button->text());
        if (const auto* menu = qobject_cast<const QMenu*>(&widget)) add(widget, menu->title());
        if (const auto* box = qobject_cast<const QComboBox*>(&widget)) {
            // The whole list is read, not only the chosen item, because the user sees the rest on
            // opening it.
            for (int i = 0; i < box->count(); ++i) add(widget, box->itemText(i));
        }
        if (const auto* table = qobject_cast<const QTableWidget*>(&widget)) {
            for (int c = 0; c < table->columnCount(); ++c) {
                // Qt gives null for a heading or a cell that was never set, hence the checks here
                // and below.
                if (const QTableWidgetItem* heading = table->horizontalHeaderItem(c)) add(widget, heading->text());
                for (int r = 0; r < table->rowCount(); ++r) {
                    if (const QTableWidgetItem* item = table->item(r, c)) add(widget, item->text());
                }
            }
        }
        // QTextEdit and QPlainTextEdit do not derive from one another, so each needs its own cast.
        // The plain text is taken so that markup cannot split a sentence and hide it from the
        // search.
        if (const auto* edit = qobject_cast<const QTextEdit*>(&widget)) add(widget, edit->toPlainText());
        if (const auto* edit = qobject_cast<const QPlainTextEdit*>(&widget)) add(widget, edit->toPlainText());
    }

    std::vector<Text> texts_;
};

// Catches Polish that is in no list of source texts, such as a string never passed to the
// translator. A word without these letters, like "Zmiana", slips through here and can only be
// caught by the comparison with the source texts.
bool HasPolishLetters(const QString& text) {
    static const QString polishOnly = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
    return std::any_of(text.begin(), text.end(), [](QChar c) { return polishOnly.contains(c); });
}

// Fails on a text that is a Polish source text with another translation, or
// that holds one of the description's sentences, or Polish letters.
void ExpectNoPolish(const ShownTexts& shown, const QSet<QString>& polish, const char* when) {
    // The failures are not fatal, so one run lists every offending text along with the stage given
    // in `when`.
    for (const ShownTexts::Text& text : shown.texts()) {
        const std::string where = std::string(when) + ": " + text.where.toStdString() + ": ";
        EXPECT_FALSE(polish.contains(text.text)) << where << text.text.toStdString();
        EXPECT_FALSE(HasPolishLetters(text.text)) << where << text.text.toStdString();
        // Looks for source texts inside longer ones, as where a sentence is joined to others.
        // "Zmiana", with 6 characters, is too short to be searched for. A text equal to the source
        // is left to the check above, so it is not reported twice by this one.
        for (const QString& source : polish) {
            // Sentences and runs of a longer text; short words could occur
            // inside another language's words.
            if (source.trimmed().size() >= 12 && text.text.size() > source.size() && text.text.contains(source)) {
                ADD_FAILURE() << where << "holds \"" << source.toStdString() << "\"";
            }
        }
    }
}

class NothingUntranslated : public InLanguage {};

TEST_P(NothingUntranslated, InTheWindowsDialogsAndScreenReaderTexts) {
    // Only texts whose translation differs are in the set; a word that reads the same in both
    // languages is no mistake.
    const QSet<QString> polish = PolishTextsTranslatedDifferently(language());
    MainWindow form(",");
    auto* start = testsupport::ControlNamed<QAction>(form, QStringLiteral("Start1"));
    auto* measurements = testsupport::ControlNamed<QAction>(form, QStringLiteral("Pomiary1"));
    auto* timer = testsupport::ControlNamed<QTimer>(form, QStringLiteral("Timer1"));
    // Fatal, because all three pointers are used below.
    ASSERT_TRUE(start && measurements && timer);
    // Opened before the run, so the window is there to be checked at each stage.
    measurements->trigger();
    {
        ShownTexts shown;
        shown.collect(form);
        // A separate top-level window need not be among the form's children. The application's
        // list also holds hidden windows, so only the visible ones are taken, and the form is
        // skipped as already collected.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != &form && window->isVisible()) shown.collect(*window);
        }
        ExpectNoPolish(shown, polish, "at start-up");
    }

    // Through a whole run: the status line while it runs, the picture's
    // words after the contact and at the end, the runs list and the values.
    start->trigger();
    {
        // No tick has been made by hand yet, so these are the texts that Start itself brings up.
        ShownTexts shown;
        shown.collect(form);
        ExpectNoPolish(shown, polish, "running");
    }
    // The ticks are called directly, so the test does not wait for real time. A stopped timer
    // marks the end of the run; the cap of 1000 keeps a run that does not end from looping on, and
    // the assertion below then fails.
    for (int tick = 0; tick < 1000 && timer->isActive(); ++tick) form.TimerTicked();
    ASSERT_FALSE(timer->isActive());
    testsupport::ControlNamed<QAction>(form, QStringLiteral("wyczysc1"))->trigger();
    ShownTexts afterRun;
    afterRun.collect(form);
    int windows = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // The same choice of windows as at start-up, but counted this time.
        if (window == &form || !window->isVisible()) continue;
        afterRun.collect(*window);
        ++windows;
    }
    // Without the count the test would pass with the window closed and its texts unchecked.
    // Another visible window, for instance one left open by an earlier test, fails here too.
    EXPECT_EQ(windows, 1) << "\"Pomiary\" should be open";
    ExpectNoPolish(afterRun, polish, "after a run");

    // The dialogs are not shown: their texts are set once they are built, and collect reads hidden
    // widgets as well. They are declared after the form and so destroyed before it; the other way
    // round, the form would delete its children, which live on the stack.
    AboutDialog about(&form);
    DescriptionDialog description(&form);
    ShownTexts dialogs;
    dialogs.collect(about);
    dialogs.collect(description);
    ExpectNoPolish(dialogs, polish, "help dialogs");
}

// "Zadania" with every answer asked for: the tasks' texts and the answers
// with their figures.
TEST_P(NothingUntranslated, InTheTasksWithEveryAnswerShown) {
    const QSet<QString> polish = PolishTextsTranslatedDifferently(language());
    MainWindow form(",");
    testsupport::ControlNamed<QAction>(form, QStringLiteral("Zadania1"))->trigger();
    // Looked up after the action is triggered, and as a descendant of the form, so the top-level
    // windows need no search here.
    auto* tasks = form.findChild<QWidget*>(QStringLiteral("Zadania"));
    ASSERT_NE(tasks, nullptr);
    int answers = 0;
    for (QAbstractButton* button : tasks->findChildren<QAbstractButton*>()) {
        // The answer buttons are known by the start of their object names. Renaming them would
        // leave the loop with nothing to click, which the count below catches.
        if (!button->objectName().startsWith(QStringLiteral("pokazOdpowiedz"))) continue;
        button->click();
        ++answers;
    }
    // There are six ready tasks with at least one question each, so fewer than six buttons means
    // that some answers were not opened.
    EXPECT_GE(answers, 6);
    // Collected only after all the clicks, so that the answers' texts are included.
    ShownTexts shown;
    shown.collect(*tasks);
    ExpectNoPolish(shown, polish, "Zadania");
}

// Polish is left out: there the source texts are what should be shown.
INSTANTIATE_TEST_SUITE_P(Languages, NothingUntranslated, ::testing::Values(Language::English, Language::Ukrainian),
                         LanguageName());

// The texts composed at run time, in each language.
struct ComposedCase {
    Language language;
    // The decimal comma stands in the English texts too, because the separator is handed to the
    // code by the caller and does not follow the language.
    std::string idle;         // the picture's words before Start, with "," for decimals
    std::string afterRun;     // ... and after a default run
    std::string firstRow;     // the values table's first row name
    std::string lastRow;      // ... and its last
    std::string energyAfter;  // the runs list's last heading
};

// GoogleTest finds this by argument lookup and prints the language code in place of the struct's
// raw bytes.
void PrintTo(const ComposedCase& c, std::ostream* out) { *out << appearance::LanguageCode(c.language); }

class ComposedTexts : public ::testing::TestWithParam<ComposedCase> {
protected:
    // If the language cannot be installed, the fatal failure here keeps the test body from running
    // in the wrong one.
    void SetUp() override { ASSERT_TRUE(kolidar::InstallLanguage(*qApp, GetParam().language)); }
    // The application object is shared by all tests in the program, so Polish is put back for
    // those that follow.
    void TearDown() override { kolidar::InstallLanguage(*qApp, Language::Polish); }
};

TEST_P(ComposedTexts, ReadInTheLanguageWithTheReadoutsNumbers) {
    const ComposedCase& c = GetParam();
    control::RunControl run(",");
    // Compared whole, so word order, punctuation and figures count along with the translation.
    EXPECT_EQ(control::PictureDescription(run.state(), ","), c.idle);
    run.Start();
    // The body is empty because the tick is made in the condition. After 1000 ticks the loop gives
    // up; the description would then lack its sentence on both balls having stopped, and the
    // comparison below would fail.
    for (int tick = 0; tick < 1000 && !run.Tick().ended; ++tick) {
    }
    EXPECT_EQ(control::PictureDescription(run.state(), ","), c.afterRun);

    const std::vector<std::string> rows = control::MeasurementsModel::RowNames();
    // Fatal, so that front() and back() are not called on an empty list.
    ASSERT_EQ(rows.size(), 7U);
    EXPECT_EQ(rows.front(), c.firstRow);
    EXPECT_EQ(rows.back(), c.lastRow);
    EXPECT_EQ(control::RunList::Header().back(), c.energyAfter);
    control::MeasurementsModel model(",");
    // The table has a row ahead of the named ones, so the first name stands in row 1, column 0.
    // This checks that the model's cells use the same translated names as RowNames.
    EXPECT_EQ(model.TableCells()[1][0], c.firstRow);
}

// clang-format off
const ComposedCase kComposed[] = {
    {Language::Polish,
     "Czerwona kula 1 leci na spoczywającą niebieską kulę 2. Prędkości przed zderzeniem: v1 = 6,00, v2 = 0,00. "
     "Kule jeszcze się nie zderzyły.",
     "Czerwona kula 1 uderzyła w spoczywającą niebieską kulę 2. Prędkości przed zderzeniem: v1 = 6,00, v2 = 0,00. "
     "Kule zderzyły się. Prędkości po zderzeniu: v1 = 3,00, v2 = 5,20. Obie kule zatrzymały się na brzegu pola.",
     "Kula 1 przed", "Zmiana", "Ek po"},
    {Language::English,
     "Red ball 1 is moving towards the resting blue ball 2. Speeds before the collision: v1 = 6,00, v2 = 0,00. "
     "The balls have not collided yet.",
     "Red ball 1 has hit the resting blue ball 2. Speeds before the collision: v1 = 6,00, v2 = 0,00. "
     "The balls have collided. Speeds after the collision: v1 = 3,00, v2 = 5,20. "
     "Both balls have stopped at the edge of the field.",
     "Ball 1 before", "Change", "Ek after"},
    {Language::Ukrainian,
     "Червона куля 1 летить на нерухому синю кулю 2. Швидкості до зіткнення: v1 = 6,00, v2 = 0,00. "
     "Кулі ще не зіткнулися.",
     "Червона куля 1 ударила нерухому синю кулю 2. Швидкості до зіткнення: v1 = 6,00, v2 = 0,00. "
     "Кулі зіткнулися. Швидкості після зіткнення: v1 = 3,00, v2 = 5,20. Обидві кулі зупинилися на краю поля.",
     "Куля 1 до", "Зміна", "Ek після"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Languages, ComposedTexts, ::testing::ValuesIn(kComposed),
                         [](const auto& info) { return std::string(appearance::LanguageCode(info.param.language)); });

}  // namespace
}  // namespace languagetest
