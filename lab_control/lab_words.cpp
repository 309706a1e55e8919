/*
 * Puts the balls on show and their collisions into sentences. Both text functions take ShownBall
 * values as they are given, so positions and speeds are in whatever frame the caller chose. Figure
 * writes the numbers with the caller's decimal separator, and Filled sets them into the phrases
 * from Words.
 */
#include "lab_control/lab_words.h"

#include <cmath>
#include <set>

#include "appearance/lab_texts.h"
#include "appearance/language.h"
#include "lab_control/lab_measurements.h"
#include "lab_control/shown_words.h"
#include "sim/extended.h"

namespace lab_control {

int DirectionDegrees(double vx, double vy) {
    // The core's correctly rounded atan2, so that every processor says the
    // same degree.
    const sim::Extended pi = 3.14159265358979323846264338327950288L;
    const double degrees = static_cast<double>(sim::Atan2(sim::Extended(vy), sim::Extended(vx)) * 180 / pi);
    // The cast cuts towards zero, so half a degree is added away from zero first to round. For
    // example -45.6 becomes -46.1, then -46, then 314 below; -0.4 becomes 0.
    int whole = static_cast<int>(degrees < 0 ? degrees - 0.5 : degrees + 0.5);
    if (whole < 0) whole += 360;
    return whole % 360;
}

std::string LabPictureWords(const std::vector<ShownBall>& balls, std::string_view frameName,
                            std::string_view decimalSeparator) {
    std::string text = std::string(frameName) + ". ";
    for (size_t i = 0; i < balls.size(); ++i) {
        const ShownBall& ball = balls[i];
        const double speed = std::sqrt(ball.vx * ball.vx + ball.vy * ball.vy);
        const std::string number = std::to_string(i + 1);
        const std::string x = Figure(ball.x, decimalSeparator);
        const std::string y = Figure(ball.y, decimalSeparator);
        const std::string shownSpeed = Figure(speed, decimalSeparator);
        // Compared as written, not as a number: a speed too small to show reads as rest and gets
        // no direction.
        if (shownSpeed == Figure(0.0, decimalSeparator)) {
            text += Filled(Words(appearance::lab::kBallAtRestWords), {number, x, y});
        } else {
            text += Filled(Words(appearance::lab::kBallWords),
                           {number, x, y, shownSpeed, std::to_string(DirectionDegrees(ball.vx, ball.vy))});
        }
    }
    if (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

std::string CollisionAnnouncement(const std::vector<lab::Collision>& collisions, const std::vector<ShownBall>& after,
                                  std::string_view decimalSeparator) {
    if (collisions.empty()) return {};
    std::string who;
    // A set, so a ball in two collisions of the same tick has its speed told once, in ball order:
    // 0 with 1 and 1 with 2 give 0, 1, 2.
    std::set<int> balls;
    for (const lab::Collision& c : collisions) {
        if (!who.empty()) who += "; ";
        who += CollisionPartners(c);
        balls.insert(c.a);
        // A negative b stands for no second ball, and only a's speed is told.
        if (c.b >= 0) balls.insert(c.b);
    }
    std::string text = Filled(Words(appearance::lab::kCollisionWords), {who});
    bool first = true;
    for (int ball : balls) {
        if (ball >= static_cast<int>(after.size())) continue;
        const ShownBall& shown = after[static_cast<size_t>(ball)];
        // A flag rather than the loop's position, because skipped balls must not leave a stray
        // comma.
        if (!first) text += ", ";
        first = false;
        text += Filled(
            Words(appearance::lab::kSpeedAfterWords),
            {std::to_string(ball + 1), Figure(std::sqrt(shown.vx * shown.vx + shown.vy * shown.vy), decimalSeparator)});
    }
    return text + ".";
}

}  // namespace lab_control
