#include "render/lab_diagrams.h"

#include <algorithm>
#include <cmath>

#include "render/raster_surface.h"

namespace render {

namespace {

constexpr Color kWhiteGround{255, 255, 255};
constexpr Color kAxis{200, 200, 200};
constexpr Color kFrame{90, 90, 90};
constexpr int kDiagramMargin = 12;

int Pixel(double value) { return static_cast<int>(std::floor(value + 0.5)); }

double ChainLength(const std::vector<lab_control::ShownBall>& balls) {
    double length = 0.0;
    for (const auto& ball : balls) {
        const double px = ball.m * ball.vx;
        const double py = ball.m * ball.vy;
        length += std::sqrt(px * px + py * py);
    }
    return length;
}

}  // namespace

LabMomentumArrows LabMomentumArrowsOf(const std::vector<lab_control::ShownBall>& now,
                                      const std::vector<lab_control::ShownBall>& start) {
    LabMomentumArrows arrows;
    const double half = kLabMomentumDiagramSize / 2.0;
    const double longest = std::max(ChainLength(now), ChainLength(start));
    arrows.pixelsPerUnit = longest > 0.0 ? (half - kDiagramMargin) / longest : 0.0;
    LabPoint at{half, half};
    for (const auto& ball : now) {
        const LabPoint tip{at.x + ball.m * ball.vx * arrows.pixelsPerUnit,
                           at.y - ball.m * ball.vy * arrows.pixelsPerUnit};
        arrows.balls.push_back({at, tip});
        at = tip;
    }
    arrows.total = {{half, half}, at};
    return arrows;
}

LabEnergyBarParts LabEnergyBarPartsOf(const lab_control::EnergyShares& shares) {
    const double room = kLabEnergyBarWidth - 2 * kLabEnergyBarInset;
    // Where walls pass momentum in the centre-of-mass frame the sum may
    // outgrow the start's energy; the bar then shrinks to hold it.
    const double whole = std::max(shares.start, shares.kinetic + shares.heat);
    if (whole <= 0.0) return {kLabEnergyBarInset, kLabEnergyBarInset};
    const double kineticEnd = kLabEnergyBarInset + room * (shares.kinetic / whole);
    return {kineticEnd, kineticEnd + room * (shares.heat / whole)};
}

namespace {

// The diagram's ground and axes, the same for every diagram.
void DrawMomentumGround(Surface& surface) {
    surface.SetPenWidth(1);
    surface.SetPenStyle(PenStyle::Solid);
    surface.SetPenColor(kWhiteGround);
    surface.SetBrushColor(kWhiteGround);
    surface.Rectangle(0, 0, kLabMomentumDiagramSize, kLabMomentumDiagramSize);
    constexpr int kHalf = kLabMomentumDiagramSize / 2;
    surface.SetPenColor(kAxis);
    surface.MoveTo(0, kHalf);
    surface.LineTo(kLabMomentumDiagramSize, kHalf);
    surface.MoveTo(kHalf, 0);
    surface.LineTo(kHalf, kLabMomentumDiagramSize);
}

// The arrows and the origin over the ground; they set every tool they use.
void DrawMomentumArrows(Surface& surface, const LabMomentumArrows& arrows) {
    constexpr int kHalf = kLabMomentumDiagramSize / 2;
    // The total beneath the balls' arrows, wider, so that it shows where it
    // lies along them.
    DrawLabArrow(surface, arrows.total.tail, arrows.total.tip, kBlack, 9);
    for (size_t i = 0; i < arrows.balls.size(); ++i) {
        DrawLabArrow(surface, arrows.balls[i].tail, arrows.balls[i].tip, LabBallColor(static_cast<int>(i)), 3);
    }
    // The origin, where the chain starts and, in the centre-of-mass frame,
    // ends.
    surface.SetPenColor(kBlack);
    surface.SetBrushColor(kBlack);
    surface.Ellipse(kHalf - 3, kHalf - 3, kHalf + 4, kHalf + 4);
}

}  // namespace

void DrawLabMomentumDiagram(Surface& surface, const LabMomentumArrows& arrows) {
    DrawMomentumGround(surface);
    DrawMomentumArrows(surface, arrows);
}

void DrawLabEnergyBar(Surface& surface, const LabEnergyBarParts& parts) {
    surface.SetPenWidth(1);
    surface.SetPenStyle(PenStyle::Solid);
    surface.SetPenColor(kFrame);
    surface.SetBrushColor(kWhiteGround);
    surface.Rectangle(0, 0, kLabEnergyBarWidth, kLabEnergyBarHeight);
    const int top = kLabEnergyBarInset;
    const int bottom = kLabEnergyBarHeight - kLabEnergyBarInset;
    const int kineticEnd = Pixel(parts.kineticEnd);
    const int heatEnd = Pixel(parts.heatEnd);
    if (kineticEnd > kLabEnergyBarInset) {
        surface.SetPenColor(kLabKineticColor);
        surface.SetBrushColor(kLabKineticColor);
        surface.Rectangle(kLabEnergyBarInset, top, kineticEnd, bottom);
    }
    if (heatEnd > kineticEnd) {
        surface.SetPenColor(kLabHeatColor);
        surface.SetBrushColor(kLabHeatColor);
        surface.Rectangle(kineticEnd, top, heatEnd, bottom);
    }
}

lab_control::EnergyShares LabEnergySharesNow(const lab_control::LabScreenControl& control) {
    return lab_control::EnergySharesOf(control.ShownBalls(), control.ShownStart(), control.collisionLog(),
                                       control.tick());
}

PixelBuffer RasterizeLabMomentumDiagram(const lab_control::LabScreenControl& control) {
    // The ground drawn once and copied: filling it is most of a diagram's
    // cost, and the diagram is drawn anew at every collision.
    static const PixelBuffer ground = [] {
        PixelBuffer blank(kLabMomentumDiagramSize, kLabMomentumDiagramSize);
        RasterSurface surface(blank);
        DrawMomentumGround(surface);
        return blank;
    }();
    PixelBuffer picture = ground;
    RasterSurface surface(picture);
    DrawMomentumArrows(surface, LabMomentumArrowsOf(control.ShownBalls(), control.ShownStart()));
    return picture;
}

PixelBuffer RasterizeLabEnergyBar(const lab_control::LabScreenControl& control) {
    PixelBuffer picture(kLabEnergyBarWidth, kLabEnergyBarHeight);
    RasterSurface surface(picture);
    DrawLabEnergyBar(surface, LabEnergyBarPartsOf(LabEnergySharesNow(control)));
    return picture;
}

}  // namespace render
