#include "render/scene.h"

#include <array>
#include <string>

#include "numbers/number_text.h"

namespace render {

namespace {

using ld = sim::Extended;
using sim::Round;

// Arrowhead: an equilateral triangle of side a; S is its height.
constexpr double kArrowSide = 10.0;
const double kArrowHeight = static_cast<double>(sim::Sqrt(ld(3)) * (ld(kArrowSide) * 0.5));
constexpr double kArrowHalfBase = kArrowSide * 0.5;  // exact

// A velocity (vx, vy) is drawn from the ball's centre to a tip 10/k pixels
// per unit of speed away; with k = 10 the arrow is as long as the speed.
// y is screen-down, velocities are y-up, hence the subtraction.
Point ArrowTip(ld x, ld screenY, double vx, double vy, int k) {
    return {Round(static_cast<ld>(vx) * 10 / k + x), Round(screenY - static_cast<ld>(vy) * 10 / k)};
}

// The head points along (cos fi, -sin fi) on screen; its base corners lie
// half a side to either side of the tip, along the perpendicular (sin fi, cos fi).
void ArrowHead(Surface& surface, Point tip, double fi) {
    const ld c = sim::Cos(static_cast<ld>(fi));
    const ld s = sim::Sin(static_cast<ld>(fi));
    const std::array<Point, 3> head{{
        {Round(c * kArrowHeight + tip.x), Round(tip.y - s * kArrowHeight)},
        {Round(tip.x - s * kArrowHalfBase), Round(tip.y - c * kArrowHalfBase)},
        {Round(s * kArrowHalfBase + tip.x), Round(c * kArrowHalfBase + tip.y)},
    }};
    surface.Polygon(head);
}

}  // namespace

void DrawField(Surface& surface) {
    surface.SetPenColor(kGray);
    surface.SetBrushColor(kGray);
    surface.Rectangle(0, 0, kFrameWidth, kFrameHeight);
    surface.SetPenWidth(2);
    surface.SetPenColor(kSilver);
    surface.SetBrushColor(kSilver);
    surface.Rectangle(sim::kFieldLeft, sim::kFieldTop, sim::kFieldRight, sim::kFieldBottom);
}

void DrawFrame(Surface& surface, const sim::SimState& s, std::string_view decimalSeparator) {
    DrawField(surface);
    DrawExperiment(surface, s, decimalSeparator);
}

void DrawExperiment(Surface& surface, const sim::SimState& s, std::string_view decimalSeparator) {
    // Ball 1 is drawn h above its model line: a red ring on the silver field.
    surface.SetPenColor(kRed);
    surface.Ellipse(s.px1 - s.r, s.py1 - s.r - s.h, s.px1 + s.r, s.py1 + s.r - s.h);
    surface.MoveTo(s.px1, s.py1 - s.h);
    const Point tip1 = ArrowTip(s.x1, static_cast<ld>(s.y1) - s.h, s.vx1, s.vy1, s.k);
    surface.LineTo(tip1.x, tip1.y);
    ArrowHead(surface, tip1, s.fi1);

    surface.SetPenWidth(1);
    surface.SetPenStyle(PenStyle::Dot);
    const int line1 = sim::kLineY - s.h;
    surface.MoveTo(sim::kStartX, line1);
    if (s.hit == 1) {
        // In along the line to the contact point, then straight to the ball.
        surface.LineTo(sim::kTargetX - Round(s.d), line1);
        surface.LineTo(s.px1, s.py1 - s.h);
    } else {
        surface.LineTo(s.px1, line1);
    }

    // Ball 2 is drawn h below its model line.
    surface.SetPenStyle(PenStyle::Solid);
    surface.SetPenWidth(2);
    surface.SetPenColor(kBlue);
    surface.Ellipse(s.px2 - s.r, s.py2 - s.r + s.h, s.px2 + s.r, s.py2 + s.r + s.h);
    surface.MoveTo(s.px2, s.py2 + s.h);
    const Point tip2 = ArrowTip(s.x2, static_cast<ld>(s.h) + s.y2, s.vx2, s.vy2, s.k);
    surface.LineTo(tip2.x, tip2.y);
    ArrowHead(surface, tip2, s.fi2);

    surface.SetPenWidth(1);
    surface.SetPenStyle(PenStyle::Dot);
    if (s.hit == 1) {
        surface.MoveTo(sim::kTargetX, sim::kLineY + s.h);
        surface.LineTo(s.px2, s.py2 + s.h);
    }

    // Readouts: the initial speeds until the balls touch, then the speeds
    // after the collision.  The brush is still silver, so the text stands on
    // the field's colour.
    const double speed1 = s.hit == 1 ? s.u1 : s.v1;
    const double speed2 = s.hit == 1 ? s.u2 : s.v2;
    surface.SetFontHeight(-14);
    surface.SetFontColor(kRed);
    surface.TextOut(100, 160, " v1 = " + numbers::FormatFixed2(static_cast<ld>(speed1) / s.k, decimalSeparator));
    surface.SetFontColor(kBlue);
    surface.TextOut(100, 190, " v2 = " + numbers::FormatFixed2(static_cast<ld>(speed2) / s.k, decimalSeparator));
}

}  // namespace render
