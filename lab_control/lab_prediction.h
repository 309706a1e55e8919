// "Przewiduj" in the lab: before Start the pupil says what each ball's
// velocity will be right after the run's first collision; once the run has
// reached that collision, the guess is set beside what the engine did, with
// each ball's error in direction (degrees) and in speed (m/s).
//
// The reference is the velocity each ball has in the frame (tick) that
// resolved the run's first contact, whatever it was with (another ball or a
// wall): that is the first picture showing the collision, and when several
// balls touch at once (a cradle) it is the whole exchange, not its first
// step.  Predictions and references are in the laboratory frame; the
// centre-of-mass frame only shows them shifted.  No toolkit here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lab/world.h"
#include "lab_control/collision_log.h"
#include "lab_control/lab_measurements.h"

namespace lab_control {

// The pupil's guess: for each ball, its velocity after the first collision,
// or nothing for a ball not guessed.
struct LabPrediction {
    std::vector<std::optional<lab::Velocity>> balls;
    bool Empty() const;
    bool operator==(const LabPrediction& other) const;
};

// What the run did at its first collision.
struct FirstCollision {
    int64_t tick = 0;                  // the frame that resolved it
    double t = 0.0;                    // the first contact's instant, s
    std::vector<lab::Velocity> after;  // every ball's velocity after that frame
    std::vector<bool> involved;        // whether a contact of that frame changed it
};

// Nothing while the log has no contact.  `start` is the world at tick 0.
std::optional<FirstCollision> FirstCollisionOf(const std::vector<LoggedCollision>& log, const lab::World& start);

// How far a guess is from what happened.  The direction error is the angle
// between the two velocities, 0 to 180 degrees, and has no value when
// either of them is (nearly) zero; the speed error is the guessed speed
// minus the real one.
struct PredictionError {
    std::optional<double> degrees;
    double speed = 0.0;
};
PredictionError ErrorOf(lab::Velocity predicted, lab::Velocity actual);

// Below this speed a velocity has no direction worth a degree.
inline constexpr double kNoDirectionSpeed = 1e-9;  // m/s

// The prediction's table as both front ends show it: a row per ball with
// the guessed vx', vy' and, once the first collision is on show, the real
// ones and the two errors.  Cells without a value are empty.
TextTable PredictionTable(const LabPrediction& prediction, const std::optional<FirstCollision>& first,
                          std::string_view decimalSeparator);

// The errors in words for screen readers, one sentence per guessed ball;
// empty when there is nothing to compare.
std::string PredictionWords(const LabPrediction& prediction, const FirstCollision& first,
                            std::string_view decimalSeparator);

// The guesses as the picture's words say them while they are made, one
// sentence per guessed ball (`shown` in the frame on show); empty without
// a guess.
std::string GuessWords(const std::vector<std::optional<lab::Velocity>>& shown, std::string_view decimalSeparator);

// The prediction kept in the collision log: for the rows of the first
// collision's frame, each ball's (and the other ball's) guessed vx', vy' and
// errors, as columns of their own after the log's.  `log` is the log as
// shown or saved, row for row.
ExtraColumns PredictionCsvColumns(const std::vector<LoggedCollision>& log, const LabPrediction& prediction,
                                  const std::optional<FirstCollision>& first);
// The same on screen: two columns, the guesses and the errors of the balls
// of each row of that frame.
void AddPredictionColumns(TextTable& table, const std::vector<LoggedCollision>& log, int64_t tick,
                          const LabPrediction& prediction, const std::optional<FirstCollision>& first,
                          std::string_view decimalSeparator);

}  // namespace lab_control
