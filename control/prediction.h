// "Przewiduj": what a pupil expects of a run before it starts, the
// directions and the speeds of both balls after the collision, and how far
// the run then proved it wrong.
//
// A prediction is held in the steps a pupil can enter it in (a tenth of a
// degree, a hundredth of a speed unit), whether typed or set by dragging an
// arrow, so that it is kept and read back exactly, and prints as typed.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace control {

// Directions as the values table has them: degrees counter-clockwise from
// the direction ball 1 comes in, -180 to 180.  Speeds in the shown units.
inline constexpr int kPredictedAngleMost = 1800;  // tenths of a degree either way
inline constexpr int kPredictedSpeedMost = 3000;  // hundredths: twice the fastest ball 2 and more

struct Prediction {
    int theta1Tenths = 0, theta2Tenths = 0;
    int u1Hundredths = 0, u2Hundredths = 0;
    double theta1() const { return theta1Tenths / 10.0; }
    double theta2() const { return theta2Tenths / 10.0; }
    double u1() const { return u1Hundredths / 100.0; }
    double u2() const { return u2Hundredths / 100.0; }
    bool operator==(const Prediction&) const = default;
};

// The prediction with every value in its range (angles also wrapped into it).
Prediction Bounded(Prediction prediction);

// One ball's velocity after the collision as an arrow in the picture sets
// it: (dx, dy) pixels from the ball's centre, y down, 10 pixels per speed
// unit as the picture draws velocities.
struct PredictedVelocity {
    int thetaTenths = 0;
    int speedHundredths = 0;
};
PredictedVelocity VelocityFromArrow(double dx, double dy);
// The arrow's tip for a velocity, from the ball's centre (y down).
std::array<double, 2> ArrowFromVelocity(int thetaTenths, int speedHundredths);

// The prediction with `ball`'s (0 or 1) arrow dragged to (dx, dy), and with
// it turned by `tenths` of a degree and sped up by `hundredths`, as the keys
// move it: what both front ends' pictures send.
Prediction WithArrow(Prediction prediction, int ball, double dx, double dy);
Prediction Nudged(Prediction prediction, int ball, int tenths, int hundredths);
// A measured velocity's arrow (shown speed, direction in degrees).
std::array<double, 2> MeasuredArrow(double speed, double degrees);

// How far a prediction missed: predicted minus measured.  An angle's error
// is the shorter way round (-180 to 180), none where the ball stays at rest
// (a speed of zero has no direction to miss).
struct PredictionErrors {
    std::optional<double> theta1, theta2;
    double u1 = 0.0, u2 = 0.0;
};
PredictionErrors ErrorsOf(const Prediction& prediction, std::optional<double> measuredTheta1,
                          std::optional<double> measuredTheta2, double measuredU1, double measuredU2);

// The four typed fields, in the order θ1, θ2, v1′, v2′.
enum class PredictionField { Theta1, Theta2, U1, U2 };
inline constexpr int kPredictionFields = 4;

// A typed value: digits with at most one separator (the program's decimal
// separator) and a leading "-" for an angle, at most one decimal for an
// angle and two for a speed, within its range.  None when refused.
std::optional<int> ParsePredictedValue(PredictionField field, std::string_view text, std::string_view separator);
// A value as the fields show it, with the separator.
std::string PredictedValueText(PredictionField field, const Prediction& prediction, std::string_view separator);
int PredictedValue(PredictionField field, const Prediction& prediction);
void SetPredictedValue(PredictionField field, Prediction& prediction, int value);

// What a refused field says, in the installed language.
std::string PredictionFieldProblem(PredictionField field, std::string_view separator);

}  // namespace control
