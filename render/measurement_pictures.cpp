/*
 * Turns the values of one collision, and a curve of scattering angles, into three pictures built
 * from lines, rectangles, ellipses and polygons. Each drawing function first whitens its area,
 * which also leaves a solid pen of width 1, and then works from back to front, since later shapes
 * cover earlier ones. Positions are worked out in doubles and rounded to whole pixels for drawing.
 * The Rasterize functions run the same drawing code on a buffer of matching size.
 */
#include "render/measurement_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "render/raster_surface.h"

namespace render {

namespace {

// Nearest pixel, halves up.  Only + - * / and sqrt feed it, which every
// processor rounds alike, so the pictures are the same everywhere.
int Px(double v) { return static_cast<int>(std::floor(v + 0.5)); }

struct Vec {
    double x = 0.0, y = 0.0;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(double k, Vec a) { return {k * a.x, k * a.y}; }
double Length(Vec a) { return std::sqrt(a.x * a.x + a.y * a.y); }
Point ToPoint(Vec a) { return {Px(a.x), Px(a.y)}; }

// Pen and brush are both white, so the border vanishes into the fill. The plot's grid relies on
// the pen width and style set here, as it sets only the colour.
void Clear(Surface& surface, int width, int height) {
    surface.SetPenWidth(1);
    surface.SetPenStyle(PenStyle::Solid);
    surface.SetPenColor(kWhite);
    surface.SetBrushColor(kWhite);
    surface.Rectangle(0, 0, width, height);
}

void Line(Surface& surface, Point from, Point to) {
    surface.MoveTo(from.x, from.y);
    surface.LineTo(to.x, to.y);
}

// A shaft of width 2 and a filled head whose point is at `to`.  An arrow
// shorter than a pixel (a ball at rest) is not drawn.
void Arrow(Surface& surface, Vec from, Vec to, Color color) {
    constexpr double kHeadLength = 9.0;
    constexpr double kHeadHalfWidth = 4.0;
    const double length = Length(to - from);
    // Also keeps a zero length out of the division below.
    if (length < 1.0) return;
    const Vec along = (1.0 / length) * (to - from);
    const Vec across{-along.y, along.x};
    // The shaft stops where the head begins: a 50-pixel arrow has 41 pixels of shaft. At 9 pixels
    // or less the base falls back to the start, so the head fills the arrow instead of reaching
    // behind it.
    const Vec base = length > kHeadLength ? to - kHeadLength * along : from;
    surface.SetPenStyle(PenStyle::Solid);
    surface.SetPenColor(color);
    surface.SetBrushColor(color);
    surface.SetPenWidth(2);
    Line(surface, ToPoint(from), ToPoint(base));
    surface.SetPenWidth(1);
    const std::array<Point, 3> head{ToPoint(to), ToPoint(base + kHeadHalfWidth * across),
                                    ToPoint(base - kHeadHalfWidth * across)};
    surface.Polygon(head);
}

}  // namespace

void DrawMomentumDiagram(Surface& surface, const sim::CollisionValues& values) {
    constexpr int kMargin = 16;
    constexpr double kInnerWidth = kMomentumDiagramWidth - 2 * kMargin;
    constexpr double kInnerHeight = kMomentumDiagramHeight - 2 * kMargin;
    Clear(surface, kMomentumDiagramWidth, kMomentumDiagramHeight);

    // In units of the momentum before, every p1' ends on the circle about
    // m/(m + 1) of radius 1/(m + 1), above the line (ball 1 never goes down).
    const double m = values.mass1;
    // The circle's leftmost point is negative only for m below 1; otherwise the clamp keeps the
    // origin in view. For m = 0.5, left is -1/3, the extent 4/3 and the scale 208 / (4/3) = 156,
    // which puts the origin at x = 16 + 52 = 68.
    const double left = std::min(0.0, (m - 1.0) / (m + 1.0));
    const double xExtent = 1.0 - left;
    const double yExtent = 1.0 / (m + 1.0);
    const double scale = std::min(kInnerWidth / xExtent, kInnerHeight / yExtent);
    const Vec origin{kMargin + (kInnerWidth - scale * xExtent) / 2 - left * scale,
                     kMomentumDiagramHeight / 2.0 + scale * yExtent / 2};
    // Dividing by p takes the speed out of the picture: with m = 1, p = 2 and the origin at (16,
    // 142), an after momentum of (1, 1) lands at (120, 38), and doubling all momenta gives the
    // same point.
    const double p = values.totalBefore.px;
    // Nothing measured yet (no run, no momentum): the axis alone.
    if (!(p > 0.0 && m > 0.0)) {
        surface.SetPenColor(kSilver);
        surface.SetPenWidth(1);
        Line(surface, {0, Px(origin.y)}, {kMomentumDiagramWidth, Px(origin.y)});
        return;
    }
    // Screen y points down, momentum y up.
    auto at = [&](double px, double py) { return origin + Vec{scale * px / p, -scale * py / p}; };

    surface.SetPenColor(kSilver);
    surface.SetPenWidth(1);
    Line(surface, {0, Px(origin.y)}, {kMomentumDiagramWidth, Px(origin.y)});

    const Vec before = at(p, 0.0);
    Arrow(surface, origin, before, kBlack);
    if (values.after) {
        const auto& [ball1, ball2] = *values.after;
        const Vec corner = at(ball1.px, ball1.py);
        Arrow(surface, origin, corner, kRed);
        // at() yields a position, so the origin is taken off again to leave a displacement from
        // the corner.
        Arrow(surface, corner, corner + at(ball2.px, ball2.py) - origin, kBlue);
        // The tolerance matches one decimal: 90.04 gets the mark, 90.06 does not. The triangle's
        // inner angle is 180 degrees minus the angle between the paths, so both are right angles
        // together.
        if (values.angleBetweenDegrees && std::fabs(*values.angleBetweenDegrees - 90.0) < 0.05) {
            constexpr double kMark = 8.0;
            const Vec toOrigin = (kMark / Length(origin - corner)) * (origin - corner);
            const Vec toBefore = (kMark / Length(before - corner)) * (before - corner);
            surface.SetPenColor(kBlack);
            surface.SetPenWidth(1);
            Line(surface, ToPoint(corner + toOrigin), ToPoint(corner + toOrigin + toBefore));
            surface.LineTo(Px((corner + toBefore).x), Px((corner + toBefore).y));
        }
    }

    const Point centre = ToPoint(at(p * m / (m + 1.0), 0.0));
    surface.SetPenColor(kBlack);
    surface.SetPenWidth(2);
    // The white middle covers the arrow beneath, which is why the ring comes last.
    surface.SetBrushColor(kWhite);
    surface.Ellipse(centre.x - 5, centre.y - 5, centre.x + 5, centre.y + 5);
}

void DrawEnergyBars(Surface& surface, const sim::CollisionValues& values) {
    constexpr int kBaseline = kEnergyBarsHeight - 10;
    constexpr int kFullHeight = kEnergyBarsHeight - 20;
    Clear(surface, kEnergyBarsWidth, kEnergyBarsHeight);

    const double total = values.totalBefore.energy;
    // Nothing measured yet: no bars on the baseline.
    if (!(total > 0.0)) {
        surface.SetPenColor(kBlack);
        surface.SetPenWidth(1);
        Line(surface, {10, kBaseline}, {kEnergyBarsWidth - 10, kBaseline});
        return;
    }
    // Both bars are measured against the total before. With a total of 10 split into 4 and 6, top1
    // = 170 - 64 = 106 and top2 = 170 - 160 = 10.
    auto bar = [&](int x1, int x2, double energy1, double energy2) {
        // Both tops from the running sum, so that the parts meet exactly.
        const int top1 = kBaseline - Px(kFullHeight * energy1 / total);
        const int top2 = kBaseline - Px(kFullHeight * (energy1 + energy2) / total);
        surface.SetPenWidth(1);
        surface.SetPenColor(kRed);
        surface.SetBrushColor(kRed);
        surface.Rectangle(x1, top1, x2, kBaseline);
        surface.SetPenColor(kBlue);
        surface.SetBrushColor(kBlue);
        surface.Rectangle(x1, top2, x2, top1);
    };
    bar(20, 50, values.before[0].energy, values.before[1].energy);
    if (values.after) bar(70, 100, (*values.after)[0].energy, (*values.after)[1].energy);

    surface.SetPenColor(kBlack);
    surface.SetPenWidth(1);
    Line(surface, {10, kBaseline}, {kEnergyBarsWidth - 10, kBaseline});
}

void DrawScatteringPlot(Surface& surface, std::span<const sim::ScatteringPoint> curve, int currentImpactPosition,
                        std::span<const PlottedRun> runs) {
    constexpr int kLeft = 40;
    constexpr int kTop = 10;
    constexpr int kBottom = kTop + 180;
    constexpr int kRight = kLeft + sim::kImpactMax + 1;  // b = 2
    auto x = [](int position) { return kLeft + position; };
    // A half rounds towards the lower row on screen: 89.5 degrees gives 10 + Px(90.5) = 101.
    auto y = [](double degrees) { return kTop + Px(180.0 - degrees); };
    Clear(surface, kScatteringPlotWidth, kScatteringPlotHeight);

    // The grid loops start past zero because the axes take those places, drawn later in black. The
    // + 1 at the ends carries a line one pixel further so that kRight and kBottom are drawn too.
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
        bool drawing = false;
        Point last;
        for (const sim::ScatteringPoint& point : curve) {
            // A gap ends the piece: points A, B, none, C give a move to A, a line to B, one pixel
            // more to the right, then a move to C. A lone point still shows this way. last is read
            // only while drawing is true, when it has been set.
            if (!(point.*theta)) {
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
        if (drawing) surface.LineTo(last.x + 1, last.y);
    };
    polyline(&sim::ScatteringPoint::theta1, kRed);
    polyline(&sim::ScatteringPoint::theta2, kBlue);

    surface.SetPenColor(kBlack);
    surface.SetPenStyle(PenStyle::Dot);
    Line(surface, {x(currentImpactPosition), kTop}, {x(currentImpactPosition), kBottom});
    // Put back before the dots; the pen stays black and outlines them.
    surface.SetPenStyle(PenStyle::Solid);

    // The right edge is exclusive, so the box is 7 pixels wide with the position in its middle:
    // position 60 covers x = 97 to 103. A missing angle drops only that ball's dot.
    auto dot = [&](int position, const std::optional<double>& theta, Color color) {
        if (!theta) return;
        surface.SetBrushColor(color);
        surface.Ellipse(x(position) - 3, y(*theta) - 3, x(position) + 4, y(*theta) + 4);
    };
    for (const PlottedRun& run : runs) {
        dot(run.impactPosition, run.theta1, kRed);
        dot(run.impactPosition, run.theta2, kBlue);
    }
}

// The buffer starts black, and the drawing's own white fill replaces that. It is declared before
// the surface that draws into it, so it outlives the surface.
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
