/*
 * Computes the lab's measured quantities and sets them out as tables of finished text. Values stay
 * in double until Figure rounds each one for its cell, so a total may differ in the last digit
 * from the sum of the cells above it. The functions that take a log and a tick stop at the first
 * entry with a later tick, so the log must be in ascending tick order.
 */
#include "lab_control/lab_measurements.h"

#include <cmath>

#include "appearance/lab_texts.h"
#include "appearance/language.h"
#include "lab_control/shown_words.h"
#include "numbers/number_text.h"

namespace lab_control {

namespace {

struct Sums {
    double m = 0.0, px = 0.0, py = 0.0, ek = 0.0;
};

// Takes Ek from KineticEnergy, which the energy bar's shares use too, so the table's total and the
// bar agree.
Sums SumOf(const std::vector<ShownBall>& balls) {
    Sums sums;
    for (const ShownBall& ball : balls) {
        sums.m += ball.m;
        sums.px += ball.m * ball.vx;
        sums.py += ball.m * ball.vy;
    }
    sums.ek = KineticEnergy(balls);
    return sums;
}

}  // namespace

std::string Figure(double value, std::string_view decimalSeparator) {
    std::string text = numbers::FormatFixed2(static_cast<sim::Extended>(value), decimalSeparator);
    // A value that rounds to zero reads 0,00 whatever its sign: the change
    // of a conserved total is rounding, not a loss.
    if (text.size() > 1 && text[0] == '-' && text.find_first_not_of("-0.,") == std::string::npos) text.erase(0, 1);
    // The test above knows only "." and "," as separators. With another one, the text after the
    // minus is compared with a formatted zero instead.
    if (text.size() > 1 && text[0] == '-' && text.substr(1) == numbers::FormatFixed2(0.0, decimalSeparator)) {
        text.erase(0, 1);
    }
    return text;
}

double PredictedEnergyLoss(double e, double massA, double massB, bool withWall, double approachSpeed) {
    // For e = 0.5, masses 1 and 3 kg and 2 m/s, the reduced mass is 3 / 4 = 0.75 and the loss 0.75
    // * 0.75 * 4 / 2 = 1.125 J. With a wall massB is not read, so a caller may pass 0.
    const double reduced = withWall ? massA : massA * massB / (massA + massB);
    return (1.0 - e * e) * reduced * approachSpeed * approachSpeed / 2.0;
}

double KineticEnergy(const std::vector<ShownBall>& balls) {
    double energy = 0.0;
    for (const ShownBall& ball : balls) energy += ball.m * (ball.vx * ball.vx + ball.vy * ball.vy) / 2.0;
    return energy;
}

double HeatSoFar(const std::vector<LoggedCollision>& log, int64_t tick) {
    double heat = 0.0;
    for (const LoggedCollision& logged : log) {
        // Contacts of `tick` itself still count: with log ticks 3, 5, 5, 9 and tick 5, the first
        // three are summed.
        if (logged.tick > tick) break;
        heat += logged.collision.energyLost;
    }
    return heat;
}

EnergyShares EnergySharesOf(const std::vector<ShownBall>& now, const std::vector<ShownBall>& start,
                            const std::vector<LoggedCollision>& log, int64_t tick) {
    // The values fill kinetic, heat and start by position, so this order must follow the fields of
    // EnergyShares.
    return {KineticEnergy(now), HeatSoFar(log, tick), KineticEnergy(start)};
}

TextTable BallTable(const std::vector<ShownBall>& now, const std::vector<ShownBall>& start,
                    std::string_view decimalSeparator) {
    auto figure = [decimalSeparator](double value) { return Figure(value, decimalSeparator); };
    TextTable table;
    table.headings = {Words(appearance::lab::kBallHeading),
                      "m (kg)",
                      "v (m/s)",
                      "vx (m/s)",
                      "vy (m/s)",
                      "px (kg·m/s)",
                      "py (kg·m/s)",
                      "Ek (J)"};
    for (size_t i = 0; i < now.size(); ++i) {
        const ShownBall& ball = now[i];
        const double speed = std::sqrt(ball.vx * ball.vx + ball.vy * ball.vy);
        table.rows.push_back({std::to_string(i + 1), figure(ball.m), figure(speed), figure(ball.vx), figure(ball.vy),
                              figure(ball.m * ball.vx), figure(ball.m * ball.vy),
                              figure(ball.m * (ball.vx * ball.vx + ball.vy * ball.vy) / 2.0)});
    }
    const Sums total = SumOf(now);
    const Sums initial = SumOf(start);
    // Speeds and velocities do not add up to a total, so their cells are empty strings, which keep
    // the row at eight cells and the momenta under their own headings.
    table.rows.push_back({Words(appearance::lab::kTotal), figure(total.m), "", "", "", figure(total.px),
                          figure(total.py), figure(total.ek)});
    // Subtracts before rounding: totals of 1.004 and 0.996 both read 1,00, yet the change between
    // them, 0.008, reads 0,01.
    table.rows.push_back({Words(appearance::lab::kChangeSinceStart), "", "", "", "", figure(total.px - initial.px),
                          figure(total.py - initial.py), figure(total.ek - initial.ek)});
    return table;
}

std::string CollisionPartners(const lab::Collision& collision) {
    const std::string ball = std::to_string(collision.a + 1);
    // Each wall has a whole phrase of its own with one slot for the ball, which lets a language
    // inflect the wall's name; two balls share one phrase with two slots.
    switch (collision.b) {
        case lab::WallPartner(lab::Wall::Left): return Filled(Words(appearance::lab::kBallAndLeftWall), {ball});
        case lab::WallPartner(lab::Wall::Right): return Filled(Words(appearance::lab::kBallAndRightWall), {ball});
        case lab::WallPartner(lab::Wall::Bottom): return Filled(Words(appearance::lab::kBallAndBottomWall), {ball});
        case lab::WallPartner(lab::Wall::Top): return Filled(Words(appearance::lab::kBallAndTopWall), {ball});
        default: return Filled(Words(appearance::lab::kBallAndBall), {ball, std::to_string(collision.b + 1)});
    }
}

TextTable CollisionTable(const std::vector<LoggedCollision>& log, int64_t tick, const lab::World& start,
                         std::string_view decimalSeparator) {
    TextTable table;
    table.headings = {Words(appearance::lab::kLogTime), Words(appearance::lab::kLogWho),
                      Words(appearance::lab::kLogMomentum), Words(appearance::lab::kLogEnergyLost),
                      Words(appearance::lab::kLogPredicted)};
    for (const LoggedCollision& logged : log) {
        // AddPredictionColumns stops at the same tick and relies on this loop giving one row per
        // log entry, in log order.
        if (logged.tick > tick) break;
        const lab::Collision& c = logged.collision;
        const bool withWall = c.b < 0;
        // Masses are looked up by the contact's ball indices, so `start` must be the world whose
        // run produced the log.
        const double massA = start.StoredBall(c.a).m;
        const double massB = withWall ? 0.0 : start.StoredBall(c.b).m;
        // The length of the exchanged momentum, without its direction: (0.3, 0.4) shows as 0,50.
        const double exchanged = std::sqrt(c.momentumX * c.momentumX + c.momentumY * c.momentumY);
        table.rows.push_back({Figure(c.t, decimalSeparator), CollisionPartners(c), Figure(exchanged, decimalSeparator),
                              Figure(c.energyLost, decimalSeparator),
                              Figure(PredictedEnergyLoss(start.restitution(), massA, massB, withWall, c.approachSpeed),
                                     decimalSeparator)});
    }
    return table;
}

// The headings form the first line, and the last line ends with a newline too. Cells are not
// escaped, so one holding a tab or a line break would shift the columns.
std::string TableText(const TextTable& table) {
    std::string text;
    auto line = [&text](const std::vector<std::string>& cells) {
        for (size_t i = 0; i < cells.size(); ++i) {
            if (i > 0) text += '\t';
            text += cells[i];
        }
        text += '\n';
    };
    line(table.headings);
    for (const auto& row : table.rows) line(row);
    return text;
}

}  // namespace lab_control
