#include "render/measurement_geometry.h"

#include <algorithm>
#include <cmath>

#include "render/measurement_pictures.h"

namespace render::geometry {

int Px(double v) { return static_cast<int>(std::floor(v + 0.5)); }
double Length(Vec a) { return std::sqrt(a.x * a.x + a.y * a.y); }

Scale RoundScale(double pixelsPerUnit, double maxPixels) {
    // From large to small; a power of ten below one by division, which is
    // exact to the last rounding, not by repeated multiplication by 0.1.
    for (int exponent = 6; exponent >= -6; --exponent) {
        double power = 1.0;
        for (int i = 0; i < std::abs(exponent); ++i) power *= 10.0;
        for (const int mantissa : {5, 2, 1}) {
            const double value = exponent >= 0 ? mantissa * power : mantissa / power;
            if (value * pixelsPerUnit <= maxPixels) return {value, std::max(0, -exponent), value * pixelsPerUnit};
        }
    }
    const double smallest = 1e-6;
    return {smallest, 6, smallest * pixelsPerUnit};
}

MomentumLayout LayOutMomentum(const sim::CollisionValues& values) {
    constexpr int kMargin = 16;
    constexpr double kInnerWidth = kMomentumDiagramWidth - 2 * kMargin;
    constexpr double kInnerHeight = kMomentumDiagramHeight - 2 * kMargin;
    // Below 4 pixels of height the triangle's arrows lie on p1's shaft and head.
    constexpr double kFlatHeight = 4.0;
    constexpr double kScaleMaxPixels = 80.0;
    constexpr double kScaleY = kMomentumDiagramHeight - 9;

    MomentumLayout layout;
    // In units of the momentum before, every p1' ends on the circle about
    // m/(m + 1) of radius 1/(m + 1), above the line (ball 1 never goes down).
    // The scale follows from the mass ratio and the momentum before only:
    // two runs at the same speed and mass share it, whatever b.
    const double m = values.mass1;
    const double left = std::min(0.0, (m - 1.0) / (m + 1.0));
    const double xExtent = 1.0 - left;
    const double yExtent = 1.0 / (m + 1.0);
    const double scale = std::min(kInnerWidth / xExtent, kInnerHeight / yExtent);
    layout.origin = {kMargin + (kInnerWidth - scale * xExtent) / 2 - left * scale,
                     kMomentumDiagramHeight / 2.0 + scale * yExtent / 2};
    layout.axisY = layout.origin.y;
    const double p = values.totalBefore.px;
    layout.measured = p > 0.0 && m > 0.0;
    if (!layout.measured) return layout;

    layout.pixelsForBefore = scale;
    layout.momentumBefore = p;
    layout.pixelsPerMomentum = scale / p;
    auto at = [&](double px, double py) { return MomentumAt(layout, px, py); };
    layout.before = at(p, 0.0);
    layout.ring = at(p * m / (m + 1.0), 0.0);
    if (values.after) {
        layout.after = true;
        layout.corner = at((*values.after)[0].px, (*values.after)[0].py);
        layout.flat = std::fabs(layout.corner.y - layout.origin.y) < kFlatHeight;
    }
    layout.scale = RoundScale(layout.pixelsPerMomentum, kScaleMaxPixels);
    layout.scaleFrom = {kMargin, kScaleY};
    layout.scaleTo = {kMargin + layout.scale.pixels, kScaleY};
    return layout;
}

Vec MomentumAt(const MomentumLayout& layout, double px, double py) {
    // Screen y points down, momentum y up.
    return layout.origin + Vec{layout.pixelsForBefore * px / layout.momentumBefore,
                               -layout.pixelsForBefore * py / layout.momentumBefore};
}

EnergyLayout LayOutEnergy(const sim::CollisionValues& values) {
    constexpr double kTickMaxPixels = 64.0;
    EnergyLayout layout;
    layout.total = values.totalBefore.energy;
    layout.measured = layout.total > 0.0;
    if (!layout.measured) return layout;
    layout.scale = RoundScale(kEnergyFullHeight / layout.total, kTickMaxPixels);
    while ((layout.ticks + 1) * layout.scale.value <= layout.total) ++layout.ticks;
    return layout;
}

int EnergyTickY(const EnergyLayout& layout, int tick) {
    return kEnergyBaseline - Px(kEnergyFullHeight * (tick * layout.scale.value) / layout.total);
}

}  // namespace render::geometry
