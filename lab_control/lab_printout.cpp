/*
 * Builds the lab's printed page from what a control shows at the moment. LabPrintout asks the
 * control for its setup, tables, time and frame name, and the helpers before it turn these into
 * printed lines and sections. The control is only read, so printing leaves the run and the tick on
 * show as they were. Setup values take their shortest exact text, while the measured totals go
 * through Figure.
 */
#include "lab_control/lab_printout.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "appearance/lab_link_texts.h"
#include "appearance/lab_texts.h"
#include "lab/shortest_number.h"
#include "lab_control/lab_measurements.h"
#include "lab_control/shown_words.h"

namespace lab_control {

namespace {

// A setup's number as the lab's setup table shows it: its shortest exact
// text, with the program's decimal separator.
std::string SetupNumber(double value, const std::string& separator) {
    // Only the first point is replaced, which is enough because a number has at most one: with a
    // comma as separator 0.15 becomes 0,15, and a whole number is left alone.
    std::string text = lab::ShortestText(value);
    if (const std::size_t at = text.find('.'); at != std::string::npos) text.replace(at, 1, separator);
    return text;
}

std::vector<std::string> SetupLines(const lab::Setup& setup, const std::string& separator) {
    using namespace appearance::lab;
    std::vector<std::string> lines{Filled(
        Words(kPrintedSetup), {SetupNumber(setup.e, separator), Words(setup.walls ? kPrintedWallsOn : kPrintedWallsOff),
                               std::to_string(setup.dimensions)})};
    // Balls count from 1 on paper, so index 0 is printed as ball 1.
    for (std::size_t i = 0; i < setup.balls.size(); ++i) {
        const lab::BallSetup& ball = setup.balls[i];
        lines.push_back(Filled(Words(kPrintedBall),
                               {std::to_string(i + 1), SetupNumber(ball.m, separator), SetupNumber(ball.r, separator),
                                SetupNumber(ball.x, separator), SetupNumber(ball.y, separator),
                                SetupNumber(ball.vx, separator), SetupNumber(ball.vy, separator)}));
    }
    return lines;
}

control::PrintedTable Printed(TextTable table) { return {std::move(table.headings), std::move(table.rows)}; }

// Takes the table by value because it cuts rows off and then moves the rest into the section.
control::PrintedSection CollisionSection(TextTable log) {
    control::PrintedSection section;
    section.heading = Words(appearance::lab::kCollisionLog);
    const std::size_t all = log.rows.size();
    const std::size_t shown = std::min(all, static_cast<std::size_t>(kPrintedCollisionsAtMost));
    // Rows go from the front, so the log must come in order of time for the latest to stay. With
    // 30 rows and a limit of 25, the first 5 are erased; with 25 or fewer the range is empty and
    // nothing goes.
    log.rows.erase(log.rows.begin(), log.rows.begin() + static_cast<std::ptrdiff_t>(all - shown));
    if (shown < all) {
        section.note = Filled(Words(appearance::lab::kPrintedLatest), {std::to_string(shown), std::to_string(all)});
    }
    section.table = Printed(std::move(log));
    return section;
}

}  // namespace

control::Printout LabPrintout(const LabScreenControl& control, const std::string& date) {
    using namespace appearance::lab;
    const std::string& separator = control.decimalSeparator();
    control::Printout page;
    page.title = "Kolidar 2D: " + Words(kLabTitle);
    page.setup = SetupLines(control.setup(), separator);
    page.date = Filled(Words(kPrintedDate), {date});
    page.values = Printed(control.BallTableNow());
    // The page's slot for an angle carries the time on show and the name of the reference frame
    // here.
    page.angleBetween = Filled(Words(kPrintedTime), {Figure(control.time(), separator)}) + ", " + control.FrameName();
    const CentreOfMass centre = control.ShownCentreOfMass();
    const EnergyShares shares =
        EnergySharesOf(control.ShownBalls(), control.ShownStart(), control.collisionLog(), control.tick());
    // The total momentum is the whole mass times the centre of mass's velocity: balls of 1 kg at
    // 1.5 and 0 m/s have a centre moving at 0.75 m/s, and 2 * 0.75 gives 1.5 again.
    page.captions = {
        Words(kMomentumDiagram) + " (" +
            Filled(Words(kTotalMomentum),
                   {Figure(centre.m * centre.vx, separator), Figure(centre.m * centre.vy, separator)}) +
            ")",
        Words(kEnergyBar) + " (" + Filled(Words(kKineticFigure), {Figure(shares.kinetic, separator)}) + ", " +
            Filled(Words(kHeatFigure), {Figure(shares.heat, separator)}) + ")",
    };
    page.sections.push_back(CollisionSection(control.CollisionTableNow()));
    return page;
}

}  // namespace lab_control
