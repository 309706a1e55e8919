// What "Drukuj / PDF" puts on its one A4 page, without a toolkit: the
// setup and the date, the values table, the captions of the pictures, and
// the runs list.  The desktop paints it (ui/measurements_printout.cpp); the
// page prints the panel, whose print-only heading takes the same setup
// lines from the core.  Both draw the pictures themselves, from render/.
//
// Tables are a list of sections so that a printout can carry more than the
// runs list (a collision log), each with its heading; and a section's
// columns are plain cells, so that more columns (a prediction beside each
// run) go in where the section is filled.
#pragma once

#include <string>
#include <vector>

#include "control/measurements_model.h"

namespace control {

struct PrintedTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

// A table below the pictures, under its heading; `note` says when not
// every row fitted the page (the latest rows are the ones printed).
struct PrintedSection {
    std::string heading;
    PrintedTable table;
    std::string note;
};

struct Printout {
    std::string title;
    // The three sliders' values with their names and units, one line each.
    std::vector<std::string> setup;
    std::string date;  // as the front end words today's date
    PrintedTable values;
    std::string angleBetween;
    // What the table's columns are measured in, as the window says below it.
    std::string units;
    // The pictures' captions, in the order they stand: momentum, energy.
    std::vector<std::string> captions;
    std::vector<PrintedSection> sections;
};

// The runs a printed list holds at most: the page stays one A4 page at the
// printout's type sizes however long the list grows.
inline constexpr int kPrintedRunsAtMost = 25;

// The setup lines for the sliders at these positions, in the language
// installed, numbers with `separator` as the main window shows them.
std::vector<std::string> PrintedSetup(int speedPosition, int massPosition, int impactPosition,
                                      const std::string& separator);

// The runs list's section: the latest kPrintedRunsAtMost runs.
PrintedSection PrintedRuns(const RunList& runs, const std::string& separator);

// The whole page for what the model shows now, dated `date`.
Printout MeasurementsPrintout(const MeasurementsModel& model, std::string date);

}  // namespace control
