// What the lab measures, as the texts its tables show: each ball's m, v,
// vx, vy, px, py and Ek in the chosen frame, their totals and the change
// since the start; and the collision log, one row per contact up to the
// tick on show, with the kinetic energy (1 - e^2) predicts beside the loss.
// No toolkit: both front ends show these rows as they come.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lab/world.h"
#include "lab_control/reference_frame.h"

namespace lab_control {

struct TextTable {
    std::vector<std::string> headings;
    std::vector<std::vector<std::string>> rows;
    bool operator==(const TextTable&) const = default;
};

// A contact with the tick whose frame resolved it.
struct LoggedCollision {
    lab::Collision collision;
    int64_t tick = 0;
};

// The kinetic energy a contact of normal approach speed u loses at
// restitution e: (1 - e^2) * mu * u^2 / 2, mu the reduced mass (a wall's
// partner counts as infinitely heavy, mu = m).
double PredictedEnergyLoss(double e, double massA, double massB, bool withWall, double approachSpeed);

// Ek of the balls as shown, summed in their order.
double KineticEnergy(const std::vector<ShownBall>& balls);

// The energy bar's parts: the balls' kinetic energy now and what the
// contacts up to now have turned into heat (the log's losses summed), on the
// scale of the kinetic energy at the start, all in the frame on show.  In
// the laboratory frame, and in the centre-of-mass frame while no wall has
// been hit, kinetic + heat is the start's energy.
struct EnergyShares {
    double kinetic = 0.0, heat = 0.0, start = 0.0;
};
double HeatSoFar(const std::vector<LoggedCollision>& log, int64_t tick);
EnergyShares EnergySharesOf(const std::vector<ShownBall>& now, const std::vector<ShownBall>& start,
                            const std::vector<LoggedCollision>& log, int64_t tick);

// `now` and `start` in the same frame.
TextTable BallTable(const std::vector<ShownBall>& now, const std::vector<ShownBall>& start,
                    std::string_view decimalSeparator);

// The log's rows for the contacts of `log` resolved at ticks up to `tick`.
TextTable CollisionTable(const std::vector<LoggedCollision>& log, int64_t tick, const lab::World& start,
                         std::string_view decimalSeparator);

// Who collided, in the current language: "kula 1 i kula 2", "kula 3 i lewa
// ściana".
std::string CollisionPartners(const lab::Collision& collision);

// The table as text for the clipboard: tab between cells, a line each.
std::string TableText(const TextTable& table);

// A number as the lab's tables show it: two decimals, with the separator.
std::string Figure(double value, std::string_view decimalSeparator);

}  // namespace lab_control
