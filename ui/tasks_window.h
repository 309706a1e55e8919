// "Zadania": the ready tasks (lab_control/ready_tasks.h), each with its text,
// its questions, an answer shown on asking and a button that loads its
// setup.  The window decides nothing: a load button says which setup was
// chosen, and the main window opens it on its sliders or in the lab.
#pragma once

#include <QWidget>

#include <string>

#include "control/setup_link.h"

class TasksWindow : public QWidget {
    Q_OBJECT

public:
    explicit TasksWindow(std::string decimalSeparator, QWidget* owner = nullptr);

    // Wide enough for a task's lines to read as sentences; the list scrolls.
    QSize sizeHint() const override { return {460, 600}; }

signals:
    void mainScreenSetupChosen(control::SliderSetup setup);
    // The lab's setup file, as text.
    void labSetupChosen(const std::string& setupFile);

private:
    QWidget* createTask(int index, QWidget* parent);

    const std::string decimalSeparator_;
};
