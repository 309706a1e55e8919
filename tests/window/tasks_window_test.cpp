// "Zadania" driven as a user drives it: opened from the main window's menu
// bar, each task's "Wczytaj" clicked (the main screen's sliders move to the
// task's setup, also in the middle of a run; the lab opens with the task's
// setup), an answer shown, and what screen readers get of the window.
#include <QAccessible>
#include <QLabel>
#include <QPushButton>

#include <string>
#include <variant>

#include "lab/setup_file.h"
#include "lab_control/ready_tasks.h"
#include "tests/window/form_fixture.h"
#include "ui/lab_window.h"
#include "ui/tasks_window.h"

namespace windowtest {
namespace {

using testsupport::ControlNamed;

// The lookups go by object name on each call, so they follow windows that appear in the middle of
// a test: tasks() and lab() give null as long as the form has no such child. button() and click()
// dereference tasks(), so a test has to call open() first. The comma handed to FormTest matches
// the one the answer test passes to AnswerText().
class TasksWindowTest : public FormTest {
protected:
    TasksWindowTest() : FormTest(",") {}
    TasksWindow* tasks() { return form->findChild<TasksWindow*>(QStringLiteral("Zadania")); }
    TasksWindow& open() {
        action("Zadania1").trigger();
        TasksWindow* window = tasks();
        EXPECT_NE(window, nullptr);
        return *window;
    }
    QPushButton& button(const QString& name) { return *ControlNamed<QPushButton>(*tasks(), name); }
    void click(const QString& name) { QTest::mouseClick(&button(name), Qt::LeftButton); }
    // Object names count tasks and questions from 1, the lists from 0: index 0 gives "1", so the
    // first task's button is "wczytajZadanie1".
    static QString Number(size_t index) { return QString::number(index + 1); }
    LabWindow* lab() { return form->findChild<LabWindow*>(QStringLiteral("Laboratorium")); }
};

// Loads each main-screen task twice, first idle and then in a run. The windows stay open across
// the passes, so a pass begins with what the last load left behind.
TEST_F(TasksWindowTest, AMainScreenTaskSetsTheSlidersIdleOrInARun) {
    form->show();
    open().show();
    for (size_t i = 0; i < lab_control::ReadyTasks().size(); ++i) {
        const lab_control::ReadyTask& task = lab_control::ReadyTasks()[i];
        if (task.screen != lab_control::TaskScreen::Main) continue;
        for (const bool running : {false, true}) {
            SCOPED_TRACE(task.title);
            SCOPED_TRACE(running ? "in a run" : "idle");
            // From another setup, so that every slider has to move.
            form->OpenSetup({sim::kSpeedMax, 7, 3});
            if (running) {
                // Direct calls drive the run, so the test does not wait for the real timer.
                form->StartClicked();
                for (int tick = 0; tick < 5; ++tick) form->TimerTicked();
                // Shows that the run has locked the sliders; without this, finding them enabled
                // after the click would not prove that loading ended the run.
                ASSERT_FALSE(slidersEnabled());
            }
            click(QStringLiteral("wczytajZadanie") + Number(i));
            EXPECT_TRUE(slidersEnabled());
            EXPECT_FALSE(timer().isActive());
            EXPECT_EQ(slider("suwakv1").value(), task.sliders.speed);
            EXPECT_EQ(slider("suwakm1").value(), task.sliders.mass);
            EXPECT_EQ(slider("suwakb").value(), task.sliders.impact);
            // The run control took them: the experiment starts from them.
            EXPECT_EQ(state().m, sim::MassRatioFromPosition(task.sliders.mass));
            EXPECT_EQ(state().b, sim::ImpactFromPosition(task.sliders.impact));
            EXPECT_EQ(state().v1, sim::SpeedFromPosition(task.sliders.speed));
            // In the running pass this shows that loading discards the five ticks and begins a new
            // experiment.
            EXPECT_EQ(state().x1, sim::kStartX);
        }
    }
    // Null, not merely hidden: no main-screen task has created the lab window.
    EXPECT_EQ(lab(), nullptr);
}

TEST_F(TasksWindowTest, ALabTaskOpensTheLabWithItsSetup) {
    form->show();
    open().show();
    for (size_t i = 0; i < lab_control::ReadyTasks().size(); ++i) {
        const lab_control::ReadyTask& task = lab_control::ReadyTasks()[i];
        if (task.screen != lab_control::TaskScreen::Lab) continue;
        SCOPED_TRACE(task.title);
        // Taken anew before each click, so the comparison below covers what this one task could
        // have changed.
        const auto before = state();
        click(QStringLiteral("wczytajZadanie") + Number(i));
        // An ASSERT, as the checks below dereference lab().
        ASSERT_NE(lab(), nullptr);
        EXPECT_TRUE(lab()->isVisible());
        // The expected setup comes from the task's own text. std::get throws if ReadSetupFile()
        // returns anything but a Setup, so an unreadable text fails the test too.
        EXPECT_EQ(lab()->control().setup(), std::get<lab::Setup>(lab::ReadSetupFile(task.labSetup)));
        EXPECT_EQ(lab()->control().refusal().message, "");
        EXPECT_EQ(state(), before) << "the main screen is left as it was";
    }
}

TEST_F(TasksWindowTest, AnAnswerShowsOnAskingWithTheProgramsFigure) {
    // A child of a hidden window reports itself as not visible, so the window has to be shown for
    // isVisible() to tell the answers apart.
    open().show();
    // Indexes 3 and 1 are the "4_2" in the object names below: fourth task, second question.
    // Reordering the tasks means changing both, and the literal figure with them.
    const lab_control::TaskQuestion& question = lab_control::ReadyTasks()[3].questions[1];
    QLabel& answer = *ControlNamed<QLabel>(*tasks(), "odpowiedz4_2");
    EXPECT_FALSE(answer.isVisible());
    click(QStringLiteral("pokazOdpowiedz4_2"));
    EXPECT_TRUE(answer.isVisible());
    EXPECT_FALSE(button(QStringLiteral("pokazOdpowiedz4_2")).isVisible());
    // AnswerText() ties the label to the model's figure; the literal below pins the figure itself,
    // which a mistake inside AnswerText() would otherwise get past.
    EXPECT_EQ(answer.text().toStdString(), lab_control::AnswerText(question.answer, question.expected, ","));
    EXPECT_TRUE(answer.text().startsWith(QStringLiteral("1,60 m/s"))) << answer.text().toStdString();
    // The others stay hidden.
    EXPECT_FALSE(ControlNamed<QLabel>(*tasks(), "odpowiedz4_1")->isVisible());
}

TEST_F(TasksWindowTest, ScreenReadersGetTheWindowTheHeadingsAndTheButtonsByName) {
    TasksWindow& window = open();
    window.show();
    QAccessibleInterface* windowInterface = QAccessible::queryAccessibleInterface(&window);
    ASSERT_NE(windowInterface, nullptr);
    EXPECT_EQ(windowInterface->role(), QAccessible::Window);
    EXPECT_EQ(windowInterface->text(QAccessible::Name), QStringLiteral("Zadania"));
    for (size_t i = 0; i < lab_control::ReadyTasks().size(); ++i) {
        const lab_control::ReadyTask& task = lab_control::ReadyTasks()[i];
        // The length is passed along, so the title needs no terminating null.
        const QString title = QString::fromUtf8(task.title.data(), static_cast<qsizetype>(task.title.size()));
        auto* heading = ControlNamed<QLabel>(window, QStringLiteral("zadanieTytul") + Number(i));
        QAccessibleInterface* headingInterface = QAccessible::queryAccessibleInterface(heading);
        ASSERT_NE(headingInterface, nullptr);
        EXPECT_EQ(headingInterface->role(), QAccessible::Heading) << task.title;
        EXPECT_EQ(headingInterface->text(QAccessible::Name), title);
        QAccessibleInterface* load = QAccessible::queryAccessibleInterface(&button(QStringLiteral("wczytajZadanie") + Number(i)));
        EXPECT_EQ(load->role(), QAccessible::Button);
        // The title in the name tells the load buttons apart when one is read out on its own.
        EXPECT_EQ(load->text(QAccessible::Name), QStringLiteral("Wczytaj: ") + title);
        for (size_t q = 0; q < task.questions.size(); ++q) {
            QAccessibleInterface* show = QAccessible::queryAccessibleInterface(
                &button(QStringLiteral("pokazOdpowiedz") + Number(i) + QLatin1Char('_') + Number(q)));
            // The spoken number is the question's within its task and starts again at 1:
            // "pokazOdpowiedz2_1" is read as question 1.
            EXPECT_EQ(show->text(QAccessible::Name), QStringLiteral("Pokaż odpowiedź na pytanie ") + Number(q));
        }
    }
    // Every button reachable from the keyboard.
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        // A bit test, since Qt::StrongFocus and Qt::WheelFocus contain the TabFocus bit as well;
        // NoFocus and ClickFocus fail it.
        EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus) << button->objectName().toStdString();
    }
}

}  // namespace
}  // namespace windowtest
