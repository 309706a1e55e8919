/*
 * Turns measured values into lists of named, placed and coloured strings. Each public function
 * builds its list afresh from the layouts and plot constants in render::geometry, so a label and
 * its drawing agree as long as both get the same values. Words go through Shown to be translated,
 * decimal amounts go through FormatFixed with the caller's separator, and BesideArrow works out
 * position and alignment together for the arrows after the collision.
 */
#include "render/measurement_labels.h"

#include <cmath>

#include "appearance/language.h"
#include "appearance/measurements_texts.h"
#include "numbers/measurement_text.h"
#include "render/measurement_geometry.h"
#include "sim/simulation.h"

namespace render {

namespace {

using geometry::Length;
using geometry::Px;
using geometry::Vec;

std::string Shown(std::string_view polish) { return appearance::Translated("Measurements", polish); }

// A label beside an arrow's middle, `gap` pixels out on the side away from
// `inside` (the triangle's third corner), turned to face away from it.
PictureLabel BesideArrow(std::string name, std::string text, Vec from, Vec to, Vec inside, Color color) {
    constexpr double kGap = 7.0;
    // Close to the sine of 22.5 degrees (0.383), so the unit vector `out` falls into one of eight
    // nearly equal directions. At (0.6, -0.8) the text starts at the point and ends above it; at
    // (0, -1) it is centred over it.
    constexpr double kSideways = 0.38;
    const Vec middle = 0.5 * (from + to);
    const double length = Length(to - from);
    // An arrow shorter than a pixel has no usable direction, and its length may be zero as a
    // divisor; its label goes straight above.
    Vec out{0.0, -1.0};
    if (length >= 1.0) {
        out = {-(to.y - from.y) / length, (to.x - from.x) / length};
        const Vec toInside = inside - middle;
        // A positive dot product means the perpendicular points towards `inside`, so it is
        // reversed. With `inside` on the arrow's own line the product is zero and cannot choose a
        // side, which is why the flat layout passes points off the line.
        if (out.x * toInside.x + out.y * toInside.y > 0.0) out = -1.0 * out;
    }
    const Vec at = middle + kGap * out;
    auto align = [](double d) {
        return d > kSideways ? TextAlign::Start : d < -kSideways ? TextAlign::End : TextAlign::Centre;
    };
    return {std::move(name), std::move(text), Px(at.x), Px(at.y), align(out.x), align(out.y), color};
}

}  // namespace

std::vector<PictureLabel> MomentumDiagramLabels(const sim::CollisionValues& values, std::string_view separator) {
    const geometry::MomentumLayout layout = geometry::LayOutMomentum(values);
    std::vector<PictureLabel> labels;
    if (!layout.measured) return labels;
    // Below p1, near its head: clear of the ring, which stands on the axis.
    constexpr double kAlongBefore = 0.9;
    // A flat layout draws p1 with a 6-pixel shaft instead of 2, so its name moves 2 pixels further
    // down.
    const double belowAxis = layout.axisY + (layout.flat ? 6.0 : 4.0);
    labels.push_back({"p1", std::string(appearance::kMomentumBefore),
                      Px(layout.origin.x + kAlongBefore * (layout.before.x - layout.origin.x)), Px(belowAxis),
                      TextAlign::Centre, TextAlign::Start, kBlack});
    if (layout.after) {
        const Vec aboveAxis{0.0, -6.0};
        if (layout.flat) {
            // The arrows lie on p1's line: both names above it.
            if (Length(layout.corner - layout.origin) < 1.0) {
                labels.push_back({"p1'", std::string(appearance::kMomentumAfter1Zero), Px(layout.origin.x - 4),
                                  Px(layout.axisY - 6), TextAlign::Start, TextAlign::End, kRedText});
            } else {
                // Subtracting `aboveAxis` gives a point 6 pixels below the line, since y grows
                // downwards; as the inside, it makes BesideArrow choose the upper side whichever
                // way p1' points.
                labels.push_back(BesideArrow("p1'", std::string(appearance::kMomentumAfter1), layout.origin,
                                             layout.corner, layout.origin - aboveAxis, kRedText));
            }
            // p2' named at three quarters of its length, clear of the ring
            // that stands at its middle when the masses are equal.
            const Vec named = layout.corner + 0.5 * (layout.before - layout.corner);
            // Only the second half of p2' is handed over, and BesideArrow takes the middle of
            // that: a corner at x = 40 and a tip at 120 give 80 for `named` and 100 for the label.
            labels.push_back(BesideArrow("p2'", std::string(appearance::kMomentumAfter2), named, layout.before,
                                         named - aboveAxis, kBlue));
        } else {
            // Each side of the triangle gets the opposite corner as its inside, which keeps both
            // names outside the triangle.
            labels.push_back(BesideArrow("p1'", std::string(appearance::kMomentumAfter1), layout.origin, layout.corner,
                                         layout.before, kRedText));
            labels.push_back(BesideArrow("p2'", std::string(appearance::kMomentumAfter2), layout.corner, layout.before,
                                         layout.origin, kBlue));
        }
    }
    const std::string amount = numbers::FormatFixed(layout.scale.value, layout.scale.decimals, separator);
    labels.push_back({"scale", amount + " " + Shown(appearance::kMomentumUnit), Px(layout.scaleTo.x) + 6,
                      Px(layout.scaleTo.y), TextAlign::Start, TextAlign::Centre, kBlack});
    return labels;
}

std::vector<PictureLabel> EnergyBarsLabels(const sim::CollisionValues& values, std::string_view separator) {
    using geometry::kEnergyBaseline;
    const geometry::EnergyLayout layout = geometry::LayOutEnergy(values);
    std::vector<PictureLabel> labels;
    auto below = [](int left, int right) { return (left + right) / 2; };
    labels.push_back({"before", Shown(appearance::kBeforeBar),
                      below(geometry::kBarBeforeLeft, geometry::kBarBeforeRight), kEnergyBaseline + 1,
                      TextAlign::Centre, TextAlign::Start, kBlack});
    labels.push_back({"after", Shown(appearance::kAfterBar), below(geometry::kBarAfterLeft, geometry::kBarAfterRight),
                      kEnergyBaseline + 1, TextAlign::Centre, TextAlign::Start, kBlack});
    // The axis's name and unit above its top.
    const std::string axis = "Ek (" + Shown(appearance::kEnergyUnit) + ")";
    // Negative coordinates reach into the margins: the text starts 12 pixels left of the picture
    // and ends one pixel above it. Like the two bar names, it is there even with nothing measured.
    labels.push_back({"axis", axis, -kEnergyLabelMargins.left, -1, TextAlign::Start, TextAlign::End, kBlack});
    if (!layout.measured) return labels;
    // Runs to `ticks` inclusive, because that count leaves out the tick on the baseline. Each
    // amount is a fresh product, not a running sum, so rounding errors do not build up.
    for (int tick = 0; tick <= layout.ticks; ++tick) {
        labels.push_back({"tick" + std::to_string(tick),
                          numbers::FormatFixed(tick * layout.scale.value, layout.scale.decimals, separator),
                          geometry::kEnergyAxisX - 6, geometry::EnergyTickY(layout, tick), TextAlign::End,
                          TextAlign::Centre, kBlack});
    }
    return labels;
}

std::vector<PictureLabel> ScatteringPlotLabels(std::string_view separator) {
    std::vector<PictureLabel> labels;
    for (int degrees = 0; degrees <= 180; degrees += 30) {
        labels.push_back({"theta" + std::to_string(degrees), std::to_string(degrees) + "°", geometry::kPlotLeft - 6,
                          geometry::PlotY(degrees), TextAlign::End, TextAlign::Centre, kBlack});
    }
    constexpr int kBelowTicks = geometry::kPlotBottom + 6;
    for (int position = 0; position <= sim::kImpactMax + 1; position += 50) {
        // b is a hundredth of the position: 0, 0,5, 1, 1,5, 2.
        const std::string value =
            position % 100 == 0 ? std::to_string(position / 100) : numbers::FormatFixed(position / 100.0, 1, separator);
        labels.push_back({"b" + std::to_string(position), value, geometry::PlotX(position), kBelowTicks,
                          TextAlign::Centre, TextAlign::Start, kBlack});
    }
    // At y = 210 this lies below the 200-pixel picture, within its 28-pixel bottom margin and 14
    // pixels under the tops of the numbers.
    labels.push_back({"bAxis", Shown(appearance::kImpactAxis), geometry::PlotX(sim::kImpactMax + 1), kBelowTicks + 14,
                      TextAlign::End, TextAlign::Start, kBlack});
    return labels;
}

}  // namespace render
