// `kolidar --lab SETUP.json --seconds T [--log FILE.csv|-]`: the lab run
// without a display, for a teacher preparing a task, for scripts and tests.
// It prints one JSON line with the state at T,
//   {"t": T, "collisions": N, "balls": [{"x": …, "y": …, "vx": …, "vy": …}, …]}
// with the balls in the file's order, and writes the collision log when
// asked.  A setup that cannot be read gives one line on stderr, nothing on
// stdout, and the status 2.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace lab_control {

struct HeadlessOutput {
    std::string stateLine;  // the JSON line, with its newline
    std::string logCsv;     // the collision log, when asked for
};

// The run of the setup file's text up to `seconds`, tick by tick as the lab
// screen runs it; or the refusal's one line (without a newline).
std::variant<HeadlessOutput, std::string> RunHeadlessLab(std::string_view setupText, double seconds, bool withLog);

// The command itself: reads the file, runs, prints; returns the exit status.
// `logPath` "-" puts the log on stdout after the state line.
int RunHeadlessLabCommand(const std::string& setupPath, double seconds, const std::optional<std::string>& logPath);

}  // namespace lab_control
