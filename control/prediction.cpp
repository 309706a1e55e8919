/*
 * Converts a prediction between the forms it takes on screen: whole tenths of a degree and
 * hundredths of a speed unit as stored, an arrow in pixels, and typed text. Storing integers lets
 * predictions be compared exactly and shown without rounding. Arrows and nudges are brought into
 * range, while typed text out of range is refused. Screen y grows downwards and angles grow
 * upwards, so each conversion to or from an arrow flips the sign of y.
 */
#include "control/prediction.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "appearance/language.h"
#include "appearance/prediction_texts.h"

namespace control {

namespace {

// Shared by predicted and measured arrows, so their lengths can be compared: 32.5 pixels stand for
// a speed of 3.25.
constexpr double kPixelsPerSpeedUnit = 10.0;

// Into -1800..1800: a direction a whole turn away is the same direction.
int WrappedTenths(int tenths) {
    // The remainder keeps the sign of its operand and lies within -3599..3599, so one correction
    // is enough: 1900 becomes -1700, and 5400 becomes 1800.
    tenths %= 3600;
    if (tenths > kPredictedAngleMost) tenths -= 3600;
    if (tenths < -kPredictedAngleMost) tenths += 3600;
    return tenths;
}

bool IsAngle(PredictionField field) { return field == PredictionField::Theta1 || field == PredictionField::Theta2; }

// Also fixes the stored unit: one decimal means tenths, two mean hundredths. Parsing and printing
// both depend on it.
int Decimals(PredictionField field) { return IsAngle(field) ? 1 : 2; }

// The shorter way from `measured` to `predicted`, in degrees.
double AngleMiss(double predicted, double measured) {
    // A prediction of 170° against a measured -170° differs by 340, which becomes -20: the
    // prediction is 20° short, not 340° over.
    double miss = std::fmod(predicted - measured, 360.0);
    if (miss > 180.0) miss -= 360.0;
    if (miss < -180.0) miss += 360.0;
    return miss;
}

}  // namespace

// Angles wrap round, since any turn is a direction, but speeds stop at their limits.
Prediction Bounded(Prediction p) {
    p.theta1Tenths = WrappedTenths(p.theta1Tenths);
    p.theta2Tenths = WrappedTenths(p.theta2Tenths);
    p.u1Hundredths = std::clamp(p.u1Hundredths, 0, kPredictedSpeedMost);
    p.u2Hundredths = std::clamp(p.u2Hundredths, 0, kPredictedSpeedMost);
    return p;
}

// An arrow with dx = 3, dy = -4 is 5 pixels long and points up to the right: speed 50 hundredths,
// direction 531 tenths. One drawn too long keeps its direction and gets the greatest speed.
PredictedVelocity VelocityFromArrow(double dx, double dy) {
    const double length = std::hypot(dx, dy);
    PredictedVelocity v;
    v.speedHundredths =
        std::clamp(static_cast<int>(std::lround(length / kPixelsPerSpeedUnit * 100.0)), 0, kPredictedSpeedMost);
    // A tip on the centre points nowhere: the direction is then 0.  (0 - dy,
    // not -dy: straight back is 180°, never -180°.)
    if (length > 0.0) {
        v.thetaTenths = WrappedTenths(static_cast<int>(std::lround(std::atan2(0.0 - dy, dx) * 1800.0 / std::numbers::pi)));
    }
    return v;
}

// The way back from VelocityFromArrow, up to its rounding: 900 tenths and 325 hundredths give an
// arrow 32.5 pixels straight up, with dy = -32.5.
std::array<double, 2> ArrowFromVelocity(int thetaTenths, int speedHundredths) {
    const double radians = thetaTenths * std::numbers::pi / 1800.0;
    const double length = speedHundredths / 100.0 * kPixelsPerSpeedUnit;
    return {std::cos(radians) * length, -std::sin(radians) * length};
}

// Replaces both values of one ball and leaves the other's untouched. Ball 0 is the first; any
// other number means the second.
Prediction WithArrow(Prediction p, int ball, double dx, double dy) {
    const PredictedVelocity v = VelocityFromArrow(dx, dy);
    (ball == 0 ? p.theta1Tenths : p.theta2Tenths) = v.thetaTenths;
    (ball == 0 ? p.u1Hundredths : p.u2Hundredths) = v.speedHundredths;
    return p;
}

// Steps are added first and bounded after, so 1795 tenths plus 10 passes through straight back to
// -1795, and a speed lowered below 0 stays at 0.
Prediction Nudged(Prediction p, int ball, int tenths, int hundredths) {
    (ball == 0 ? p.theta1Tenths : p.theta2Tenths) += tenths;
    (ball == 0 ? p.u1Hundredths : p.u2Hundredths) += hundredths;
    return Bounded(p);
}

// Neither rounded nor limited, unlike a predicted arrow, so a fast ball's arrow may be longer than
// any that can be predicted.
std::array<double, 2> MeasuredArrow(double speed, double degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    return {std::cos(radians) * speed * kPixelsPerSpeedUnit, -std::sin(radians) * speed * kPixelsPerSpeedUnit};
}

// Errors are predicted minus measured, so a positive speed error means the guess was too high. A
// ball without a measured direction gets no angle error.
PredictionErrors ErrorsOf(const Prediction& p, std::optional<double> theta1, std::optional<double> theta2, double u1,
                          double u2) {
    PredictionErrors errors;
    if (theta1) errors.theta1 = AngleMiss(p.theta1(), *theta1);
    if (theta2) errors.theta2 = AngleMiss(p.theta2(), *theta2);
    errors.u1 = p.u1() - u1;
    errors.u2 = p.u2() - u2;
    return errors;
}

// Builds the stored integer digit by digit, without floating point: with a comma as separator,
// "-45,5" as an angle gives -455 and "3" as a speed gives 300. Spaces, a plus sign and other stray
// characters are refused.
std::optional<int> ParsePredictedValue(PredictionField field, std::string_view text, std::string_view separator) {
    // The minus is taken off only for angles; in a speed it stays in the text and fails the digit
    // check.
    const bool negative = IsAngle(field) && text.starts_with('-');
    if (negative) text.remove_prefix(1);
    std::string_view whole = text, fraction;
    // Searching for an empty separator would match at position 0, so it is ruled out and the whole
    // text is read as an integer.
    if (const size_t at = text.find(separator); !separator.empty() && at != std::string_view::npos) {
        whole = text.substr(0, at);
        fraction = text.substr(at + separator.size());
        if (fraction.empty()) return std::nullopt;
    }
    const int decimals = Decimals(field);
    // Four whole digits and two decimals make at most 999999, so the sums below cannot overflow an
    // int.
    if (whole.empty() || whole.size() > 4 || fraction.size() > static_cast<size_t>(decimals)) return std::nullopt;
    int value = 0;
    for (char c : whole) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    // Missing decimals count as zeros, which also brings the number to the stored unit: "3,5" as a
    // speed becomes 350.
    for (int i = 0; i < decimals; ++i) {
        const char c = i < static_cast<int>(fraction.size()) ? fraction[static_cast<size_t>(i)] : '0';
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (negative) value = -value;
    const int most = IsAngle(field) ? kPredictedAngleMost : kPredictedSpeedMost;
    const int least = IsAngle(field) ? -kPredictedAngleMost : 0;
    // Typed values are not wrapped or clamped as in Bounded: 190 degrees is refused, not turned
    // into -170.
    if (value < least || value > most) return std::nullopt;
    return value;
}

int PredictedValue(PredictionField field, const Prediction& p) {
    switch (field) {
        case PredictionField::Theta1: return p.theta1Tenths;
        case PredictionField::Theta2: return p.theta2Tenths;
        case PredictionField::U1: return p.u1Hundredths;
        case PredictionField::U2: return p.u2Hundredths;
    }
    return 0;
}

// Stores the value as given, so the caller must have it in the field's own unit and within range,
// as ParsePredictedValue returns it.
void SetPredictedValue(PredictionField field, Prediction& p, int value) {
    switch (field) {
        case PredictionField::Theta1: p.theta1Tenths = value; break;
        case PredictionField::Theta2: p.theta2Tenths = value; break;
        case PredictionField::U1: p.u1Hundredths = value; break;
        case PredictionField::U2: p.u2Hundredths = value; break;
    }
}

std::string PredictedValueText(PredictionField field, const Prediction& p, std::string_view separator) {
    const int value = PredictedValue(field, p);
    const int decimals = Decimals(field);
    const int scale = decimals == 1 ? 10 : 100;
    // The sign is handled apart because integer division would lose it: -5 tenths divided by 10 is
    // 0, yet must read -0.5.
    const int magnitude = value < 0 ? -value : value;
    std::string fraction = std::to_string(magnitude % scale);
    // Pads with leading zeros: 305 hundredths leave a remainder of 5, which must read 3.05 and not
    // 3.5.
    fraction.insert(0, static_cast<size_t>(decimals) - fraction.size(), '0');
    return (value < 0 ? "-" : "") + std::to_string(magnitude / scale) + std::string(separator) + fraction;
}

std::string PredictionFieldProblem(PredictionField field, std::string_view separator) {
    std::string text = appearance::Translated(
        "Measurements", IsAngle(field) ? appearance::kPredictedAngleProblem : appearance::kPredictedSpeedProblem);
    // The example number in the program's own separator.
    const std::string example = std::string(IsAngle(field) ? "-45" : "3") + std::string(separator) +
                                (IsAngle(field) ? "5" : "25");
    // A translation without the %1 mark is shown as it is, with no example.
    if (const size_t at = text.find("%1"); at != std::string::npos) text.replace(at, 2, example);
    return text;
}

}  // namespace control
