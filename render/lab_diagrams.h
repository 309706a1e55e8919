// The lab's two measurement pictures beside its ball table, drawn from what
// lab_control measures: the momentum diagram (each ball's momentum in the
// frame on show, tip to tail from the centre, in its colour, and the total
// from the first tail to the last tip in black) and the energy bar (the
// balls' kinetic energy now and the heat the collisions have made so far, on
// one scale on which the energy at the start fills the bar).  No text in the
// pixels: the figures stand beside them as real text.
#pragma once

#include <vector>

#include "lab_control/lab_measurements.h"
#include "lab_control/lab_screen_control.h"
#include "render/lab_scene.h"
#include "render/pixel_buffer.h"
#include "render/surface.h"

namespace render {

inline constexpr int kLabMomentumDiagramSize = 200;
inline constexpr int kLabEnergyBarWidth = 200;
inline constexpr int kLabEnergyBarHeight = 40;

struct LabArrow {
    LabPoint tail, tip;
};
struct LabMomentumArrows {
    std::vector<LabArrow> balls;
    LabArrow total;
    double pixelsPerUnit = 0.0;  // pixels per kg m/s
};
// The diagram's arrows, in its pixels (y down).  The scale fits the longest
// chain the run can make, so that it stays put while the balls collide:
// the larger of the sums of |p| now and at the start.
LabMomentumArrows LabMomentumArrowsOf(const std::vector<lab_control::ShownBall>& now,
                                      const std::vector<lab_control::ShownBall>& start);

// Where the bar's parts end, in its pixels from the left edge: the kinetic
// energy from kLabEnergyBarInset, then the heat after it.
inline constexpr int kLabEnergyBarInset = 2;
struct LabEnergyBarParts {
    double kineticEnd = 0.0, heatEnd = 0.0;
};
LabEnergyBarParts LabEnergyBarPartsOf(const lab_control::EnergyShares& shares);

inline constexpr Color kLabHeatColor{230, 110, 20};
inline constexpr Color kLabKineticColor{40, 110, 200};

void DrawLabMomentumDiagram(Surface& surface, const LabMomentumArrows& arrows);
void DrawLabEnergyBar(Surface& surface, const LabEnergyBarParts& parts);

// Both from the control's frame on show, on our own rasteriser.
PixelBuffer RasterizeLabMomentumDiagram(const lab_control::LabScreenControl& control);
PixelBuffer RasterizeLabEnergyBar(const lab_control::LabScreenControl& control);
lab_control::EnergyShares LabEnergySharesNow(const lab_control::LabScreenControl& control);

}  // namespace render
