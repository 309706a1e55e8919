/*
 * Paints the balls at contact with their measured and predicted arrows onto a whole frame, then
 * copies out the window that is the picture. ContactCentres answers in the picture's coordinates,
 * which differ from the frame's by a shift in x only, so the rasterising function adds
 * kPredictionPictureLeft back before it draws. Painting runs from back to front: field, path in,
 * balls, measured arrows, then predicted arrows with their handles.
 */
#include "render/prediction_picture.h"

#include <cmath>

#include "render/raster_surface.h"
#include "render/scene.h"
#include "sim/simulation.h"

namespace render {

namespace {

constexpr Color kDarkRed{150, 0, 0};
constexpr Color kDarkBlue{0, 0, 150};
constexpr Color kHandle{255, 190, 0};
constexpr double kHeadLength = 10.0, kHeadHalfWidth = 5.0;
constexpr int kHandleHalf = 4;

// Halves go away from zero, so -2.5 gives -3.
int Pixel(double value) { return static_cast<int>(std::lround(value)); }

// A line from `from` by `offset`, with a filled head at its end; a line
// shorter than its head is the head alone.
void Arrow(Surface& surface, Point from, const ArrowOffset& offset, Color color, PenStyle style) {
    const double length = std::hypot(offset[0], offset[1]);
    // Also keeps the divisions below from dividing by zero.
    if (length < 1.0) return;
    const double ux = offset[0] / length, uy = offset[1] / length;
    const double head = std::min(kHeadLength, length);
    const double tipX = from.x + offset[0], tipY = from.y + offset[1];
    const double baseX = tipX - ux * head, baseY = tipY - uy * head;
    surface.SetPenStyle(style);
    surface.SetPenColor(color);
    surface.SetPenWidth(style == PenStyle::Dot ? 1 : 2);
    surface.MoveTo(from.x, from.y);
    surface.LineTo(Pixel(baseX), Pixel(baseY));
    // The head's outline stays solid and thin even when the shaft is dotted or two pixels wide.
    surface.SetPenStyle(PenStyle::Solid);
    surface.SetPenWidth(1);
    surface.SetBrushColor(color);
    // Scaled with the head's length so that a short head keeps its shape: an arrow 4 long has a
    // head 4 long and 2 to each side.
    const double half = kHeadHalfWidth * head / kHeadLength;
    const Point triangle[] = {{Pixel(tipX), Pixel(tipY)},
                              {Pixel(baseX - uy * half), Pixel(baseY + ux * half)},
                              {Pixel(baseX + uy * half), Pixel(baseY - ux * half)}};
    surface.Polygon(triangle);
}

}  // namespace

std::array<Point, 2> ContactCentres(int impactPosition) {
    const double b = sim::ImpactFromPosition(impactPosition);
    constexpr int r = 10;
    // As the experiment places them (sim::Step): h either side of the line,
    // the centres d apart along it when they touch.
    const int h = sim::Round(0.5 * b * r);
    // Touching centres are two radii apart, 20 pixels, of which 2h lies across the line. For b =
    // 1.2, h is 6 and d is 16, and 16 * 16 + 12 * 12 = 20 * 20. b must not exceed 2, or the root
    // has no real value.
    const double d = std::sqrt(4.0 - b * b) * r;
    return {{{Pixel(sim::kTargetX - d) - kPredictionPictureLeft, sim::kLineY - h},
             {sim::kTargetX - kPredictionPictureLeft, sim::kLineY + h}}};
}

PixelBuffer RasterizePredictionPicture(int impactPosition, const PredictionArrows& arrows) {
    PixelBuffer frame(kFrameWidth, kFrameHeight);
    RasterSurface surface(frame);
    DrawField(surface);
    std::array<Point, 2> at = ContactCentres(impactPosition);
    for (Point& p : at) p.x += kPredictionPictureLeft;
    // Ball 1's path in, dotted as the frame draws it.
    surface.SetPenWidth(1);
    surface.SetPenStyle(PenStyle::Dot);
    surface.SetPenColor(kRed);
    surface.MoveTo(sim::kStartX, at[0].y);
    surface.LineTo(at[0].x, at[0].y);
    const Color rings[] = {kRed, kBlue};
    const Color predicted[] = {kDarkRed, kDarkBlue};
    for (int ball = 0; ball < 2; ++ball) {
        surface.SetPenStyle(PenStyle::Solid);
        surface.SetPenWidth(2);
        surface.SetPenColor(rings[ball]);
        surface.SetBrushColor(kSilver);
        surface.Ellipse(at[ball].x - 10, at[ball].y - 10, at[ball].x + 10, at[ball].y + 10);
    }
    // A loop of its own, so that no measured arrow covers the other ball's prediction.
    for (int ball = 0; ball < 2; ++ball) {
        if (arrows.measured[ball]) Arrow(surface, at[ball], *arrows.measured[ball], rings[ball], PenStyle::Solid);
    }
    for (int ball = 0; ball < 2; ++ball) {
        const auto& arrow = arrows.predicted[ball];
        if (!arrow) continue;
        Arrow(surface, at[ball], *arrow, predicted[ball], PenStyle::Dot);
        // The handle to drag, filled for the ball the keys move.
        const int x = Pixel(at[ball].x + (*arrow)[0]), y = Pixel(at[ball].y + (*arrow)[1]);
        // Arrow returns before it sets the pen when the prediction is under a pixel, so the pen is
        // set again here; the handle is still drawn then, at the ball's centre.
        surface.SetPenStyle(PenStyle::Solid);
        surface.SetPenWidth(1);
        surface.SetPenColor(predicted[ball]);
        surface.SetBrushColor(arrows.selected == ball ? kHandle : kSilver);
        surface.Rectangle(x - kHandleHalf, y - kHandleHalf, x + kHandleHalf + 1, y + kHandleHalf + 1);
    }
    PixelBuffer picture(kPredictionPictureWidth, kPredictionPictureHeight);
    for (int y = 0; y < kPredictionPictureHeight; ++y) {
        for (int x = 0; x < kPredictionPictureWidth; ++x) {
            // At does not check its coordinates, so the window must lie wholly inside the frame.
            picture.Set(x, y, frame.At(x + kPredictionPictureLeft, y));
        }
    }
    return picture;
}

}  // namespace render
