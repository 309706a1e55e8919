// "Zadania": the ready tasks, each a short text with questions and the setup
// it loads, on the main screen (three slider positions) or in the lab (a
// setup file).  Every answer names what the program computes for it, where
// and when, and the figure that computation gives, so that a test can run the
// engine and hold the figure to it; the front ends show the figure in the
// answer's text.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "control/setup_link.h"

namespace lab_control {

// What an answer is a figure of.
enum class TaskQuantity {
    // The main screen, once the balls have touched (sim::MeasureCollision):
    AngleBetweenPaths,  // degrees
    Ball1Angle,         // |direction| of ball 1 from its first direction, degrees
    Ball2Angle,         // the same for ball 2
    Ball1SpeedAfter,    // in the readouts' units
    // The lab (lab::World):
    EnergyLostPercent,  // the first contact of two balls, per cent of the kinetic energy before it
    BallSpeed,          // ball `ball` (from 0) at `atSeconds`, m/s
    CentreOfMassSpeed,  // at `atSeconds`, m/s
};

struct TaskAnswer {
    TaskQuantity quantity = TaskQuantity::AngleBetweenPaths;
    double value = 0.0;  // as shown: rounded to `decimals`
    int decimals = 0;
    int ball = 0;
    double atSeconds = 0.0;
    // The main screen's setup this answer is about, where it is not the
    // task's own (a question that asks to move a slider).
    bool ownSliders = false;
    control::SliderSetup sliders;
};

struct TaskQuestion {
    std::string_view question;  // KOLIDAR_TEXT("Tasks", ...)
    std::string_view answer;    // the same, with "%1" for the figure
    TaskAnswer expected;
};

enum class TaskScreen { Main, Lab };

struct ReadyTask {
    std::string_view title;  // KOLIDAR_TEXT("Tasks", ...)
    std::string_view text;
    TaskScreen screen = TaskScreen::Main;
    control::SliderSetup sliders;  // the main screen's
    std::string_view labSetup;     // the lab's setup file
    std::span<const TaskQuestion> questions;
};

std::span<const ReadyTask> ReadyTasks();

// The answer's (translated) text with its figure in place of "%1", written
// with `decimalSeparator`.
std::string AnswerText(std::string_view answer, const TaskAnswer& expected, std::string_view decimalSeparator);

// The question's slider setup: its own where it has one, else the task's.
control::SliderSetup SlidersFor(const ReadyTask& task, const TaskQuestion& question);

}  // namespace lab_control
