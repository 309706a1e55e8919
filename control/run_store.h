// The runs list as it is kept between sessions (the desktop's file, the
// page's browser storage), in a small text format of the program's own:
//
//     kolidar-runs 1 3
//     6 5 100
//     6 5 0
//     10 1 0
//
// a first line naming the format, its version and the number of runs, then
// one line per run with the positions of the speed, mass and impact sliders,
// every line ended by "\n".  A run's values follow from its settings alone
// (FinishedRunAt), so the settings are all that is kept, and a store cannot
// hold values that contradict them.
//
// Version 2 is the same but for runs made with a prediction ("Przewiduj"),
// whose line goes on with it in its own steps: θ1 and θ2 in tenths of a
// degree (with a "-" when negative), v1′ and v2′ in hundredths.
//
//     kolidar-runs 2 2
//     6 5 100 -300 600 520 300
//     6 5 0
//
// A list without predictions is still written as version 1, so that a file
// stays readable to the program's earlier versions whenever it can be.
//
// What is read back comes from outside the program: the parse takes only
// exactly this form, every number in its slider's range, and refuses
// anything else whole.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "control/run_list.h"

namespace control {

inline constexpr std::string_view kRunStoreName = "kolidar-runs";
inline constexpr int kRunStoreVersion = 1;
inline constexpr int kRunStoreVersionWithPredictions = 2;
// The most runs kept: the latest, when more were made.  Many school years
// of lessons, and a store read back in a blink.
inline constexpr size_t kMostKeptRuns = 10000;

struct RunSettings {
    int speedPosition = 0;
    int massPosition = 0;
    int impactPosition = 0;
    // Initialised here, so that the settings alone still make a whole value.
    std::optional<Prediction> prediction = std::nullopt;
    bool operator==(const RunSettings&) const = default;
};

// Why a store was refused.
enum class RunStoreProblem {
    NotAStore,       // empty, or another format's text
    UnknownVersion,  // a version this program cannot read
    TooLarge,        // more runs or bytes than any store this program writes
    BadLine,         // a line not three (or seven) numbers apart by single spaces
    OutOfRange,      // a position outside its slider, a prediction outside its range
    WrongCount,      // fewer or more runs than the first line says, or a cut last line
};

struct ParsedRuns {
    std::vector<RunSettings> runs;  // empty when refused
    std::optional<RunStoreProblem> problem;
};

// The latest kMostKeptRuns runs of the list.
std::string SerializeRuns(const std::vector<FinishedRun>& runs);
ParsedRuns ParseRuns(std::string_view text);

// The listed runs the settings make, in their order.
std::vector<FinishedRun> RunsFrom(const std::vector<RunSettings>& settings);

}  // namespace control
