/*
 * Draws the three pictures on a given surface, and the Rasterize functions run the same drawing
 * into pixel buffers. Each drawing clears its whole area, takes its positions from
 * render::geometry and paints from back to front, so the order of the steps decides what stays
 * visible. The surface keeps its pen, brush and current point between calls: whatever a step does
 * not set, it inherits from the step before.
 */
#include "render/measurement_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "render/measurement_geometry.h"
#include "render/raster_surface.h"

namespace render {

namespace {

using geometry::Length;
using geometry::Px;
using geometry::ToPoint;
using geometry::Vec;

// The pen is white too, since it outlines the rectangle. What this leaves set, a solid pen one
// pixel wide, is what the scattering plot's grid and axes are then drawn with.
void Clear(Surface& surface, int width, int height) {
    surface.SetPenWidth(1);
    surface.SetPenStyle(PenStyle::Solid);
    surface.SetPenColor(kWhite);
    surface.SetBrushColor(kWhite);
    surface.Rectangle(0, 0, width, height);
}

// The surface's current point stays at `to`, so a LineTo can carry on from there, as the
// right-angle mark does.
void Line(Surface& surface, Point from, Point to) {
    surface.MoveTo(from.x, from.y);
    surface.LineTo(to.x, to.y);
}

// The arrows' shaft widths and heads: the usual one, and the wider one p1
// is drawn with when the momenta after lie along it.
struct ArrowLook {
    int shaftWidth = 2;
    double headLength = 9.0;
    double headHalfWidth = 4.0;
};
constexpr ArrowLook kUsualArrow{};
// Six pixels of shaft leave two showing on each side of a usual arrow laid over it.
constexpr ArrowLook kWideArrow{6, 13.0, 7.0};

// A shaft and a filled head whose point is at `to`.  An arrow shorter than a
// pixel (a ball at rest) is not drawn.
void Arrow(Surface& surface, Vec from, Vec to, Color color, const ArrowLook& look = kUsualArrow) {
    const double length = Length(to - from);
    if (length < 1.0) return;
    const Vec along = (1.0 / length) * (to - from);
    const Vec across{-along.y, along.x};
    // The shaft stops at the head's base so that it does not blunt the point. In an arrow no
    // longer than its head, the head starts at `from`: at length 5 the usual head is 5 long but
    // still 8 wide.
    const Vec base = length > look.headLength ? to - look.headLength * along : from;
    surface.SetPenStyle(PenStyle::Solid);
    surface.SetPenColor(color);
    surface.SetBrushColor(color);
    surface.SetPenWidth(look.shaftWidth);
    Line(surface, ToPoint(from), ToPoint(base));
    surface.SetPenWidth(1);
    const std::array<Point, 3> head{ToPoint(to), ToPoint(base + look.headHalfWidth * across),
                                    ToPoint(base - look.headHalfWidth * across)};
    surface.Polygon(head);
}

// The scale bar: a bar 2 pixels high with an end mark 7 high at each end,
// as filled boxes (its value stands beside it as text).
void ScaleBar(Surface& surface, Point from, Point to) {
    surface.SetPenStyle(PenStyle::Solid);
    surface.SetPenWidth(1);
    surface.SetPenColor(kBlack);
    surface.SetBrushColor(kBlack);
    // A box leaves out its right and bottom edges, hence the + 1. From (10, 100) to (50, 100) this
    // fills rows 99 and 100, and the end marks fill rows 97 to 103. Both ends must be on one row,
    // as the bar uses only from.y.
    surface.Rectangle(from.x, from.y - 1, to.x + 1, from.y + 1);
    surface.Rectangle(from.x, from.y - 3, from.x + 1, from.y + 4);
    surface.Rectangle(to.x, to.y - 3, to.x + 1, to.y + 4);
}

}  // namespace

void DrawMomentumDiagram(Surface& surface, const sim::CollisionValues& values) {
    Clear(surface, kMomentumDiagramWidth, kMomentumDiagramHeight);
    const geometry::MomentumLayout layout = geometry::LayOutMomentum(values);
    const Vec origin = layout.origin;
    surface.SetPenColor(kSilver);
    surface.SetPenWidth(1);
    Line(surface, {0, Px(origin.y)}, {kMomentumDiagramWidth, Px(origin.y)});
    // Nothing measured yet (no run, no momentum): the axis alone.
    if (!layout.measured) return;

    const Vec before = layout.before;
    Arrow(surface, origin, before, kBlack, layout.flat ? kWideArrow : kUsualArrow);
    if (layout.after) {
        // Relies on layout.after being set only when values.after holds a value.
        const sim::BallMotion& ball2 = (*values.after)[1];
        const Vec corner = layout.corner;
        // A light ball 1 bounces back: p2' then runs along p1' too.
        const bool underP2 = layout.flat && corner.x < origin.x;
        Arrow(surface, origin, corner, kRed, underP2 ? kWideArrow : kUsualArrow);
        // MomentumAt returns a point in the picture; taking the origin away leaves the arrow's own
        // vector, which is then moved to the corner. With 100 pixels for a momentum before of 2,
        // p2' = (1, 0.5) becomes (50, -25), upwards on the screen.
        Arrow(surface, corner, corner + geometry::MomentumAt(layout, ball2.px, ball2.py) - origin, kBlue);
        // The tolerance matches one decimal: 89.96 gets the mark, 89.94 does not.
        if (values.angleBetweenDegrees && std::fabs(*values.angleBetweenDegrees - 90.0) < 0.05) {
            constexpr double kMark = 8.0;
            const Vec toOrigin = (kMark / Length(origin - corner)) * (origin - corner);
            const Vec toBefore = (kMark / Length(before - corner)) * (before - corner);
            surface.SetPenColor(kBlack);
            surface.SetPenWidth(1);
            // Two sides of a square 8 pixels wide: from a point on p1' to the square's far corner,
            // and then the LineTo goes on from there to a point on p2'.
            Line(surface, ToPoint(corner + toOrigin), ToPoint(corner + toOrigin + toBefore));
            surface.LineTo(Px((corner + toBefore).x), Px((corner + toBefore).y));
        }
    }

    // Drawn after the arrows, so its white filling covers whatever passes beneath it.
    const Point centre = ToPoint(layout.ring);
    surface.SetPenColor(kBlack);
    surface.SetPenWidth(2);
    surface.SetBrushColor(kWhite);
    surface.Ellipse(centre.x - 5, centre.y - 5, centre.x + 5, centre.y + 5);

    ScaleBar(surface, ToPoint(layout.scaleFrom), ToPoint(layout.scaleTo));
}

void DrawEnergyBars(Surface& surface, const sim::CollisionValues& values) {
    using geometry::kEnergyAxisX;
    using geometry::kEnergyBaseline;
    using geometry::kEnergyFullHeight;
    Clear(surface, kEnergyBarsWidth, kEnergyBarsHeight);

    const geometry::EnergyLayout layout = geometry::LayOutEnergy(values);
    // Nothing measured yet: no bars on the baseline.
    if (!layout.measured) {
        surface.SetPenColor(kBlack);
        surface.SetPenWidth(1);
        Line(surface, {10, kEnergyBaseline}, {kEnergyBarsWidth - 10, kEnergyBaseline});
        return;
    }
    const double total = layout.total;
    // Heights are shares of the total before, in both bars. Energies 3 and 1 of a total of 4 give
    // top1 = 50 and top2 = 10: red fills 120 pixels, blue 40.
    auto bar = [&](int x1, int x2, double energy1, double energy2) {
        // Both tops from the running sum, so that the parts meet exactly.
        const int top1 = kEnergyBaseline - Px(kEnergyFullHeight * energy1 / total);
        // Rounding the parts separately could add a pixel: 40.5 and 119.5 would become 41 and 120,
        // which is 161 instead of 160.
        const int top2 = kEnergyBaseline - Px(kEnergyFullHeight * (energy1 + energy2) / total);
        surface.SetPenWidth(1);
        surface.SetPenColor(kRed);
        surface.SetBrushColor(kRed);
        surface.Rectangle(x1, top1, x2, kEnergyBaseline);
        surface.SetPenColor(kBlue);
        surface.SetBrushColor(kBlue);
        surface.Rectangle(x1, top2, x2, top1);
    };
    bar(geometry::kBarBeforeLeft, geometry::kBarBeforeRight, values.before[0].energy, values.before[1].energy);
    // Divided by the same total as the first bar, so lost energy shows as a lower top; half of it
    // left gives 80 pixels.
    if (values.after) {
        bar(geometry::kBarAfterLeft, geometry::kBarAfterRight, (*values.after)[0].energy, (*values.after)[1].energy);
    }

    surface.SetPenColor(kBlack);
    surface.SetPenWidth(1);
    Line(surface, {10, kEnergyBaseline}, {kEnergyBarsWidth - 10, kEnergyBaseline});
    // The energy axis at the left, with a tick at every round amount; the
    // amounts stand beside it as text.
    Line(surface, {kEnergyAxisX, kEnergyBaseline}, {kEnergyAxisX, EnergyTickY(layout, layout.ticks) - 1});
    for (int tick = 0; tick <= layout.ticks; ++tick) {
        const int y = EnergyTickY(layout, tick);
        Line(surface, {kEnergyAxisX - 4, y}, {kEnergyAxisX + 1, y});
    }
}

void DrawScatteringPlot(Surface& surface, std::span<const sim::ScatteringPoint> curve, int currentImpactPosition,
                        std::span<const PlottedRun> runs) {
    constexpr int kLeft = geometry::kPlotLeft;
    constexpr int kTop = geometry::kPlotTop;
    constexpr int kBottom = geometry::kPlotBottom;
    constexpr int kRight = kLeft + sim::kImpactMax + 1;  // b = 2
    auto x = [](int position) { return geometry::PlotX(position); };
    auto y = [](double degrees) { return geometry::PlotY(degrees); };
    Clear(surface, kScatteringPlotWidth, kScatteringPlotHeight);

    surface.SetPenColor(kSilver);
    for (int degrees = 30; degrees <= 180; degrees += 30) Line(surface, {kLeft, y(degrees)}, {kRight + 1, y(degrees)});
    for (int position = 50; position <= kRight - kLeft; position += 50) {
        Line(surface, {x(position), kTop}, {x(position), kBottom + 1});
    }
    surface.SetPenColor(kBlack);
    Line(surface, {kLeft, kBottom}, {kRight + 1, kBottom});
    Line(surface, {kLeft, kTop}, {kLeft, kBottom + 1});
    // Ticks outside the axes, where the grid lines meet them.
    for (int degrees = 0; degrees <= 180; degrees += 30) Line(surface, {kLeft - 4, y(degrees)}, {kLeft, y(degrees)});
    for (int position = 0; position <= kRight - kLeft; position += 50) {
        Line(surface, {x(position), kBottom + 1}, {x(position), kBottom + 5});
    }

    // Each curve as a polyline through its points, broken where a ball is
    // left at rest; the last point of each piece drawn too.
    auto polyline = [&](std::optional<double> sim::ScatteringPoint::*theta, Color color) {
        surface.SetPenColor(color);
        // True while the surface's current point is the end of an unfinished piece, whose position
        // `last` holds.
        bool drawing = false;
        Point last;
        for (const sim::ScatteringPoint& point : curve) {
            if (!(point.*theta)) {
                // Goes one pixel further right, as a line leaves out its end point. With angles at
                // positions 0, 1 and 3 but none at 2, this closes the piece from 0 to 1, and
                // position 3 starts a new one.
                if (drawing) surface.LineTo(last.x + 1, last.y);
                drawing = false;
                continue;
            }
            const Point here{x(point.impactPosition), y(*(point.*theta))};
            if (drawing) {
                surface.LineTo(here.x, here.y);
            } else {
                surface.MoveTo(here.x, here.y);
            }
            drawing = true;
            last = here;
        }
        // Closes a piece that runs to the end of the curve; a piece of one point becomes a single
        // pixel, and an empty curve draws nothing.
        if (drawing) surface.LineTo(last.x + 1, last.y);
    };
    polyline(&sim::ScatteringPoint::theta1, kRed);
    polyline(&sim::ScatteringPoint::theta2, kBlue);

    surface.SetPenColor(kBlack);
    surface.SetPenStyle(PenStyle::Dot);
    Line(surface, {x(currentImpactPosition), kTop}, {x(currentImpactPosition), kBottom});
    // Back to solid, because the dots below are outlined with this same black pen.
    surface.SetPenStyle(PenStyle::Solid);

    auto dot = [&](int position, const std::optional<double>& theta, Color color) {
        if (!theta) return;
        surface.SetBrushColor(color);
        // The box is 7 pixels wide and high, 3 on each side of the centre pixel.
        surface.Ellipse(x(position) - 3, y(*theta) - 3, x(position) + 4, y(*theta) + 4);
    };
    for (const PlottedRun& run : runs) {
        dot(run.impactPosition, run.theta1, kRed);
        dot(run.impactPosition, run.theta2, kBlue);
    }
}

// The buffer starts out black, and the drawing's Clear covers all of it only because both use the
// same size constants; the other two pictures depend on this too.
PixelBuffer RasterizeMomentumDiagram(const sim::CollisionValues& values) {
    PixelBuffer buffer(kMomentumDiagramWidth, kMomentumDiagramHeight);
    RasterSurface surface(buffer);
    DrawMomentumDiagram(surface, values);
    return buffer;
}

PixelBuffer RasterizeEnergyBars(const sim::CollisionValues& values) {
    PixelBuffer buffer(kEnergyBarsWidth, kEnergyBarsHeight);
    RasterSurface surface(buffer);
    DrawEnergyBars(surface, values);
    return buffer;
}

PixelBuffer RasterizeScatteringPlot(std::span<const sim::ScatteringPoint> curve, int currentImpactPosition,
                                    std::span<const PlottedRun> runs) {
    PixelBuffer buffer(kScatteringPlotWidth, kScatteringPlotHeight);
    RasterSurface surface(buffer);
    DrawScatteringPlot(surface, curve, currentImpactPosition, runs);
    return buffer;
}

}  // namespace render
