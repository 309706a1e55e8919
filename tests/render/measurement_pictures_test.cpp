// The measurements view's pictures: what each must show, checked on the
// pixels (and, for the diagram's construction, on the drawing calls) over
// the slider settings.
#include "render/measurement_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "render/raster_surface.h"
#include "sim/simulation.h"
#include "tests/support/recording_surface.h"

namespace {

using render::Color;
using render::PixelBuffer;

sim::SimState StateAtContact(int speed, int mass, int impact) {
    sim::SimState s;
    sim::Restart(s, speed, mass, impact);
    sim::Step(s);
    s.dt = sim::kRunningDt;
    for (int step = 0; step < 1000 && s.hit == 0; ++step) sim::Step(s);
    return s;
}

// The rows of column x, from the baseline up, that hold `color`.
int CountInColumn(const PixelBuffer& picture, int x, Color color) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) count += picture.At(x, y) == color ? 1 : 0;
    return count;
}

int TopOfColumn(const PixelBuffer& picture, int x) {
    for (int y = 0; y < picture.height(); ++y) {
        if (picture.At(x, y) != render::kWhite) return y;
    }
    return picture.height();
}

TEST(EnergyBarsTest, TheBarAfterIsAsHighAsTheBarBeforeAndSplitByTheBallsShares) {
    constexpr int kBefore = 35, kAfter = 85, kFull = render::kEnergyBarsHeight - 20;
    for (int speed = sim::kSpeedMin; speed <= sim::kSpeedMax; ++speed) {
        for (int mass = sim::kMassMin; mass <= sim::kMassMax; ++mass) {
            for (int impact : {0, 1, 57, 100, 198, 199}) {
                SCOPED_TRACE(testing::Message() << "speed " << speed << ", mass " << mass << ", impact " << impact);
                const sim::SimState s = StateAtContact(speed, mass, impact);
                const PixelBuffer bars = render::RasterizeEnergyBars(sim::MeasureCollision(s));
                ASSERT_EQ(TopOfColumn(bars, kAfter), TopOfColumn(bars, kBefore));
                ASSERT_EQ(CountInColumn(bars, kBefore, render::kRed), kFull);
                // Ball 1 keeps (u1 / v1)^2 of the energy, in the closed form.
                const double w = 1.0 / (s.m + 1), cosChi = s.b * s.b / 2 - 1;
                const double kept = w * w * (s.m * s.m + 2 * s.m * cosChi + 1);
                ASSERT_NEAR(CountInColumn(bars, kAfter, render::kRed), kFull * kept, 0.5 + 1e-9);
            }
        }
    }
}

TEST(EnergyBarsTest, BeforeContactOnlyTheBarBefore) {
    sim::SimState s;
    sim::Restart(s, 6, 5, 100);
    const PixelBuffer bars = render::RasterizeEnergyBars(sim::MeasureCollision(s));
    EXPECT_EQ(CountInColumn(bars, 35, render::kRed), render::kEnergyBarsHeight - 20);
    EXPECT_EQ(CountInColumn(bars, 85, render::kRed) + CountInColumn(bars, 85, render::kBlue), 0);
}

// The diagram's calls: which arrows end where, and whether the right-angle
// mark is drawn.
struct DiagramCalls {
    std::vector<std::string> polygons;  // one per arrow head, in drawing order
    int lines = 0;
    // Each arrow's shaft start and head point, in drawing order.
    std::vector<std::pair<render::Point, render::Point>> arrows;
    // The points of the path drawn after the last arrow head: the
    // right-angle mark's, where there is one.
    std::vector<render::Point> afterArrows;
};
render::Point PointIn(const std::string& call) {
    render::Point point;
    std::sscanf(call.c_str() + call.find('('), "(%d,%d)", &point.x, &point.y);
    return point;
}
DiagramCalls RecordDiagram(const sim::CollisionValues& values) {
    rendertest::RecordingSurface surface;
    render::DrawMomentumDiagram(surface, values);
    DiagramCalls calls;
    render::Point moveTo;
    for (const std::string& call : surface.calls) {
        if (call.starts_with("Polygon")) {
            calls.polygons.push_back(call);
            calls.arrows.emplace_back(moveTo, PointIn(call));
            calls.afterArrows.clear();
        }
        if (call.starts_with("LineTo")) ++calls.lines;
        if (call.starts_with("MoveTo")) moveTo = PointIn(call);
        if (call.starts_with("MoveTo") || call.starts_with("LineTo")) calls.afterArrows.push_back(PointIn(call));
    }
    return calls;
}
std::string TipOf(const std::string& polygon) { return polygon.substr(8, polygon.find(')') - 7); }

// The right-angle mark: a square of 8 px whose sides run from the corner
// between p1' and p2' along both arrows, so that it closes inside the angle.
// Each point is rounded to pixels on its own, hence the pixel or two of play.
void ExpectRightAngleMark(const DiagramCalls& calls) {
    ASSERT_EQ(calls.arrows.size(), 3u);
    ASSERT_EQ(calls.afterArrows.size(), 3u) << "the mark: two sides";
    const render::Point origin = calls.arrows[1].first;
    const render::Point corner = calls.arrows[1].second;
    const render::Point before = calls.arrows[0].second;
    const render::Point nearOrigin = calls.afterArrows[0];
    const render::Point far = calls.afterArrows[1];
    const render::Point nearBefore = calls.afterArrows[2];
    auto expectNear = [](render::Point got, double x, double y, int play, const char* what) {
        EXPECT_LE(std::abs(got.x - x), play) << what << " x " << got.x << " against " << x;
        EXPECT_LE(std::abs(got.y - y), play) << what << " y " << got.y << " against " << y;
    };
    auto along = [&](render::Point to, double length) {
        const double dx = to.x - corner.x, dy = to.y - corner.y, norm = std::hypot(dx, dy);
        return std::pair(corner.x + length * dx / norm, corner.y + length * dy / norm);
    };
    // Where an arrow is a few pixels long, its rounded ends tell its
    // direction too roughly to check the sides' directions against.
    if (std::hypot(origin.x - corner.x, origin.y - corner.y) > 40) {
        const auto [x, y] = along(origin, 8);
        expectNear(nearOrigin, x, y, 1, "the side along p1'");
    }
    if (std::hypot(before.x - corner.x, before.y - corner.y) > 40) {
        const auto [x, y] = along(before, 8);
        expectNear(nearBefore, x, y, 1, "the side along p2'");
    }
    expectNear(far, nearOrigin.x + nearBefore.x - corner.x, nearOrigin.y + nearBefore.y - corner.y, 2,
               "the square's far corner");
}

TEST(MomentumDiagramTest, TheMomentaAfterCloseTheTriangleAndEqualMassesGetTheRightAngle) {
    for (int speed : {2, 6, 10}) {
        for (int mass = sim::kMassMin; mass <= sim::kMassMax; ++mass) {
            for (int impact = sim::kImpactMin; impact <= sim::kImpactMax; ++impact) {
                SCOPED_TRACE(testing::Message() << "speed " << speed << ", mass " << mass << ", impact " << impact);
                const DiagramCalls calls = RecordDiagram(sim::MeasureCollision(StateAtContact(speed, mass, impact)));
                const bool ball1AtRest = mass == 5 && impact == 0;
                const bool rightAngle = mass == 5 && impact > 0;
                // The momentum before, p1' (none for a ball at rest), p2'.
                ASSERT_EQ(calls.polygons.size(), ball1AtRest ? 2u : 3u);
                ASSERT_EQ(TipOf(calls.polygons.back()), TipOf(calls.polygons.front()));
                // Axis, one shaft per arrow, and two sides of the mark.
                ASSERT_EQ(calls.lines, 1 + static_cast<int>(calls.polygons.size()) + (rightAngle ? 2 : 0));
                if (rightAngle) ExpectRightAngleMark(calls);
                if (HasFailure()) return;
            }
        }
    }
}

TEST(MomentumDiagramTest, BeforeContactOnlyTheMomentumBefore) {
    sim::SimState s;
    sim::Restart(s, 6, 5, 100);
    EXPECT_EQ(RecordDiagram(sim::MeasureCollision(s)).polygons.size(), 1u);
}

int CurveY(double degrees) { return 10 + static_cast<int>(std::floor(180.0 - degrees + 0.5)); }

TEST(ScatteringPlotTest, BothCurvesPassThroughEveryPointAndBreakWhereABallRests) {
    for (int mass = sim::kMassMin; mass <= sim::kMassMax; ++mass) {
        SCOPED_TRACE(testing::Message() << "mass " << mass);
        const std::vector<sim::ScatteringPoint> curve = sim::ScatteringCurve(6, mass);
        const int marker = 120;
        const PixelBuffer plot = render::RasterizeScatteringPlot(curve, marker, {});
        for (const sim::ScatteringPoint& point : curve) {
            if (point.impactPosition == marker) continue;
            const int x = 40 + point.impactPosition;
            // Ball 2's curve is drawn last and always defined.
            ASSERT_EQ(plot.At(x, CurveY(*point.theta2)), render::kBlue) << point.impactPosition;
            if (point.theta1) {
                const Color got = plot.At(x, CurveY(*point.theta1));
                ASSERT_TRUE(got == render::kRed || got == render::kBlue) << point.impactPosition;
            }
        }
        if (mass == 5) {
            EXPECT_EQ(CountInColumn(plot, 40, render::kRed), 0) << "ball 1 rests after a head-on hit";
        }
        EXPECT_EQ(plot.At(40 + marker, 100), render::kBlack) << "the current b's dotted line";
    }
}

TEST(ScatteringPlotTest, FinishedRunsAreDotsOnTheirCurves) {
    const std::vector<sim::ScatteringPoint> curve = sim::ScatteringCurve(6, 5);
    const std::vector<render::PlottedRun> runs{{150, curve[150].theta1, curve[150].theta2},
                                               {0, curve[0].theta1, curve[0].theta2}};
    const PixelBuffer plot = render::RasterizeScatteringPlot(curve, 100, runs);
    const PixelBuffer bare = render::RasterizeScatteringPlot(curve, 100, {});
    // A dot's fill reaches two pixels above the curve's point, off the curve.
    EXPECT_EQ(plot.At(40 + 150, CurveY(*curve[150].theta1) - 2), render::kRed);
    EXPECT_EQ(plot.At(40 + 150, CurveY(*curve[150].theta2) - 2), render::kBlue);
    EXPECT_EQ(plot.At(40, CurveY(*curve[0].theta2) - 2), render::kBlue);
    EXPECT_NE(bare.At(40 + 150, CurveY(*curve[150].theta1) - 2), render::kRed);
    EXPECT_EQ(CountInColumn(plot, 40, render::kRed), 0) << "no dot for a ball at rest";
}

// A dot is 7 x 7 pixels centred on its run's point: filled in the ball's
// colour, and nothing of the plot changed outside that square.  One dot at
// a time, on and off the curves, in the middle and at the ends.
TEST(ScatteringPlotTest, ARunsDotIsCentredOnItsPoint) {
    const std::vector<sim::ScatteringPoint> curve = sim::ScatteringCurve(6, 5);
    const PixelBuffer bare = render::RasterizeScatteringPlot(curve, 100, {});
    struct Case {
        render::PlottedRun run;
        Color fill;
    };
    const Case kCases[] = {
        {{150, curve[150].theta1, std::nullopt}, render::kRed},
        {{150, std::nullopt, curve[150].theta2}, render::kBlue},
        {{30, std::nullopt, 120.0}, render::kBlue},
        {{199, 45.5, std::nullopt}, render::kRed},
        {{10, std::nullopt, 87.0}, render::kBlue},
    };
    for (const Case& c : kCases) {
        const int x = 40 + c.run.impactPosition;
        const int y = CurveY(c.run.theta1 ? *c.run.theta1 : *c.run.theta2);
        SCOPED_TRACE(testing::Message() << "a dot at " << x << ", " << y);
        const PixelBuffer plot = render::RasterizeScatteringPlot(curve, 100, std::vector{c.run});
        EXPECT_EQ(plot.At(x, y), c.fill);
        int left = plot.width(), right = -1, top = plot.height(), bottom = -1;
        for (int py = 0; py < plot.height(); ++py) {
            for (int px = 0; px < plot.width(); ++px) {
                if (plot.At(px, py) == bare.At(px, py)) continue;
                left = std::min(left, px), right = std::max(right, px);
                top = std::min(top, py), bottom = std::max(bottom, py);
            }
        }
        EXPECT_EQ(left, x - 3);
        EXPECT_EQ(right, x + 3);
        EXPECT_EQ(top, y - 3);
        EXPECT_EQ(bottom, y + 3);
    }
}

// Before anything is measured (a model no run has reached yet) the pictures
// are empty, not drawn from a division by zero.
TEST(MeasurementPicturesTest, NothingMeasuredDrawsEmptyPictures) {
    const sim::CollisionValues nothing;
    for (const PixelBuffer& picture :
         {render::RasterizeMomentumDiagram(nothing), render::RasterizeEnergyBars(nothing)}) {
        for (int x = 0; x < picture.width(); ++x) {
            ASSERT_EQ(CountInColumn(picture, x, render::kRed) + CountInColumn(picture, x, render::kBlue), 0) << x;
        }
    }
    const PixelBuffer diagram = render::RasterizeMomentumDiagram(nothing);
    for (int x = 0; x < diagram.width(); ++x) {
        ASSERT_EQ(CountInColumn(diagram, x, render::kBlack), 0) << "no arrow and no ring, column " << x;
    }
}

}  // namespace
