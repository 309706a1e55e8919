#include "lab_control/setup_editor.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "appearance/lab_texts.h"
#include "appearance/language.h"
#include "lab/setup_file.h"
#include "lab/shortest_number.h"
#include "lab_control/shown_words.h"

namespace lab_control {

namespace {

double& FieldOf(lab::BallSetup& ball, BallField field) {
    switch (field) {
        case BallField::Mass: return ball.m;
        case BallField::Radius: return ball.r;
        case BallField::X: return ball.x;
        case BallField::Y: return ball.y;
        case BallField::Vx: return ball.vx;
        case BallField::Vy: return ball.vy;
    }
    return ball.m;
}

// Typed ranges are shown with a comma or a full stop as typed numbers are
// read; the shortest text is the one the setup file holds.
std::string RangeRefusal(double low, double high) {
    return Filled(Words(appearance::lab::kOutOfRange), {lab::ShortestText(low), lab::ShortestText(high)});
}

bool InsideBox(const lab::BallSetup& ball) {
    return !(ball.x < ball.r || ball.x > lab::kBoxWidth - ball.r || ball.y < ball.r ||
             ball.y > lab::kBoxHeight - ball.r);
}

bool InsideMargin(const lab::BallSetup& ball) {
    return ball.x >= -kFreeMargin && ball.x <= lab::kBoxWidth + kFreeMargin && ball.y >= -kFreeMargin &&
           ball.y <= lab::kBoxHeight + kFreeMargin;
}

// The first ball `ball` overlaps, as the setup file's check counts overlap,
// or -1.
int OverlappedBall(const lab::Setup& setup, int ball) {
    const lab::BallSetup& a = setup.balls[static_cast<size_t>(ball)];
    for (int j = 0; j < static_cast<int>(setup.balls.size()); ++j) {
        if (j == ball) continue;
        const lab::BallSetup& b = setup.balls[static_cast<size_t>(j)];
        const double dx = a.x - b.x;
        const double dy = a.y - b.y;
        const double reach = a.r + b.r;
        if (dx * dx + dy * dy < reach * reach) return j;
    }
    return -1;
}

// Why the setup, changed at `ball`, cannot be started from; empty if it can.
std::string PlaceProblem(const lab::Setup& setup, int ball) {
    if (setup.walls && !InsideBox(setup.balls[static_cast<size_t>(ball)])) return Words(appearance::lab::kOutsideBox);
    if (int other = OverlappedBall(setup, ball); other >= 0) {
        return Filled(Words(appearance::lab::kOverlapsBall), {std::to_string(other + 1)});
    }
    return {};
}

// Whether the dragged ball may stand at its place; `confined` keeps it to
// the margin around the box (walls off).
bool Fits(const lab::Setup& setup, int ball, bool confined) {
    const lab::BallSetup& moved = setup.balls[static_cast<size_t>(ball)];
    if (setup.walls ? !InsideBox(moved) : (confined && !InsideMargin(moved))) return false;
    return OverlappedBall(setup, ball) < 0;
}

// Moves the ball in a straight line towards (x, y) as far as it fits: the
// path is looked at in short steps (shorter than any ball, so that none is
// jumped over) and the first step that does not fit is narrowed down by
// halving.  Returns whether it got all the way.
bool MoveStraight(lab::Setup& setup, int ball, double x, double y, bool confined) {
    lab::BallSetup& moved = setup.balls[static_cast<size_t>(ball)];
    const double x0 = moved.x;
    const double y0 = moved.y;
    const double dx = x - x0;
    const double dy = y - y0;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length == 0.0) return true;
    const int steps = std::max(1, static_cast<int>(length / (lab::kMinRadius / 2)) + 1);
    auto placeAt = [&](double s) {
        moved.x = s == 1.0 ? x : x0 + dx * s;
        moved.y = s == 1.0 ? y : y0 + dy * s;
    };
    double fitting = 0.0;
    for (int k = 1; k <= steps; ++k) {
        const double s = k == steps ? 1.0 : static_cast<double>(k) / steps;
        placeAt(s);
        if (Fits(setup, ball, confined)) {
            fitting = s;
            continue;
        }
        double low = fitting;
        double high = s;
        for (int halving = 0; halving < 48; ++halving) {
            const double middle = low + (high - low) / 2;
            placeAt(middle);
            (Fits(setup, ball, confined) ? low : high) = middle;
        }
        placeAt(low);
        if (!Fits(setup, ball, confined)) {
            moved.x = x0;
            moved.y = y0;
        }
        return false;
    }
    return true;
}

// Copies the digits at `at` onward into `json`; returns how many.
size_t CopyDigits(std::string_view text, size_t& at, std::string& json) {
    const size_t first = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') json += text[at++];
    return at - first;
}

// A typed number in JSON's syntax, which the setup file's reader turns into
// the nearest double: a comma is a decimal point, as Polish writes it, and a
// missing whole or fractional part is a zero.  False for anything else.
bool JsonNumberOf(std::string_view text, std::string& json) {
    size_t at = 0;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        if (text[at] == '-') json += '-';
        ++at;
    }
    const size_t whole = CopyDigits(text, at, json);
    if (whole == 0) json += '0';
    size_t fraction = 0;
    if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
        ++at;
        json += '.';
        fraction = CopyDigits(text, at, json);
        if (fraction == 0) json += '0';
    }
    if (whole == 0 && fraction == 0) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        json += text[at++];
        if (at < text.size() && (text[at] == '-' || text[at] == '+')) json += text[at++];
        if (CopyDigits(text, at, json) == 0) return false;
    }
    return at == text.size();
}

}  // namespace

double FieldValue(const lab::BallSetup& ball, BallField field) {
    lab::BallSetup copy = ball;
    return FieldOf(copy, field);
}

bool ReadTypedNumber(std::string_view text, double& value) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::string json;
    if (!JsonNumberOf(text, json)) return false;
    value = lab::ReadNumberText(json);
    return std::isfinite(value);
}

std::string SetBallText(lab::Setup& setup, int ball, BallField field, std::string_view typed) {
    double value = 0.0;
    if (!ReadTypedNumber(typed, value)) return Words(appearance::lab::kNotANumber);
    return SetBallValue(setup, ball, field, value);
}

std::string SetBallValue(lab::Setup& setup, int ball, BallField field, double value) {
    if (ball < 0 || ball >= static_cast<int>(setup.balls.size())) return {};
    switch (field) {
        case BallField::Mass:
            if (!(value >= lab::kMinMass && value <= lab::kMaxMass)) return RangeRefusal(lab::kMinMass, lab::kMaxMass);
            break;
        case BallField::Radius:
            if (!(value >= lab::kMinRadius && value <= lab::kMaxRadius)) {
                return RangeRefusal(lab::kMinRadius, lab::kMaxRadius);
            }
            break;
        case BallField::Vx:
        case BallField::Vy:
            if (!(std::fabs(value) <= lab::kMaxSpeedComponent)) {
                return RangeRefusal(-lab::kMaxSpeedComponent, lab::kMaxSpeedComponent);
            }
            if (field == BallField::Vy && setup.dimensions == 1 && value != 0.0) {
                return Words(appearance::lab::kOneDimensionVy);
            }
            break;
        case BallField::X:
        case BallField::Y: break;
    }
    lab::Setup changed = setup;
    FieldOf(changed.balls[static_cast<size_t>(ball)], field) = value;
    if (field == BallField::Y && changed.dimensions == 1) {
        // The line moves with any of its balls.
        for (lab::BallSetup& each : changed.balls) each.y = value;
        for (int i = 0; i < static_cast<int>(changed.balls.size()); ++i) {
            if (std::string problem = PlaceProblem(changed, i); !problem.empty()) return problem;
        }
    } else if (std::string problem = PlaceProblem(changed, ball); !problem.empty()) {
        return problem;
    }
    if (!lab::SetupProblem(changed).empty()) return Words(appearance::lab::kOutsideBox);
    setup = std::move(changed);
    return {};
}

std::string SetBallCount(lab::Setup& setup, int count) {
    count = std::clamp(count, lab::kMinBalls, lab::kMaxBalls);
    lab::Setup changed = setup;
    if (count < static_cast<int>(changed.balls.size())) changed.balls.resize(static_cast<size_t>(count));
    while (static_cast<int>(changed.balls.size()) < count) {
        // The first free place on a grid over the box, row by row from the
        // top left (on ball 1's line in 1D), for a ball of the default size.
        lab::BallSetup added;
        bool placed = false;
        const double step = 2 * lab::kDefaultRadius + 0.05;
        for (double y = lab::kBoxHeight - step; y > 0 && !placed; y -= step) {
            for (double x = step; x < lab::kBoxWidth && !placed; x += step) {
                added.x = x;
                added.y = changed.dimensions == 1 ? changed.balls[0].y : y;
                changed.balls.push_back(added);
                placed = lab::SetupProblem(changed).empty();
                if (!placed) changed.balls.pop_back();
            }
            if (changed.dimensions == 1) break;
        }
        if (!placed) return Words(appearance::lab::kNoRoom);
    }
    setup = std::move(changed);
    return {};
}

std::string SetWalls(lab::Setup& setup, bool walls) {
    lab::Setup changed = setup;
    changed.walls = walls;
    for (int i = 0; i < static_cast<int>(changed.balls.size()); ++i) {
        if (walls && !InsideBox(changed.balls[static_cast<size_t>(i)])) {
            return Words(appearance::lab::kBallHeading) + " " + std::to_string(i + 1) + ": " +
                   Words(appearance::lab::kOutsideBox);
        }
    }
    setup = std::move(changed);
    return {};
}

std::string SetDimensions(lab::Setup& setup, int dimensions) {
    lab::Setup changed = setup;
    changed.dimensions = dimensions == 1 ? 1 : 2;
    if (changed.dimensions == 1) {
        for (lab::BallSetup& ball : changed.balls) {
            ball.y = changed.balls[0].y;
            ball.vy = 0.0;
        }
        for (int i = 1; i < static_cast<int>(changed.balls.size()); ++i) {
            if (std::string problem = PlaceProblem(changed, i); !problem.empty()) {
                return Words(appearance::lab::kBallHeading) + " " + std::to_string(i + 1) + ": " + problem;
            }
        }
    }
    setup = std::move(changed);
    return {};
}

void SetRestitutionPercent(lab::Setup& setup, int percent) {
    setup.e = static_cast<double>(std::clamp(percent, 0, 100)) / 100.0;
}

void DragBall(lab::Setup& setup, int ball, double x, double y) {
    if (ball < 0 || ball >= static_cast<int>(setup.balls.size())) return;
    lab::BallSetup& moved = setup.balls[static_cast<size_t>(ball)];
    if (setup.dimensions == 1) y = moved.y;
    // A ball typed in beyond the margin may be dragged back in from there.
    const bool confined = InsideMargin(moved);
    if (MoveStraight(setup, ball, x, y, confined)) return;
    // Stopped by a wall or a ball: on along it, one direction at a time.
    MoveStraight(setup, ball, x, moved.y, confined);
    MoveStraight(setup, ball, moved.x, y, confined);
}

void SetVelocity(lab::Setup& setup, int ball, double vx, double vy) {
    if (ball < 0 || ball >= static_cast<int>(setup.balls.size())) return;
    lab::BallSetup& changed = setup.balls[static_cast<size_t>(ball)];
    changed.vx = std::clamp(vx, -lab::kMaxSpeedComponent, lab::kMaxSpeedComponent);
    changed.vy = setup.dimensions == 1 ? 0.0 : std::clamp(vy, -lab::kMaxSpeedComponent, lab::kMaxSpeedComponent);
}

}  // namespace lab_control
