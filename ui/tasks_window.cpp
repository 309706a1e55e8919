/*
 * Builds the window of ready tasks once, in the constructor: createTask turns each entry of
 * ReadyTasks() into a box, and the boxes stand one under another in a scrolling list. Texts are
 * translated while the widgets are built, so a window already made keeps the language it was made
 * in. A box reveals its answers by itself, while its load button only emits a signal carrying the
 * chosen setup. TasksInterface and createTask share a property on the heading labels, and the
 * accessibility factory is installed before the first label is made.
 */
#include "ui/tasks_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include "appearance/task_texts.h"
#include "lab_control/ready_tasks.h"
#include "ui/translated_text.h"

namespace {

namespace texts = appearance::tasks;

QString Shown(std::string_view polish) { return kolidar::TranslatedText("Tasks", polish); }

// Plain text keeps a "<" in a task from being read as markup.
QLabel* Paragraph(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

constexpr const char* kHeadingProperty = "kolidarTaskHeading";

// Screen readers meet the tasks as a window of their own, and each task's
// title as a heading, so that their heading keys go from task to task.
QAccessibleInterface* TasksInterface(const QString& /*className*/, QObject* object) {
    if (auto* window = qobject_cast<TasksWindow*>(object)) return new QAccessibleWidget(window, QAccessible::Window);
    // A label without the property yields an invalid QVariant, which reads as false, so ordinary
    // paragraphs fall through.
    if (auto* label = qobject_cast<QLabel*>(object); label != nullptr && label->property(kHeadingProperty).toBool()) {
        return new QAccessibleWidget(label, QAccessible::Heading);
    }
    // Null leaves the object to the other factories and to Qt's own interfaces.
    return nullptr;
}

}  // namespace

TasksWindow::TasksWindow(std::string decimalSeparator, QWidget* owner)
    : QWidget(owner, Qt::Window), decimalSeparator_(std::move(decimalSeparator)) {
    // A static local, so the factory is installed once per process however many windows are made.
    static const bool installed = [] {
        QAccessible::installFactory(TasksInterface);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("Zadania"));
    setWindowTitle(Shown(texts::kTasksTitle));
    setAccessibleName(Shown(texts::kTasksTitle));

    // Made without a parent, because setWidget() below hands it to the scroll area.
    auto* list = new QWidget;
    auto* listLayout = new QVBoxLayout(list);
    for (int i = 0; i < static_cast<int>(lab_control::ReadyTasks().size()); ++i) {
        if (i > 0) {
            auto* rule = new QFrame(list);
            rule->setFrameShape(QFrame::HLine);
            listLayout->addWidget(rule);
        }
        listLayout->addWidget(createTask(i, list));
    }
    // Takes up the spare height, so that short contents stay at the top instead of spreading out.
    listLayout->addStretch();

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("taskList"));
    scroll->setWidget(list);
    // The list follows the viewport's width, which is what makes the paragraphs wrap again on
    // resizing.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setAccessibleName(Shown(texts::kTasksTitle));

    auto* close = new QPushButton(Shown(texts::kClose), this);
    close->setObjectName(QStringLiteral("zamknijZadania"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // A plain QWidget, unlike a QDialog, does not close on Escape by itself.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
    setMinimumSize(340, 360);
}

// `index` counts from 0 and must be below ReadyTasks().size(); object names count from 1. The box
// returned belongs to `parent`.
QWidget* TasksWindow::createTask(int index, QWidget* parent) {
    // The load button's handler uses this reference long after the method returns, so the task
    // must outlive the box.
    const lab_control::ReadyTask& task = lab_control::ReadyTasks()[static_cast<size_t>(index)];
    const QString number = QString::number(index + 1);
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("zadanie") + number);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 4, 0, 4);

    auto* heading = new QLabel(Shown(task.title), box);
    heading->setObjectName(QStringLiteral("zadanieTytul") + number);
    heading->setWordWrap(true);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.15);
    heading->setFont(headingFont);
    heading->setProperty(kHeadingProperty, true);
    heading->setAccessibleName(heading->text());
    // An interface Qt made for the label before it was marked is dropped,
    // so that the next query makes the heading's.
    if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(heading)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    }
    layout->addWidget(heading);
    auto* where = new QLabel(
        Shown(task.screen == lab_control::TaskScreen::Main ? texts::kOnMainScreen : texts::kInTheLab), box);
    QFont whereFont = where->font();
    whereFont.setItalic(true);
    where->setFont(whereFont);
    layout->addWidget(where);
    layout->addWidget(Paragraph(Shown(task.text), box));

    int q = 0;
    for (const lab_control::TaskQuestion& question : task.questions) {
        ++q;
        // Question 2 of task 3 gets "3_2", hence "odpowiedz3_2" and "pokazOdpowiedz3_2".
        const QString tag = number + QLatin1Char('_') + QString::number(q);
        layout->addWidget(Paragraph(QString::number(q) + QStringLiteral(". ") + Shown(question.question), box));
        auto* answer = Paragraph(
            QString::fromStdString(lab_control::AnswerText(Shown(question.answer).toStdString(), question.expected,
                                                           decimalSeparator_)),
            box);
        answer->setObjectName(QStringLiteral("odpowiedz") + tag);
        answer->setIndent(16);
        answer->hide();
        auto* show = new QPushButton(Shown(texts::kShowAnswer), box);
        show->setObjectName(QStringLiteral("pokazOdpowiedz") + tag);
        // The visible caption is the same for each question, so the spoken name carries the
        // number.
        show->setAccessibleName(Shown(texts::kShowAnswerNamed).arg(q));
        // Focus comes last: hiding the button that holds it would otherwise pass it to some other
        // widget. The button stays hidden, so an answer once shown remains shown.
        connect(show, &QPushButton::clicked, answer, [answer, show] {
            answer->show();
            show->hide();
            answer->setFocus();
        });
        // Set after Paragraph(), whose mouse-selectable text gives a label click focus only; Tab
        // would pass over the answer.
        answer->setFocusPolicy(Qt::TabFocus);
        auto* row = new QHBoxLayout;
        row->addSpacing(16);
        row->addWidget(show);
        row->addStretch();
        layout->addLayout(row);
        layout->addWidget(answer);
    }

    auto* load = new QPushButton(Shown(texts::kLoadSetup), box);
    load->setObjectName(QStringLiteral("wczytajZadanie") + number);
    load->setAccessibleName(Shown(texts::kLoadSetupNamed).arg(Shown(task.title)));
    connect(load, &QPushButton::clicked, this, [this, &task] {
        if (task.screen == lab_control::TaskScreen::Main) {
            emit mainScreenSetupChosen(task.sliders);
        } else {
            emit labSetupChosen(std::string(task.labSetup));
        }
    });
    auto* row = new QHBoxLayout;
    row->addWidget(load);
    row->addStretch();
    layout->addLayout(row);
    return box;
}
