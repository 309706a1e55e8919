#include "lab_control/ready_tasks.h"

#include <array>

#include "appearance/task_texts.h"
#include "numbers/measurement_text.h"

namespace lab_control {

namespace {

namespace t = appearance::tasks;
using Q = TaskQuantity;

constexpr TaskAnswer Figure(Q quantity, double value, int decimals) {
    TaskAnswer answer;
    answer.quantity = quantity;
    answer.value = value;
    answer.decimals = decimals;
    return answer;
}
// Of one ball, or of all of them, at a moment of the lab's run.
constexpr TaskAnswer FigureAt(Q quantity, double value, int decimals, int ball, double atSeconds) {
    TaskAnswer answer = Figure(quantity, value, decimals);
    answer.ball = ball;
    answer.atSeconds = atSeconds;
    return answer;
}
constexpr TaskAnswer FigureWith(Q quantity, double value, int decimals, control::SliderSetup sliders) {
    TaskAnswer answer = Figure(quantity, value, decimals);
    answer.ownSliders = true;
    answer.sliders = sliders;
    return answer;
}

// The figures are what the program computes (checked by the tasks' tests),
// rounded as the answers show them.

constexpr std::array<TaskQuestion, 2> kRightAngle{{
    {t::kRightAngleQuestion1, t::kRightAngleAnswer1, Figure(Q::AngleBetweenPaths, 90, 0)},
    {t::kRightAngleQuestion2, t::kRightAngleAnswer2, Figure(Q::Ball1SpeedAfter, 3, 1)},
}};

constexpr std::array<TaskQuestion, 2> kBounce{{
    {t::kBounceQuestion1, t::kBounceAnswer1, Figure(Q::Ball1Angle, 180, 0)},
    {t::kBounceQuestion2, t::kBounceAnswer2, Figure(Q::Ball1SpeedAfter, 4, 1)},
}};

constexpr std::array<TaskQuestion, 2> kImpact{{
    {t::kImpactQuestion1, t::kImpactAnswer1, Figure(Q::Ball2Angle, 30, 1)},
    {t::kImpactQuestion2, t::kImpactAnswer2, FigureWith(Q::Ball2Angle, 48.6, 1, {6, 9, 150})},
}};

// Equal balls, e = 0.6: the contact takes (1 - e^2)/2 of the energy.  The
// balls meet at 0.55 s; ball 2 reaches the wall at 1.58 s.
constexpr std::array<TaskQuestion, 2> kEnergy{{
    {t::kEnergyQuestion1, t::kEnergyAnswer1, Figure(Q::EnergyLostPercent, 32, 0)},
    {t::kEnergyQuestion2, t::kEnergyAnswer2, FigureAt(Q::BallSpeed, 1.6, 2, 1, 1.0)},
}};
constexpr std::string_view kEnergySetup = R"({"kolidar": 1, "e": 0.6, "walls": true, "dimensions": 1, "balls": [
  {"m": 1, "r": 0.15, "x": 0.8, "y": 1, "vx": 2, "vy": 0},
  {"m": 1, "r": 0.15, "x": 2.2, "y": 1, "vx": 0, "vy": 0}]}
)";

// The lab's cradle: ball 1 meets the row at 0.67 s, the last ball reaches
// the wall at 1.58 s.  Balls that touch are 0.25 m apart, exact in binary.
constexpr std::array<TaskQuestion, 2> kCradle{{
    {t::kCradleQuestion1, t::kCradleAnswer1, FigureAt(Q::BallSpeed, 1.5, 2, 4, 1.2)},
    {t::kCradleQuestion2, t::kCradleAnswer2, FigureAt(Q::BallSpeed, 0, 2, 0, 1.2)},
}};
constexpr std::string_view kCradleSetup = R"({"kolidar": 1, "e": 1, "walls": true, "dimensions": 1, "balls": [
  {"m": 1, "r": 0.125, "x": 0.5, "y": 1, "vx": 1.5, "vy": 0},
  {"m": 1, "r": 0.125, "x": 1.75, "y": 1, "vx": 0, "vy": 0},
  {"m": 1, "r": 0.125, "x": 2, "y": 1, "vx": 0, "vy": 0},
  {"m": 1, "r": 0.125, "x": 2.25, "y": 1, "vx": 0, "vy": 0},
  {"m": 1, "r": 0.125, "x": 2.5, "y": 1, "vx": 0, "vy": 0}]}
)";

// A glancing contact at 0.75 s, before either ball reaches a wall (after
// 1.9 s).
constexpr std::array<TaskQuestion, 2> kCentre{{
    {t::kCentreQuestion1, t::kCentreAnswer1, FigureAt(Q::CentreOfMassSpeed, 1, 2, 0, 0.5)},
    {t::kCentreQuestion2, t::kCentreAnswer2, FigureAt(Q::CentreOfMassSpeed, 1, 2, 0, 1.5)},
}};
constexpr std::string_view kCentreSetup = R"({"kolidar": 1, "e": 0.5, "walls": true, "dimensions": 2, "balls": [
  {"m": 2, "r": 0.15, "x": 0.8, "y": 1.1, "vx": 1.5, "vy": 0},
  {"m": 1, "r": 0.15, "x": 2.2, "y": 1, "vx": 0, "vy": 0}]}
)";

constexpr std::array<ReadyTask, 6> kTasks{{
    {t::kRightAngleTitle, t::kRightAngleText, TaskScreen::Main, {6, 5, 100}, {}, kRightAngle},
    {t::kBounceTitle, t::kBounceText, TaskScreen::Main, {6, 1, 0}, {}, kBounce},
    {t::kImpactTitle, t::kImpactText, TaskScreen::Main, {6, 9, 100}, {}, kImpact},
    {t::kEnergyTitle, t::kEnergyText, TaskScreen::Lab, {}, kEnergySetup, kEnergy},
    {t::kCradleTitle, t::kCradleText, TaskScreen::Lab, {}, kCradleSetup, kCradle},
    {t::kCentreTitle, t::kCentreText, TaskScreen::Lab, {}, kCentreSetup, kCentre},
}};

}  // namespace

std::span<const ReadyTask> ReadyTasks() { return kTasks; }

std::string AnswerText(std::string_view answer, const TaskAnswer& expected, std::string_view decimalSeparator) {
    std::string text(answer);
    const std::string figure = numbers::FormatFixed(expected.value, expected.decimals, decimalSeparator);
    if (const size_t at = text.find("%1"); at != std::string::npos) text.replace(at, 2, figure);
    return text;
}

control::SliderSetup SlidersFor(const ReadyTask& task, const TaskQuestion& question) {
    return question.expected.ownSliders ? question.expected.sliders : task.sliders;
}

}  // namespace lab_control
