/*
 * Builds the lab picture in painter's order: the box with its grid and edges, then the paths when
 * they are asked for, then the balls with their arrows and numbers. DrawLabPicture runs these
 * layers one after the other, and each can also be drawn alone, so a caller that keeps layers must
 * lay them in the same order. Positions come from the control in metres, go through PictureFromLab
 * as exact doubles and are rounded by Pixel only when handed to the surface. The tools set on the
 * surface carry over from one step to the next.
 */
#include "render/lab_scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "render/glyph_text.h"
#include "render/raster_surface.h"

namespace render {

namespace {

constexpr Color kWhite{255, 255, 255};
constexpr Color kGrid{222, 222, 222};
constexpr Color kWall{70, 70, 70};
constexpr Color kOpenEdge{160, 160, 160};
constexpr Color kOutside{244, 244, 244};
constexpr Color kSelection{255, 190, 0};
// LabBallColor repeats these from the sixth ball on. None may be white, because LabLiveFrame finds
// a path's new pixels on an all-white sheet.
constexpr std::array<Color, 5> kBallColors{{{210, 0, 0}, {0, 70, 220}, {0, 140, 40}, {225, 120, 0}, {140, 0, 170}}};

constexpr int kWallWidth = 8;
constexpr int kArrowWidth = 3;
constexpr double kHeadLength = 16.0, kHeadHalfWidth = 8.0;

// To the nearest pixel, halves up: exact floor of an exact sum.
int Pixel(double value) { return static_cast<int>(std::floor(value + 0.5)); }

Point ToPoint(LabPoint p) { return {Pixel(p.x), Pixel(p.y)}; }

// A line from `from` to `to` with a filled head at `to`; nothing when it is
// shorter than its head.
void Arrow(Surface& surface, LabPoint from, LabPoint to, Color color, int width) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    // The limit is two pixels, not the head's length, and it also keeps a zero length out of the
    // divisions below.
    if (length < 2.0) return;
    const double ux = dx / length;
    const double uy = dy / length;
    // An arrow of 2 to 16 pixels is all head, scaled down in both directions: at length 10 the
    // head is 10 long, its base lies on `from`, and its half width is 8 * 10 / 16 = 5.
    const double head = std::min(kHeadLength, length);
    const LabPoint base{to.x - ux * head, to.y - uy * head};
    surface.SetPenStyle(PenStyle::Solid);
    surface.SetPenColor(color);
    surface.SetPenWidth(width);
    surface.MoveTo(Pixel(from.x), Pixel(from.y));
    // The shaft stops at the head's base, so a thick line does not blunt the tip.
    surface.LineTo(Pixel(base.x), Pixel(base.y));
    surface.SetPenWidth(1);
    surface.SetBrushColor(color);
    const double half = kHeadHalfWidth * head / kHeadLength;
    // (-uy, ux) is the direction turned by a quarter turn, which gives the two base corners. From
    // (0, 0) to (40, 0) the base is (24, 0) and the triangle is (40, 0), (24, 8), (24, -8).
    const std::array<Point, 3> triangle{{ToPoint(to), ToPoint({base.x - uy * half, base.y + ux * half}),
                                         ToPoint({base.x + uy * half, base.y - ux * half})}};
    surface.Polygon(triangle);
}

// A guessed velocity: dashes in the ball's colour and a hollow head, so
// that it never reads as one of the solid black arrows of the run.
void DashedArrow(Surface& surface, LabPoint from, LabPoint to, Color color) {
    constexpr double kDash = 10.0, kGap = 6.0;
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length < 2.0) return;
    const double ux = dx / length;
    const double uy = dy / length;
    const double head = std::min(kHeadLength, length);
    const double shaft = length - head;
    surface.SetPenStyle(PenStyle::Solid);
    surface.SetPenColor(color);
    surface.SetPenWidth(kArrowWidth);
    // The dashes are cut here with a solid pen, one every 16 pixels, the last one clipped at the
    // head's base. An arrow of 56 pixels has a shaft of 40 and dashes 0-10, 16-26 and 32-40; one
    // of 16 or less has no dashes, only the head.
    for (double at = 0.0; at < shaft; at += kDash + kGap) {
        const double end = std::min(at + kDash, shaft);
        surface.MoveTo(Pixel(from.x + ux * at), Pixel(from.y + uy * at));
        surface.LineTo(Pixel(from.x + ux * end), Pixel(from.y + uy * end));
    }
    const LabPoint base{to.x - ux * head, to.y - uy * head};
    const double half = kHeadHalfWidth * head / kHeadLength;
    const std::array<Point, 3> triangle{{ToPoint(to), ToPoint({base.x - uy * half, base.y + ux * half}),
                                         ToPoint({base.x + uy * half, base.y - ux * half})}};
    surface.SetPenWidth(2);
    surface.SetBrushColor(kWhite);
    surface.Polygon(triangle);
}

Color Darker(Color c) {
    return {static_cast<uint8_t>(c.r / 2), static_cast<uint8_t>(c.g / 2), static_cast<uint8_t>(c.b / 2)};
}

// The box and its grid, moved by (dx, dy) pixels: in the centre-of-mass
// frame the laboratory moves past.
void DrawBox(Surface& surface, bool walls, int dx, int dy) {
    surface.SetPenWidth(1);
    surface.SetPenStyle(PenStyle::Solid);
    surface.SetPenColor(kOutside);
    surface.SetBrushColor(kOutside);
    // Filling the whole picture first leaves nothing of an earlier drawing showing, wherever the
    // box has moved to.
    surface.Rectangle(0, 0, kLabPictureWidth, kLabPictureHeight);
    const int left = kLabMargin + dx;
    const int top = kLabMargin + dy;
    // Without a shift the box runs from (40, 40) to (760, 400).
    const int right = left + 4 * kLabPixelsPerMetre;
    const int bottom = top + 2 * kLabPixelsPerMetre;
    surface.SetPenColor(kWhite);
    surface.SetBrushColor(kWhite);
    surface.Rectangle(left, top, right, bottom);
    // The grid every half metre.
    surface.SetPenColor(kGrid);
    // Steps of 90 pixels, starting one step in and stopping short of the far edge: x = 130, 220
    // and so on to 670 in an unshifted box. The edges themselves get no grid line.
    for (int x = left + kLabPixelsPerMetre / 2; x < right; x += kLabPixelsPerMetre / 2) {
        surface.MoveTo(x, top);
        surface.LineTo(x, bottom);
    }
    for (int y = top + kLabPixelsPerMetre / 2; y < bottom; y += kLabPixelsPerMetre / 2) {
        surface.MoveTo(left, y);
        surface.LineTo(right, y);
    }
    if (walls) {
        // The wall stands outside the box, so a ball touching it shows whole.
        surface.SetPenColor(kWall);
        surface.SetBrushColor(kWall);
        // The top and bottom walls reach over the corners, and the side walls fit between them.
        surface.Rectangle(left - kWallWidth, top - kWallWidth, right + kWallWidth, top);
        surface.Rectangle(left - kWallWidth, bottom, right + kWallWidth, bottom + kWallWidth);
        surface.Rectangle(left - kWallWidth, top, left, bottom);
        surface.Rectangle(right, top, right + kWallWidth, bottom);
    } else {
        surface.SetPenColor(kOpenEdge);
        surface.SetPenStyle(PenStyle::Dot);
        // The open edge is traced one pixel outside the box at the left and top, as one run of
        // lines round it.
        surface.MoveTo(left - 1, top - 1);
        surface.LineTo(right, top - 1);
        surface.LineTo(right, bottom);
        surface.LineTo(left - 1, bottom);
        surface.LineTo(left - 1, top - 1);
        surface.SetPenStyle(PenStyle::Solid);
    }
}

void DrawPaths(Surface& surface, const lab_control::LabScreenControl& control) {
    const size_t ticks = control.ShownPathLength();
    surface.SetPenWidth(1);
    surface.SetPenStyle(PenStyle::Dot);
    // Point 0 is read before the inner loop, so an empty path must be kept out here. Balls go in
    // index order, which puts a later ball's path on top where two cross.
    for (size_t i = 0; ticks > 0 && i < control.setup().balls.size(); ++i) {
        surface.SetPenColor(LabBallColor(static_cast<int>(i)));
        Point last = LabPathPixel(control.ShownPathPoint(i, 0));
        surface.MoveTo(last.x, last.y);
        for (size_t tick = 1; tick < ticks; ++tick) {
            const Point next = LabPathPixel(control.ShownPathPoint(i, tick));
            // A ball that stays within one pixel adds no line. LabLiveFrame has to skip the same
            // ticks to reach the same dots.
            if (next == last) continue;
            surface.LineTo(next.x, next.y);
            last = next;
        }
    }
    // DrawLabBodies draws its discs next without choosing a pen style, so the solid one has to be
    // put back here.
    surface.SetPenStyle(PenStyle::Solid);
}

void DrawCentreOfMass(Surface& surface, const lab_control::CentreOfMass& centre) {
    const LabPoint at = PictureFromLab(centre.x, centre.y);
    const Point c = ToPoint(at);
    constexpr int kArm = 12;
    surface.SetPenStyle(PenStyle::Solid);
    surface.SetPenColor(kBlack);
    surface.SetPenWidth(3);
    // The cross is centred on the rounded pixel, while the arrow below starts from the exact
    // point.
    surface.MoveTo(c.x - kArm, c.y - kArm);
    surface.LineTo(c.x + kArm, c.y + kArm);
    surface.MoveTo(c.x - kArm, c.y + kArm);
    surface.LineTo(c.x + kArm, c.y - kArm);
    Arrow(surface, at, VelocityTip(centre.x, centre.y, centre.vx, centre.vy), kBlack, 2);
}

}  // namespace

LabPoint PictureFromLab(double x, double y) {
    // The lab's y is measured from the box's floor, so it is turned over within the 2 m height:
    // (0, 0) goes to (40, 400) and (4, 2) to (760, 40).
    return {kLabMargin + x * kLabPixelsPerMetre, kLabMargin + (2.0 - y) * kLabPixelsPerMetre};
}

Point LabPathPixel(const lab_control::ShownBall& at) { return ToPoint(PictureFromLab(at.x, at.y)); }

LabPoint LabFromPicture(double px, double py) {
    // The exact inverse of PictureFromLab, with no clamping: a point in the margin gives a place
    // outside the box, as (0, 0) gives about (-0.22, 2.22).
    return {(px - kLabMargin) / kLabPixelsPerMetre, 2.0 - (py - kLabMargin) / kLabPixelsPerMetre};
}

LabPoint VelocityTip(double x, double y, double vx, double vy) {
    const LabPoint from = PictureFromLab(x, y);
    // A velocity of (1, 0.5) ends 60 pixels to the right and 30 above the ball's centre;
    // VelocityFromTip undoes this.
    return {from.x + vx * kLabVelocityScale, from.y - vy * kLabVelocityScale};
}

LabPoint VelocityFromTip(double x, double y, double px, double py) {
    const LabPoint from = PictureFromLab(x, y);
    return {(px - from.x) / kLabVelocityScale, (from.y - py) / kLabVelocityScale};
}

void DrawLabArrow(Surface& surface, LabPoint from, LabPoint to, Color color, int width) {
    Arrow(surface, from, to, color, width);
}

Color LabBallColor(int ball) { return kBallColors[static_cast<size_t>(ball) % kBallColors.size()]; }

Color LabBallFill(int ball, double m, double heaviest) {
    // The heaviest ball is filled in its full colour, a ball of no mass
    // would be nearly white.
    const double paling = heaviest > 0.0 ? 0.8 * (1.0 - m / heaviest) : 0.0;
    const Color c = LabBallColor(ball);
    // Moves a channel toward 255 by the share `paling`, which runs from 0 to 0.8 for masses
    // between the heaviest and none, so the result stays within a byte. At half the heaviest mass
    // the share is 0.4, and (210, 0, 0) becomes (228, 102, 102).
    auto toward = [paling](uint8_t channel) {
        return static_cast<uint8_t>(Pixel(channel + (255.0 - channel) * paling));
    };
    return {toward(c.r), toward(c.g), toward(c.b)};
}

LabBackground LabBackgroundOf(const lab_control::LabScreenControl& control) {
    const lab_control::FrameShift shift = control.ShownShift();
    // The box moves against the frame's shift, and y changes sign because the picture's y points
    // down: a shift of (0.5, 0.5) m gives dx = -90, dy = 90. Rounding to whole pixels makes shifts
    // that land on the same pixels compare equal.
    return {control.setup().walls, Pixel(-shift.x * kLabPixelsPerMetre), Pixel(shift.y * kLabPixelsPerMetre)};
}

void DrawLabBackground(Surface& surface, const LabBackground& background) {
    DrawBox(surface, background.walls, background.dx, background.dy);
}

void DrawLabPicture(Surface& surface, const lab_control::LabScreenControl& control) {
    DrawLabBackground(surface, LabBackgroundOf(control));
    DrawLabForeground(surface, control);
}

void DrawLabForeground(Surface& surface, const lab_control::LabScreenControl& control) {
    if (control.options().paths) DrawPaths(surface, control);
    DrawLabBodies(surface, control);
}

void DrawLabPaths(Surface& surface, const lab_control::LabScreenControl& control) { DrawPaths(surface, control); }

// Goes over the balls in separate passes, discs, then arrows, guesses and numbers, so that no
// ball's disc covers another ball's arrow or number.
void DrawLabBodies(Surface& surface, const lab_control::LabScreenControl& control) {
    const lab_control::LabOptions& options = control.options();
    const std::vector<lab_control::ShownBall> balls = control.ShownBalls();
    double heaviest = 0.0;
    for (const auto& ball : balls) heaviest = std::max(heaviest, ball.m);
    surface.SetFontHeight(-14);
    for (size_t i = 0; i < balls.size(); ++i) {
        const lab_control::ShownBall& ball = balls[i];
        const int index = static_cast<int>(i);
        const LabPoint centre = PictureFromLab(ball.x, ball.y);
        const double radius = ball.r * kLabPixelsPerMetre;
        // Each edge is rounded by itself from the exact centre, so a disc's width can change by a
        // pixel as it moves: radius 18.2 spans 82 to 118 about 100.0, but 82 to 119 about 100.4.
        const int x1 = Pixel(centre.x - radius);
        const int y1 = Pixel(centre.y - radius);
        const int x2 = Pixel(centre.x + radius);
        const int y2 = Pixel(centre.y + radius);
        if (index == control.selectedBall() && control.setupEditable()) {
            // The ball the keyboard moves, ringed.
            surface.SetPenWidth(1);
            surface.SetPenColor(kSelection);
            surface.SetBrushColor(kSelection);
            // A filled disc 7 pixels larger all round; the ball drawn over it next leaves just the
            // ring.
            surface.Ellipse(x1 - 7, y1 - 7, x2 + 7, y2 + 7);
        }
        const Color fill = LabBallFill(index, ball.m, heaviest);
        surface.SetPenWidth(3);
        surface.SetPenColor(LabBallColor(index));
        surface.SetBrushColor(fill);
        surface.Ellipse(x1, y1, x2, y2);
    }
    for (size_t i = 0; i < balls.size(); ++i) {
        const lab_control::ShownBall& ball = balls[i];
        const LabPoint centre = PictureFromLab(ball.x, ball.y);
        if (options.momenta) {
            const LabPoint tip{centre.x + ball.m * ball.vx * kLabMomentumScale,
                               centre.y - ball.m * ball.vy * kLabMomentumScale};
            // Drawn wider and before the velocity arrow, which points the same way from the same
            // centre, so both can be seen where they overlap. At 1.5 kg the two tips coincide,
            // since 1.5 * 40 = 60.
            Arrow(surface, centre, tip, Darker(LabBallColor(static_cast<int>(i))), 6);
        }
        Arrow(surface, centre, VelocityTip(ball.x, ball.y, ball.vx, ball.vy), kBlack, kArrowWidth);
    }
    // The guesses while they are made, and beside the run's own arrows once
    // the first collision they are about is on show; a run without a guess
    // draws nothing here.
    if (!control.prediction().Empty() && (control.setupEditable() || control.FirstCollisionShown())) {
        const auto guesses = control.ShownPrediction();
        for (size_t i = 0; i < balls.size() && i < guesses.size(); ++i) {
            // A ball without a guess is skipped; the others keep their own index, and so their
            // colour.
            if (!guesses[i]) continue;
            const lab_control::ShownBall& ball = balls[i];
            DashedArrow(surface, PictureFromLab(ball.x, ball.y),
                        VelocityTip(ball.x, ball.y, guesses[i]->vx, guesses[i]->vy), LabBallColor(static_cast<int>(i)));
        }
    }
    // The numbers last, so that no arrow hides them.
    for (size_t i = 0; i < balls.size(); ++i) {
        const LabPoint centre = PictureFromLab(balls[i].x, balls[i].y);
        const std::string number = std::to_string(i + 1);
        const TextExtent extent = MeasureText(number);
        surface.SetBrushColor(kWhite);
        surface.SetFontColor(kBlack);
        // Half the text's size is taken off the rounded centre, with the odd pixel dropped by the
        // integer division.
        surface.TextOut(Pixel(centre.x) - extent.width / 2, Pixel(centre.y) - extent.height / 2, number);
    }
    // The centre of mass goes on top of everything, the numbers included.
    if (options.centreOfMass) DrawCentreOfMass(surface, control.ShownCentreOfMass());
}

void RasterizeLabPicture(PixelBuffer& picture, const lab_control::LabScreenControl& control) {
    RasterSurface surface(picture);
    DrawLabPicture(surface, control);
}

}  // namespace render
