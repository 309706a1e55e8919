// The measurements view's three pictures, drawn on a surface like the frame:
// the momentum diagram, the kinetic-energy bars and the scattering angles
// against the impact parameter.  They carry no text; the numbers stand
// beside them as real text, which a screen reader reads and a pupil can
// select.
//
// Colours follow the frame: ball 1 red, ball 2 blue; what holds for both
// (the momentum before, the axes) black, on a white ground.
#pragma once

#include <optional>
#include <span>

#include "render/pixel_buffer.h"
#include "render/surface.h"
#include "sim/collision_values.h"
#include "sim/scattering_curve.h"

namespace render {

inline constexpr Color kWhite{255, 255, 255};

// Ball 1's momentum before from the origin along +x; once the balls have
// touched, p1' from the same origin and p2' from its tip, which closes the
// triangle onto the momentum before.  A right-angle mark at that corner when
// the paths part at 90,0 degrees, and a ring at m1/(m1 + m2) of the momentum
// before: the centre-of-mass velocity times m1, the centre of the circle on
// which every possible p1' ends.  The scale follows the mass ratio and the
// momentum before only, so that the whole circle fits: every run at one
// speed and mass has the same one, shown by a scale bar at the lower left
// (its amount stands beside it as text, measurement_labels.h).  Where p1'
// and p2' lie along p1 (a head-on hit), p1 is drawn wider beneath them, and
// so is a p1' that points back under p2', so that every arrow stays in sight.
inline constexpr int kMomentumDiagramWidth = 240;
inline constexpr int kMomentumDiagramHeight = 180;
void DrawMomentumDiagram(Surface& surface, const sim::CollisionValues& values);

// Two stacked bars, before and after: ball 1's kinetic energy below, ball
// 2's above, on one scale on which the total before fills the height, with
// an axis at the left ticked at round amounts.
inline constexpr int kEnergyBarsWidth = 120;
inline constexpr int kEnergyBarsHeight = 180;
void DrawEnergyBars(Surface& surface, const sim::CollisionValues& values);

// |theta1| (red) and |theta2| (blue) over the impact slider, one pixel per
// position from x = 40 and one per degree from 180 at y = 10 to 0 at y = 190;
// grid lines every 30 degrees and every 0,5 of b; the current b as a dotted
// line; each finished run as a dot on each curve.
inline constexpr int kScatteringPlotWidth = 260;
inline constexpr int kScatteringPlotHeight = 200;
using PlottedRun = sim::ScatteringDot;
void DrawScatteringPlot(Surface& surface, std::span<const sim::ScatteringPoint> curve, int currentImpactPosition,
                        std::span<const PlottedRun> runs);

// The three on our own rasteriser, into buffers of their sizes.
PixelBuffer RasterizeMomentumDiagram(const sim::CollisionValues& values);
PixelBuffer RasterizeEnergyBars(const sim::CollisionValues& values);
PixelBuffer RasterizeScatteringPlot(std::span<const sim::ScatteringPoint> curve, int currentImpactPosition,
                                    std::span<const PlottedRun> runs);

}  // namespace render
