/*
 * Turns the text of a setup file into a checked Setup, and a Setup back into text. Reading parses
 * the JSON, then takes the fields one by one, checking presence, type and range, and last checks
 * the finished setup for what no single field shows: balls outside the box, off the 1D line or
 * overlapping. The field readers return nullopt for success or a message, SetupProblem an empty
 * string or a message, and the first refusal ends the reading.
 */
#include "lab/setup_file.h"

#include <cmath>
#include <limits>
#include <optional>

#include "lab/json_reader.h"
#include "lab/shortest_number.h"

namespace lab {

namespace {

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

std::string BallName(size_t index) { return "ball " + std::to_string(index + 1); }

// Reads a number field into `value`; the refusal when it is missing, no
// number, not finite or outside [low, high].  `who` is "" for the setup's own
// fields, "ball N: " for a ball's.
std::optional<std::string> ReadNumber(const json::Value& object, std::string_view name, const std::string& who,
                                      double low, double high, double& value) {
    // `value` is written only after the last check, so a refusal leaves it as it was. Both bounds
    // are themselves allowed.
    const json::Value* field = object.Find(name);
    if (field == nullptr) return who + "missing " + Quoted(name);
    const json::Number* number = std::get_if<json::Number>(&field->data);
    if (number == nullptr) return who + Quoted(name) + " must be a number";
    // The JSON reader hands over a number too large for a double as an infinity. Tested before the
    // range, so that the message says so instead of quoting "Infinity" against the bounds.
    if (!std::isfinite(number->value)) return who + Quoted(name) + " is not a finite number";
    if (number->value < low || number->value > high) {
        return who + Quoted(name) + " is " + ShortestText(number->value) + ", outside " + ShortestText(low) + " to " +
               ShortestText(high);
    }
    value = number->value;
    return std::nullopt;
}

std::optional<std::string> ReadBall(const json::Value& item, size_t index, BallSetup& ball) {
    const std::string who = BallName(index) + ": ";
    if (!std::holds_alternative<json::Object>(item.data)) return BallName(index) + " is not an object";
    // Lets every finite position through: whether it lies in the box depends on the walls and the
    // radius, which SetupProblem weighs later.
    const double huge = std::numeric_limits<double>::max();
    // Without "r" the ball keeps the default radius it was built with. An "r" that is present must
    // be valid: null is refused, not taken as left out.
    if (item.Find("r") != nullptr) {
        if (auto refused = ReadNumber(item, "r", who, kMinRadius, kMaxRadius, ball.r)) return refused;
    }
    if (auto refused = ReadNumber(item, "m", who, kMinMass, kMaxMass, ball.m)) return refused;
    if (auto refused = ReadNumber(item, "x", who, -huge, huge, ball.x)) return refused;
    if (auto refused = ReadNumber(item, "y", who, -huge, huge, ball.y)) return refused;
    if (auto refused = ReadNumber(item, "vx", who, -kMaxSpeedComponent, kMaxSpeedComponent, ball.vx)) return refused;
    if (auto refused = ReadNumber(item, "vy", who, -kMaxSpeedComponent, kMaxSpeedComponent, ball.vy)) return refused;
    return std::nullopt;
}

std::optional<std::string> ReadFields(const json::Value& root, Setup& setup) {
    if (!std::holds_alternative<json::Object>(root.data)) return "the setup file holds no JSON object";
    double version = 0.0;
    // The version comes before the other fields, so that a newer file is refused for its version
    // and not for a field it writes differently. The open upper bound lets 2 pass here and reach
    // the message below.
    if (auto refused = ReadNumber(root, "kolidar", "", 1.0, std::numeric_limits<double>::max(), version)) {
        return refused;
    }
    if (version != std::floor(version)) return "\"kolidar\" must be a whole version number";
    if (version > kSetupFileVersion) {
        return "the setup file is of version " + ShortestText(version) + ", newer than this program reads (" +
               std::to_string(kSetupFileVersion) + ")";
    }
    if (auto refused = ReadNumber(root, "e", "", 0.0, 1.0, setup.e)) return refused;
    const json::Value* walls = root.Find("walls");
    if (walls == nullptr) return "missing \"walls\"";
    if (!std::holds_alternative<bool>(walls->data)) return "\"walls\" must be true or false";
    setup.walls = std::get<bool>(walls->data);
    if (root.Find("dimensions") != nullptr) {
        double dimensions = 0.0;
        if (auto refused = ReadNumber(root, "dimensions", "", 1.0, 2.0, dimensions)) return refused;
        // The range alone would let 1.5 through, and the cast would cut it to 1.
        if (dimensions != 1.0 && dimensions != 2.0) return "\"dimensions\" must be 1 or 2";
        setup.dimensions = static_cast<int>(dimensions);
    }
    const json::Value* balls = root.Find("balls");
    if (balls == nullptr) return "missing \"balls\"";
    const json::Array* items = std::get_if<json::Array>(&balls->data);
    if (items == nullptr) return "\"balls\" must be a list of balls";
    // Counted before the resize, so an overlong list is refused without making room for its balls.
    if (items->size() < kMinBalls || items->size() > kMaxBalls) {
        return "the setup has " + std::to_string(items->size()) + " balls; it needs 1 to 5";
    }
    setup.balls.resize(items->size());
    for (size_t i = 0; i < items->size(); ++i) {
        if (auto refused = ReadBall((*items)[i], i, setup.balls[i])) return refused;
    }
    return std::nullopt;
}

}  // namespace

std::string SetupProblem(const Setup& setup) {
    // The ranges again, for a setup made without the file.
    if (!(setup.e >= 0.0 && setup.e <= 1.0)) return "\"e\" is " + ShortestText(setup.e) + ", outside 0 to 1";
    if (setup.dimensions != 1 && setup.dimensions != 2) return "\"dimensions\" must be 1 or 2";
    if (setup.balls.size() < kMinBalls || setup.balls.size() > kMaxBalls) {
        return "the setup has " + std::to_string(setup.balls.size()) + " balls; it needs 1 to 5";
    }
    for (size_t i = 0; i < setup.balls.size(); ++i) {
        const BallSetup& ball = setup.balls[i];
        const std::string who = BallName(i);
        // Written as what must hold, not what must not: a comparison with NaN is false, so a NaN
        // in any of these fields is refused too.
        const bool inRange = ball.m >= kMinMass && ball.m <= kMaxMass && ball.r >= kMinRadius &&
                             ball.r <= kMaxRadius && std::isfinite(ball.x) && std::isfinite(ball.y) &&
                             std::fabs(ball.vx) <= kMaxSpeedComponent && std::fabs(ball.vy) <= kMaxSpeedComponent;
        if (!inRange) return who + " has a value out of range or not finite";
        // The centre must stay a radius away from each wall, touching allowed: with r 0.15, x may
        // run from 0.15 to 3.85 and y from 0.15 to 1.85.
        if (setup.walls && (ball.x < ball.r || ball.x > kBoxWidth - ball.r || ball.y < ball.r ||
                            ball.y > kBoxHeight - ball.r)) {
            return who + " is outside the box (4 m by 2 m, its walls on)";
        }
        if (setup.dimensions == 1 && (ball.y != setup.balls[0].y || ball.vy != 0.0)) {
            return who + ": in 1D every ball has the y of ball 1 and \"vy\" 0";
        }
        // Only earlier balls are compared, so each pair is tested once and the message names the
        // lower number first.
        for (size_t j = 0; j < i; ++j) {
            const BallSetup& other = setup.balls[j];
            const double dx = ball.x - other.x;
            const double dy = ball.y - other.y;
            const double reach = ball.r + other.r;
            // Squares save the root. Balls that just touch pass: with radii 0.25 and 0.25, centres
            // 0.5 apart give 0.25 < 0.25, false, while 0.4 apart give about 0.16 and are refused.
            if (dx * dx + dy * dy < reach * reach) {
                return "balls " + std::to_string(j + 1) + " and " + std::to_string(i + 1) + " overlap";
            }
        }
    }
    return {};
}

SetupOrRefusal ReadSetupFile(std::string_view text) {
    const json::ReadResult read = json::Read(text);
    if (!read.value) return "the setup file is not valid JSON: " + read.error;
    Setup setup;
    // A refusal may leave `setup` half filled; it is dropped here and only the message goes out.
    if (auto refused = ReadFields(*read.value, setup)) return *refused;
    if (std::string problem = SetupProblem(setup); !problem.empty()) return problem;
    return setup;
}

// Checks nothing itself: the setup should have passed SetupProblem, since JSON has no form for a
// NaN or an infinity. "dimensions" and "r" are written even at their defaults.
std::string WriteSetupFile(const Setup& setup) {
    std::string text = "{\"kolidar\": " + std::to_string(kSetupFileVersion) + ", \"e\": " + ShortestText(setup.e) +
                       ", \"walls\": " + (setup.walls ? "true" : "false") +
                       ", \"dimensions\": " + std::to_string(setup.dimensions) + ",\n \"balls\": [";
    for (size_t i = 0; i < setup.balls.size(); ++i) {
        const BallSetup& ball = setup.balls[i];
        // The comma goes before each ball but the first, as the JSON reader refuses a trailing
        // one.
        text += i == 0 ? "\n  " : ",\n  ";
        text += "{\"m\": " + ShortestText(ball.m) + ", \"r\": " + ShortestText(ball.r) +
                ", \"x\": " + ShortestText(ball.x) + ", \"y\": " + ShortestText(ball.y) +
                ", \"vx\": " + ShortestText(ball.vx) + ", \"vy\": " + ShortestText(ball.vy) + "}";
    }
    text += "]}\n";
    return text;
}

}  // namespace lab
