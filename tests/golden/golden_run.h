// One slider combination, run the way the window runs it, summed up in one
// line of the golden table.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "render/surface.h"

namespace golden {

// The equal-mass head-on runs never end by themselves (ball 1 stops dead
// and never reaches an edge); every other run ends within 34,614 steps.
inline constexpr int kStepCap = 40000;

// The separator of the readouts in the table.
inline constexpr std::string_view kSeparator = ".";

struct GoldenRun {
    int speed = 0, mass = 0, impact = 0;  // slider positions
    int contactStep = 0;                  // steps are counted after Start; 0: never
    int ball1OutStep = 0, ball2OutStep = 0;
    int steps = 0;                   // the step that stopped both balls, or kStepCap
    render::Point ball1, ball2;      // drawn centres after the last step
    std::string readout1, readout2;  // the last frame's speeds, as drawn after " v1 = "
    uint64_t framesHash = 0;         // every drawing call of every frame, the idle one first
    uint64_t statesHash = 0;         // every field of the state after every frame

    friend bool operator==(const GoldenRun&, const GoldenRun&) = default;
};

// From a fresh state, as at start-up: restart, one idle frame, then Start
// (dt = kRunningDt) and one frame per tick until a frame reports both balls
// stopped, or kStepCap frames.
GoldenRun RunAsTheWindowDoes(int speed, int mass, int impact);

// The table's line for a run and back; nullopt for a line that is not one.
std::string ToLine(const GoldenRun& run);
std::optional<GoldenRun> FromLine(std::string_view line);

// What the table's comment lines say about its columns.
std::string_view TableHeader();

// One entry per field that differs: "contact step 90, expected 91".
std::vector<std::string> Differences(const GoldenRun& got, const GoldenRun& expected);

// The same run, every frame's calls and every step's state written out, to
// compare two builds when a hash differs.
void Trace(int speed, int mass, int impact, std::ostream& out);

}  // namespace golden
