// The words and numbers beside the measurements view's pictures, against
// the pictures' own pixels and drawing calls: each label stands where its
// arrow, tick or grid line is; the diagram keeps one scale for a speed and
// a mass; and a head-on run's arrows stay visible on one another.
#include "render/measurement_labels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "render/measurement_pictures.h"
#include "sim/simulation.h"
#include "tests/support/recording_surface.h"

namespace {

using render::Color;
using render::PictureLabel;
using render::PixelBuffer;

sim::CollisionValues AtContact(int speed, int mass, int impact) {
    sim::SimState s;
    sim::Restart(s, speed, mass, impact);
    s.dt = sim::kRunningDt;
    for (int step = 0; step < 1000 && s.hit == 0; ++step) sim::Step(s);
    return sim::MeasureCollision(s);
}

sim::CollisionValues BeforeStart(int speed, int mass, int impact) {
    sim::SimState s;
    sim::Restart(s, speed, mass, impact);
    return sim::MeasureCollision(s);
}

std::optional<PictureLabel> Named(const std::vector<PictureLabel>& labels, const std::string& name) {
    for (const PictureLabel& label : labels) {
        if (label.name == name) return label;
    }
    return std::nullopt;
}

std::vector<std::string> Names(const std::vector<PictureLabel>& labels) {
    std::vector<std::string> names;
    for (const PictureLabel& label : labels) names.push_back(label.name);
    return names;
}

// The black pixels of the scale bar: its row's run from the left margin.
int ScaleBarPixels(const PixelBuffer& diagram) {
    const int row = render::kMomentumDiagramHeight - 9;
    int length = 0;
    for (int x = 16; x < diagram.width() && diagram.At(x, row) == render::kBlack; ++x) ++length;
    return length;
}

// Each arrow as drawn: its shaft's start and its head's point.
struct Arrow {
    render::Point from, to;
};
render::Point PointIn(const std::string& call) {
    render::Point point;
    std::sscanf(call.c_str() + call.find('('), "(%d,%d)", &point.x, &point.y);
    return point;
}
std::vector<Arrow> ArrowsOf(const sim::CollisionValues& values) {
    rendertest::RecordingSurface surface;
    render::DrawMomentumDiagram(surface, values);
    std::vector<Arrow> arrows;
    render::Point moveTo;
    for (const std::string& call : surface.calls) {
        if (call.starts_with("MoveTo")) moveTo = PointIn(call);
        if (call.starts_with("Polygon")) arrows.push_back({moveTo, PointIn(call)});
    }
    return arrows;
}
double Length(render::Point a, render::Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST(MomentumDiagramLabels, NameEachArrowBesideItsMiddleAndTheScaleBesideItsBar) {
    struct Case {
        int speed, mass, impact;
    };
    for (const Case c : {Case{6, 5, 100}, Case{10, 1, 150}, Case{2, 9, 40}, Case{6, 5, 199}}) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << ", mass " << c.mass << ", impact " << c.impact);
        const sim::CollisionValues values = AtContact(c.speed, c.mass, c.impact);
        const std::vector<PictureLabel> labels = render::MomentumDiagramLabels(values, ",");
        ASSERT_EQ(Names(labels), (std::vector<std::string>{"p1", "p1'", "p2'", "scale"}));
        EXPECT_EQ(Named(labels, "p1")->text, "p1");
        EXPECT_EQ(Named(labels, "p1'")->text, "p1′");
        EXPECT_EQ(Named(labels, "p2'")->text, "p2′");
        // The arrows in drawing order: p1, p1', p2'.
        const std::vector<Arrow> arrows = ArrowsOf(values);
        ASSERT_EQ(arrows.size(), 3u);
        for (const auto& [name, arrow] : {std::pair{"p1'", arrows[1]}, std::pair{"p2'", arrows[2]}}) {
            const PictureLabel label = *Named(labels, name);
            const render::Point middle{(arrow.from.x + arrow.to.x) / 2, (arrow.from.y + arrow.to.y) / 2};
            EXPECT_LE(Length({label.x, label.y}, middle), 9.0) << name;
        }
        // p1 is named below its own line.
        const PictureLabel p1 = *Named(labels, "p1");
        EXPECT_GT(p1.y, arrows[0].to.y);
        EXPECT_LT(std::abs(p1.x - arrows[0].to.x), 30);
        // The scale's text starts just right of its bar.
        const PixelBuffer diagram = render::RasterizeMomentumDiagram(values);
        const PictureLabel scale = *Named(labels, "scale");
        EXPECT_EQ(scale.x, 16 + ScaleBarPixels(diagram) - 1 + 6);
        EXPECT_TRUE(scale.text.ends_with(" m2·r/jc")) << scale.text;
    }
}

TEST(MomentumDiagramLabels, BeforeTheContactOnlyP1AndNothingBeforeARunIsSetUp) {
    EXPECT_EQ(Names(render::MomentumDiagramLabels(BeforeStart(6, 5, 100), ",")),
              (std::vector<std::string>{"p1", "scale"}));
    EXPECT_TRUE(render::MomentumDiagramLabels(sim::CollisionValues{}, ",").empty());
}

// The scale bar's amount, read from its text, and its length in pixels give
// the pixels per unit of momentum: p1 and p1' must be drawn at that scale,
// and two runs at the same speed and mass must share it whatever b.
TEST(MomentumDiagramScale, IsOneForASpeedAndAMassAndTheArrowsAreDrawnToIt) {
    for (int speed : {2, 6, 10}) {
        for (int mass : {1, 5, 9}) {
            SCOPED_TRACE(testing::Message() << "speed " << speed << ", mass " << mass);
            std::optional<std::string> firstText;
            std::optional<int> firstBar;
            for (int impact : {10, 60, 120, 190}) {
                SCOPED_TRACE(testing::Message() << "impact " << impact);
                const sim::CollisionValues values = AtContact(speed, mass, impact);
                const std::string text = Named(render::MomentumDiagramLabels(values, "."), "scale")->text;
                const int bar = ScaleBarPixels(render::RasterizeMomentumDiagram(values)) - 1;
                if (!firstText) firstText = text, firstBar = bar;
                EXPECT_EQ(text, *firstText);
                EXPECT_EQ(bar, *firstBar);
                const double amount = std::stod(text);
                const double pixelsPerMomentum = bar / amount;
                // A round amount of 32 to 80 pixels: the bar is read at a glance.
                EXPECT_GE(bar, 32);
                EXPECT_LE(bar, 80);
                const std::vector<Arrow> arrows = ArrowsOf(values);
                ASSERT_EQ(arrows.size(), 3u);
                const sim::BallMotion& after1 = (*values.after)[0];
                // The bar's own rounding, half a pixel in its length, grows with the arrow.
                auto play = [&](double length) { return 1.5 + 0.5 * length / bar; };
                const double p1 = values.totalBefore.px * pixelsPerMomentum;
                const double p1After = std::hypot(after1.px, after1.py) * pixelsPerMomentum;
                EXPECT_NEAR(Length(arrows[0].from, arrows[0].to), p1, play(p1));
                EXPECT_NEAR(Length(arrows[1].from, arrows[1].to), p1After, play(p1After));
            }
        }
    }
}

// The columns of the diagram along p1's line in which `color` shows.
int ColumnsShowing(const PixelBuffer& diagram, Color color, int fromX, int toX, int ringX) {
    int columns = 0;
    for (int x = fromX; x <= toX; ++x) {
        if (std::abs(x - ringX) <= 7) continue;  // the ring is black too
        bool shows = false;
        for (int y = 0; y < diagram.height() - 14; ++y) shows = shows || diagram.At(x, y) == color;
        columns += shows ? 1 : 0;
    }
    return columns;
}

// Head on, p1' and p2' lie on p1's line: p1 is drawn wider beneath them, so
// that each arrow's colour shows along the whole of it.
TEST(MomentumDiagramHeadOn, P1AndTheMomentaAfterAreAllVisible) {
    struct Case {
        int mass;
        bool ball1Moves;
    };
    for (const Case c : {Case{5, false}, Case{9, true}, Case{1, true}}) {
        SCOPED_TRACE(testing::Message() << "mass " << c.mass);
        const sim::CollisionValues values = AtContact(6, c.mass, 0);
        const std::vector<Arrow> arrows = ArrowsOf(values);
        const PixelBuffer diagram = render::RasterizeMomentumDiagram(values);
        const Arrow p1 = arrows.front();
        const Arrow p2 = arrows.back();
        const double m = values.mass1;
        const int ringX = p1.from.x + static_cast<int>(std::lround((p1.to.x - p1.from.x) * m / (m + 1)));
        // Along p1's shaft, short of the heads.
        const int from = p1.from.x + 2, to = p1.to.x - 16;
        // All but the ring's columns, give or take the few where the heads meet.
        const int along = to - from + 1 - 15 - 6;
        EXPECT_GE(ColumnsShowing(diagram, render::kBlack, from, to, ringX), along) << "p1 under the others";
        const int blueFrom = std::max(from, std::min(p2.from.x, p2.to.x) + 2);
        EXPECT_GE(ColumnsShowing(diagram, render::kBlue, blueFrom, to, ringX), to - blueFrom + 1 - 15 - 6) << "p2'";
        if (c.ball1Moves) {
            const Arrow p1After = arrows[1];
            const int left = std::min(p1After.from.x, p1After.to.x), right = std::max(p1After.from.x, p1After.to.x);
            EXPECT_GE(ColumnsShowing(diagram, render::kRed, left, right, ringX), right - left + 1 - 15 - 6) << "p1'";
        }
        // Both names above the line, p1's below it.
        const std::vector<PictureLabel> labels = render::MomentumDiagramLabels(values, ",");
        EXPECT_LT(Named(labels, "p2'")->y, p1.to.y);
        EXPECT_LT(Named(labels, "p1'")->y, p1.to.y);
        EXPECT_GT(Named(labels, "p1")->y, p1.to.y);
        EXPECT_EQ(Named(labels, "p1'")->text, c.ball1Moves ? "p1′" : "p1′ = 0");
    }
}

TEST(EnergyBarsLabels, NameBothBarsAndWriteEachTicksAmountAtItsTick) {
    for (int speed : {2, 7, 10}) {
        for (int mass : {1, 4, 5, 9}) {
            SCOPED_TRACE(testing::Message() << "speed " << speed << ", mass " << mass);
            const sim::CollisionValues values = AtContact(speed, mass, 70);
            const std::vector<PictureLabel> labels = render::EnergyBarsLabels(values, ".");
            EXPECT_EQ(Named(labels, "before")->text, "przed");
            EXPECT_EQ(Named(labels, "after")->text, "po");
            EXPECT_EQ(Named(labels, "axis")->text, "Ek (m2·r²/jc²)");
            const PixelBuffer bars = render::RasterizeEnergyBars(values);
            const double total = values.totalBefore.energy;
            int ticks = 0;
            double step = 0.0;
            for (const PictureLabel& label : labels) {
                if (!label.name.starts_with("tick")) continue;
                const double amount = std::stod(label.text);
                if (ticks == 1) step = amount;
                // The amount's height on the bars' scale, and a tick drawn there.
                EXPECT_EQ(label.y, 170 - static_cast<int>(std::floor(160.0 * amount / total + 0.5))) << label.text;
                EXPECT_EQ(bars.At(12, label.y), render::kBlack) << label.text;
                EXPECT_LE(amount, total);
                ++ticks;
            }
            EXPECT_GE(ticks, 3);  // 0 and at least two above it
            EXPECT_LE(ticks, 7);
            EXPECT_GT(step * (ticks - 1) + step, total) << "a tick for every round step up to the total";
        }
    }
}

TEST(ScatteringPlotLabels, GiveTheAnglesEvery30DegreesAndBFrom0To2AtTheirGridLines) {
    const std::vector<PictureLabel> labels = render::ScatteringPlotLabels(",");
    const std::vector<sim::ScatteringPoint> curve = sim::ScatteringCurve(6, 5);
    const PixelBuffer plot = render::RasterizeScatteringPlot(curve, 100, {});
    for (int degrees = 0; degrees <= 180; degrees += 30) {
        const std::optional<PictureLabel> label = Named(labels, "theta" + std::to_string(degrees));
        ASSERT_TRUE(label) << degrees;
        EXPECT_EQ(label->text, std::to_string(degrees) + "°");
        const int y = 10 + 180 - degrees;
        EXPECT_EQ(label->y, y);
        EXPECT_EQ(plot.At(37, y), render::kBlack) << "the axis's tick at " << degrees;
        EXPECT_LT(label->x, 37);
    }
    const std::pair<int, const char*> kB[] = {{0, "0"}, {50, "0,5"}, {100, "1"}, {150, "1,5"}, {200, "2"}};
    for (const auto& [position, text] : kB) {
        const std::optional<PictureLabel> label = Named(labels, "b" + std::to_string(position));
        ASSERT_TRUE(label) << position;
        EXPECT_EQ(label->text, text);
        EXPECT_EQ(label->x, 40 + position);
        EXPECT_EQ(plot.At(40 + position, 193), render::kBlack) << "the axis's tick at " << text;
        EXPECT_GT(label->y, 195);
    }
    EXPECT_EQ(Named(labels, "bAxis")->text, "b (w promieniach kuli)");
}

}  // namespace
