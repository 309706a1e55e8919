// Where the measurements view's pictures put what they show, computed once
// for the pixels (measurement_pictures.cpp) and for the words and numbers
// that stand beside them as text (measurement_labels.cpp), so that a label
// is always where its arrow, bar or grid line is drawn.
//
// Only + - * / and sqrt feed these numbers, which every processor rounds
// alike, so the pictures and their labels are the same everywhere.
#pragma once

#include "render/surface.h"
#include "sim/collision_values.h"

namespace render::geometry {

struct Vec {
    double x = 0.0, y = 0.0;
};
inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(double k, Vec a) { return {k * a.x, k * a.y}; }

// Nearest pixel, halves up.
int Px(double v);
double Length(Vec a);
inline Point ToPoint(Vec a) { return {Px(a.x), Px(a.y)}; }

// A round amount (1, 2 or 5 times a power of ten) and the pixels it spans.
struct Scale {
    double value = 0.0;
    int decimals = 0;  // what the value needs to be written exactly
    double pixels = 0.0;
};
// The largest round amount that spans at most `maxPixels` at this many
// pixels per unit; `pixelsPerUnit` > 0.
Scale RoundScale(double pixelsPerUnit, double maxPixels);

// The momentum diagram (kMomentumDiagramWidth x kMomentumDiagramHeight).
struct MomentumLayout {
    bool measured = false;  // a momentum before to draw: a run set up
    double axisY = 0.0;
    Vec origin;
    // Pixels for the whole momentum before, and that momentum: a momentum
    // (px, py) is at origin + pixelsForBefore * (px, -py) / momentumBefore.
    double pixelsForBefore = 0.0;
    double momentumBefore = 0.0;
    double pixelsPerMomentum = 0.0;
    Vec before;  // the tip of p1
    bool after = false;
    Vec corner;  // the tip of p1', where p2' starts
    Vec ring;    // the centre-of-mass velocity times m1
    // p1' and p2' along p1's own line (a head-on hit, or as good as one):
    // p1 is then drawn wider, so that the arrows on it stay visible inside
    // it, and so is p1' when it points back, under p2'.
    bool flat = false;
    // The scale bar, at the lower left below the axis, which nothing else reaches.
    Scale scale;
    Vec scaleFrom, scaleTo;
};
MomentumLayout LayOutMomentum(const sim::CollisionValues& values);
Vec MomentumAt(const MomentumLayout& layout, double px, double py);

// The energy bars (kEnergyBarsWidth x kEnergyBarsHeight).
inline constexpr int kEnergyBaseline = 170;
inline constexpr int kEnergyFullHeight = 160;
inline constexpr int kEnergyAxisX = 15;
inline constexpr int kBarBeforeLeft = 20, kBarBeforeRight = 50;
inline constexpr int kBarAfterLeft = 70, kBarAfterRight = 100;
// The energy axis's ticks: every `scale.value` from 0 up to the total before.
struct EnergyLayout {
    bool measured = false;
    double total = 0.0;
    Scale scale;
    int ticks = 0;  // above the baseline's own
};
EnergyLayout LayOutEnergy(const sim::CollisionValues& values);
int EnergyTickY(const EnergyLayout& layout, int tick);

// The scattering plot (kScatteringPlotWidth x kScatteringPlotHeight).
inline constexpr int kPlotLeft = 40;
inline constexpr int kPlotTop = 10;
inline constexpr int kPlotBottom = kPlotTop + 180;
inline int PlotX(int impactPosition) { return kPlotLeft + impactPosition; }
inline int PlotY(double degrees) { return kPlotTop + Px(180.0 - degrees); }

}  // namespace render::geometry
