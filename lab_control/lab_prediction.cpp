/*
 * Compares guessed velocities with the ones the balls have after the first frame that resolved a
 * contact. FirstCollisionOf rebuilds that frame's outcome from the start world and the log,
 * ErrorOf measures one guess against one real velocity, and the functions that build tables,
 * sentences and CSV columns draw on both. Guesses, outcomes and the start's balls share one index,
 * counted from 0 and shown from 1. A ball without a guess is kept distinct from a guess of zero
 * velocity throughout.
 */
#include "lab_control/lab_prediction.h"

#include <cmath>

#include "appearance/lab_texts.h"
#include "lab/shortest_number.h"
#include "lab_control/lab_words.h"
#include "lab_control/shown_words.h"
#include "sim/extended.h"

namespace lab_control {

// A guess of zero velocity counts as a guess; a prediction with no balls at all is empty.
bool LabPrediction::Empty() const {
    for (const auto& ball : balls) {
        if (ball.has_value()) return false;
    }
    return true;
}

// Compares the fields by hand because lab::Velocity has no operator==, which std::optional's own
// comparison would need. Two missing guesses are equal, and numbers must match exactly.
bool LabPrediction::operator==(const LabPrediction& other) const {
    if (balls.size() != other.balls.size()) return false;
    for (size_t i = 0; i < balls.size(); ++i) {
        // Once this has passed, both guesses are there or neither is, so the next line need test
        // only one before reading both.
        if (balls[i].has_value() != other.balls[i].has_value()) return false;
        if (balls[i] && (balls[i]->vx != other.balls[i]->vx || balls[i]->vy != other.balls[i]->vy)) return false;
    }
    return true;
}

// Gives the velocities at the end of the first contact's frame, not right after that contact. If
// ball 1 runs at 1 m/s into two touching equal balls at e = 1, the contacts 1-2 and 2-3 fall in
// one frame and the result is 0, 0, 1, not 0, 1, 0. `start` must be the world before any contact,
// since its velocities are the baseline.
std::optional<FirstCollision> FirstCollisionOf(const std::vector<LoggedCollision>& log, const lab::World& start) {
    if (log.empty()) return std::nullopt;
    FirstCollision first;
    first.tick = log.front().tick;
    // The instant of the first contact itself, although `after` may include later contacts of the
    // same frame.
    first.t = log.front().collision.t;
    for (int i = 0; i < start.ballCount(); ++i) {
        const lab::Ball& ball = start.StoredBall(i);
        first.after.push_back({ball.vx, ball.vy});
    }
    first.involved.assign(first.after.size(), false);
    // Nothing but a contact changes a velocity, so the start's velocities
    // with the frame's contacts applied in order are the frame's own.
    for (const LoggedCollision& logged : log) {
        if (logged.tick != first.tick) break;
        const lab::Collision& c = logged.collision;
        // A ball hit twice in the frame is overwritten by its later contact, so log order decides
        // the result.
        first.after[static_cast<size_t>(c.a)] = c.aAfter;
        first.involved[static_cast<size_t>(c.a)] = true;
        // A wall's partner number is negative and must not be used as an index.
        if (c.b >= 0) {
            first.after[static_cast<size_t>(c.b)] = c.bAfter;
            first.involved[static_cast<size_t>(c.b)] = true;
        }
    }
    return first;
}

// For a guess of (3, 4) against a real (0, 4), the speeds are 5 and 4, so the speed error is +1;
// the cross product is 12 and the dot product 16, which gives about 36.87 degrees.
PredictionError ErrorOf(lab::Velocity predicted, lab::Velocity actual) {
    PredictionError error;
    const double guessed = std::sqrt(predicted.vx * predicted.vx + predicted.vy * predicted.vy);
    const double real = std::sqrt(actual.vx * actual.vx + actual.vy * actual.vy);
    // Positive when the guess was too fast, negative when too slow.
    error.speed = guessed - real;
    // A velocity near zero has no usable direction, so the angle is worked out only when both
    // speeds reach the threshold. Callers test `degrees` before they print it.
    if (guessed >= kNoDirectionSpeed && real >= kNoDirectionSpeed) {
        // The angle between them from their cross and dot products, with the
        // core's correctly rounded atan2, so that every processor says the
        // same degree.
        const double cross = predicted.vx * actual.vy - predicted.vy * actual.vx;
        const double dot = predicted.vx * actual.vx + predicted.vy * actual.vy;
        const sim::Extended pi = 3.14159265358979323846264338327950288L;
        // The absolute value of the cross product keeps the angle between 0 and 180 degrees, so it
        // does not tell to which side the guess was off.
        error.degrees = static_cast<double>(sim::Atan2(sim::Extended(std::fabs(cross)), sim::Extended(dot)) * 180 / pi);
    }
    return error;
}

namespace {

// Whole degrees: a pupil's guess is not better than that.
std::string Degrees(const std::optional<double>& degrees) {
    if (!degrees) return "—";
    // Adding 0.5 and cutting off the fraction rounds to the nearest degree, which works because
    // the angle is never negative: 36.87 gives 37.
    return std::to_string(static_cast<int>(*degrees + 0.5)) + "°";
}

// A speed error with its sign, so that "too slow" reads as such.
std::string SignedFigure(double value, std::string_view separator) {
    const std::string text = Figure(value, separator);
    // Zero is recognised by its text, after rounding: an error of 0.004 reads 0,00 and gets no
    // plus, while 1 reads +1,00.
    return text[0] == '-' || text == Figure(0.0, separator) ? text : "+" + text;
}

}  // namespace

TextTable PredictionTable(const LabPrediction& prediction, const std::optional<FirstCollision>& first,
                          std::string_view decimalSeparator) {
    TextTable table;
    table.headings = {Words(appearance::lab::kBallHeading),
                      Words(appearance::lab::kPredictedVx),
                      Words(appearance::lab::kPredictedVy),
                      Words(appearance::lab::kRealVx),
                      Words(appearance::lab::kRealVy),
                      Words(appearance::lab::kDirectionError),
                      "Δv (m/s)"};
    for (size_t i = 0; i < prediction.balls.size(); ++i) {
        // The row starts at full width with empty cells, so whatever is not known yet, a guess or
        // a real velocity, simply stays blank.
        std::vector<std::string> row(table.headings.size());
        row[0] = std::to_string(i + 1);
        const auto& guess = prediction.balls[i];
        if (guess) {
            row[1] = Figure(guess->vx, decimalSeparator);
            row[2] = Figure(guess->vy, decimalSeparator);
        }
        // Without a first collision the real velocities and both errors stay empty; the errors
        // need a guess as well.
        if (first && i < first->after.size()) {
            const lab::Velocity& real = first->after[i];
            row[3] = Figure(real.vx, decimalSeparator);
            row[4] = Figure(real.vy, decimalSeparator);
            if (guess) {
                const PredictionError error = ErrorOf(*guess, real);
                row[5] = Degrees(error.degrees);
                row[6] = SignedFigure(error.speed, decimalSeparator);
            }
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

std::string PredictionWords(const LabPrediction& prediction, const FirstCollision& first,
                            std::string_view decimalSeparator) {
    std::string text;
    for (size_t i = 0; i < prediction.balls.size() && i < first.after.size(); ++i) {
        const auto& guess = prediction.balls[i];
        // Balls without a guess get no sentence, so a prediction without guesses gives an empty
        // text.
        if (!guess) continue;
        const PredictionError error = ErrorOf(*guess, first.after[i]);
        const std::string number = std::to_string(i + 1);
        const std::string speed = SignedFigure(error.speed, decimalSeparator);
        if (!text.empty()) text += ' ';
        // Without an angle a different sentence is used, one that has slots only for the ball and
        // its speed error.
        if (error.degrees) {
            text += Filled(Words(appearance::lab::kPredictionErrorWords),
                           {number, std::to_string(static_cast<int>(*error.degrees + 0.5)), speed});
        } else {
            text += Filled(Words(appearance::lab::kPredictionSpeedErrorWords), {number, speed});
        }
    }
    return text;
}

namespace {

// Null stands for both an index out of range and a missing guess, so callers need one test. The
// pointer leads into `prediction` and lasts only as long as that object's guesses do.
const std::optional<lab::Velocity>* GuessOf(const LabPrediction& prediction, int ball) {
    if (ball < 0 || ball >= static_cast<int>(prediction.balls.size())) return nullptr;
    const auto& guess = prediction.balls[static_cast<size_t>(ball)];
    return guess.has_value() ? &guess : nullptr;
}

// The balls a row of the first collision's frame is about: its ball, and
// the other one when it is a ball.
std::vector<int> BallsOfRow(const lab::Collision& c) {
    // The order matters: PredictionCsvColumns puts the first ball under the plain headings and the
    // second under the "other" ones.
    if (c.b >= 0) return {c.a, c.b};
    return {c.a};
}

}  // namespace

std::string GuessWords(const std::vector<std::optional<lab::Velocity>>& shown, std::string_view decimalSeparator) {
    std::string text;
    for (size_t i = 0; i < shown.size(); ++i) {
        if (!shown[i]) continue;
        const double speed = std::sqrt(shown[i]->vx * shown[i]->vx + shown[i]->vy * shown[i]->vy);
        // Nothing is put between one ball's words and the next here, so any spacing has to come
        // from kGuessWords.
        text +=
            Filled(Words(appearance::lab::kGuessWords), {std::to_string(i + 1), Figure(speed, decimalSeparator),
                                                         std::to_string(DirectionDegrees(shown[i]->vx, shown[i]->vy))});
    }
    return text;
}

ExtraColumns PredictionCsvColumns(const std::vector<LoggedCollision>& log, const LabPrediction& prediction,
                                  const std::optional<FirstCollision>& first) {
    using lab::ShortestText;
    ExtraColumns columns;
    columns.headings = {"predicted vx after (m/s)",       "predicted vy after (m/s)",
                        "direction error (deg)",          "speed error (m/s)",
                        "other predicted vx after (m/s)", "other predicted vy after (m/s)",
                        "other direction error (deg)",    "other speed error (m/s)"};
    // Adds a row for every log entry, even one without cells, because CollisionLogCsv pairs rows
    // with contacts by position and fills up the short ones.
    for (const LoggedCollision& logged : log) {
        std::vector<std::string> cells;
        // Only contacts of the first collision's frame are compared, as the prediction is about
        // that frame alone.
        if (first && logged.tick == first->tick) {
            for (const int ball : BallsOfRow(logged.collision)) {
                const auto* guess = GuessOf(prediction, ball);
                if (guess == nullptr) {
                    // Four empty cells hold this ball's place; without them the other ball's
                    // values would slide under the wrong headings.
                    cells.insert(cells.end(), 4, std::string());
                    continue;
                }
                // Each ball is compared with its velocity at the end of the frame, so a ball with
                // two contacts in that frame shows the same errors in both rows.
                const PredictionError error = ErrorOf(**guess, first->after[static_cast<size_t>(ball)]);
                cells.push_back(ShortestText((*guess)->vx));
                cells.push_back(ShortestText((*guess)->vy));
                cells.push_back(error.degrees ? ShortestText(*error.degrees) : std::string());
                cells.push_back(ShortestText(error.speed));
            }
        }
        columns.rows.push_back(std::move(cells));
    }
    return columns;
}

// Expects the table CollisionTable made from the same log and tick, since log entries are matched
// to its rows by counting.
void AddPredictionColumns(TextTable& table, const std::vector<LoggedCollision>& log, int64_t tick,
                          const LabPrediction& prediction, const std::optional<FirstCollision>& first,
                          std::string_view decimalSeparator) {
    table.headings.push_back(Words(appearance::lab::kLogPrediction));
    table.headings.push_back(Words(appearance::lab::kLogPredictionError));
    size_t row = 0;
    for (const LoggedCollision& logged : log) {
        if (logged.tick > tick || row >= table.rows.size()) break;
        std::string guesses;
        std::string errors;
        if (first && logged.tick == first->tick) {
            for (const int ball : BallsOfRow(logged.collision)) {
                const auto* guess = GuessOf(prediction, ball);
                if (guess == nullptr) continue;
                const PredictionError error = ErrorOf(**guess, first->after[static_cast<size_t>(ball)]);
                const std::string number = std::to_string(ball + 1) + ": ";
                // Two balls share one cell, parted by two spaces, as in "1: 0,50; 0,00  2: 1,00;
                // 0,00".
                if (!guesses.empty()) guesses += "  ";
                if (!errors.empty()) errors += "  ";
                guesses +=
                    number + Figure((*guess)->vx, decimalSeparator) + "; " + Figure((*guess)->vy, decimalSeparator);
                errors += number + Degrees(error.degrees) + ", " + SignedFigure(error.speed, decimalSeparator);
            }
        }
        // Both cells are added even when empty, so that each row keeps the width of the headings.
        table.rows[row].push_back(std::move(guesses));
        table.rows[row].push_back(std::move(errors));
        ++row;
    }
    // Rows beyond the matched log entries get two empty cells for the same reason.
    for (; row < table.rows.size(); ++row) table.rows[row].insert(table.rows[row].end(), 2, std::string());
}

}  // namespace lab_control
