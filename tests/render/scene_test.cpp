// The frame, call by call, on a recording surface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/recording_surface.h"
#include "render/scene.h"

namespace {

using Calls = std::vector<std::string>;

// The calls shared by every frame, up to the collision step.
const Calls kBackgroundAndField = {
    "PenColor 128,128,128", "BrushColor 128,128,128", "Rectangle (0,0)-(570,250)",  "PenWidth 2",
    "PenColor 192,192,192", "BrushColor 192,192,192", "Rectangle (80,0)-(490,250)",
};

Calls Concat(const Calls& a, const Calls& b) {
    Calls out = a;
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

class FrameTest : public testing::Test {
protected:
    // Resets to the sliders, draws the first (idle) frame, then, after Start,
    // `ticks` more; returns the calls of the last frame.
    Calls Frame(int speed, int mass, int impact, int ticks, std::string_view separator = ".") {
        sim::Restart(state, speed, mass, impact);
        rendertest::RecordingSurface surface;
        sim::Step(state);
        render::DrawFrame(surface, state, separator);
        state.dt = sim::kRunningDt;
        for (int n = 0; n < ticks; ++n) {
            surface.calls.clear();
            sim::Step(state);
            render::DrawFrame(surface, state, separator);
        }
        return surface.calls;
    }

    sim::SimState state;
};

TEST_F(FrameTest, InitialFrameWithDefaultSliders) {
    // The expected calls are grouped one drawn element per line.
    // clang-format off
    const Calls want = Concat(kBackgroundAndField, {
        "PenColor 255,0,0",
        "Ellipse (80,110)-(100,130)",          // red ring centred at (90, 120)
        "MoveTo (90,120)", "LineTo (150,120)",  // 60 pixels to the right
        "Polygon (159,120) (150,115) (150,125)",
        "PenWidth 1", "PenStyle dot",
        "MoveTo (90,120)", "LineTo (90,120)",  // the path has no length yet
        "PenStyle solid", "PenWidth 2", "PenColor 0,0,255",
        "Ellipse (275,120)-(295,140)",  // blue ring centred at (285, 130)
        "MoveTo (285,130)", "LineTo (285,130)",
        "Polygon (294,130) (285,125) (285,135)",
        "PenWidth 1", "PenStyle dot",
        "FontHeight -14",
        "FontColor 255,0,0", "TextOut (100,160) \" v1 = 6,00\"",
        "FontColor 0,0,255", "TextOut (100,190) \" v2 = 0,00\"",
    });
    // clang-format on
    EXPECT_EQ(Frame(6, 5, 100, 0, ","), want);
}

TEST_F(FrameTest, AfterContactThePathTurnsAtTheContactPoint) {
    // clang-format off
    const Calls want = Concat(kBackgroundAndField, {
        "PenColor 255,0,0",
        "Ellipse (274,83)-(294,103)",
        "MoveTo (284,93)", "LineTo (299,67)",
        "Polygon (303,59) (295,65) (303,69)",  // pointing up and right at 60 degrees
        "PenWidth 1", "PenStyle dot",
        "MoveTo (90,120)", "LineTo (268,120)", "LineTo (284,93)",  // corner at (285 - Round(d), 125 - h)
        "PenStyle solid", "PenWidth 2", "PenColor 0,0,255",
        "Ellipse (322,147)-(342,167)",
        "MoveTo (332,157)", "LineTo (377,183)",
        "Polygon (385,187) (380,179) (374,187)",
        "PenWidth 1", "PenStyle dot",
        "MoveTo (285,130)", "LineTo (332,157)",
        "FontHeight -14",
        "FontColor 255,0,0", "TextOut (100,160) \" v1 = 3.00\"",  // u1 / k, no longer v1 / k
        "FontColor 0,0,255", "TextOut (100,190) \" v2 = 5.20\"",
    });
    // clang-format on
    EXPECT_EQ(Frame(6, 5, 100, 120), want);
    EXPECT_EQ(state.hit, 1);
}

// The corner sits at 285 - Round(d): at impact 90, d = 17.86, so the path
// turns at 267, not at the 268 that cutting d to 17 would give.
TEST_F(FrameTest, PathCornerRoundsTheContactDistance) {
    const Calls calls = Frame(6, 5, 90, 120);
    ASSERT_EQ(state.hit, 1);
    const Calls path(calls.begin() + 14, calls.begin() + 17);
    EXPECT_EQ(path, (Calls{"MoveTo (90,120)", "LineTo (267,120)", "LineTo (281,95)"}));
}

TEST_F(FrameTest, HeadOnBothBallsOnTheLine) {
    const Calls calls = Frame(6, 5, 0, 0);
    // clang-format off
    const Calls want = Concat(kBackgroundAndField, {
        "PenColor 255,0,0",
        "Ellipse (80,115)-(100,135)",
        "MoveTo (90,125)", "LineTo (150,125)",
        "Polygon (159,125) (150,120) (150,130)",
        "PenWidth 1", "PenStyle dot",
        "MoveTo (90,125)", "LineTo (90,125)",
        "PenStyle solid", "PenWidth 2", "PenColor 0,0,255",
        "Ellipse (275,115)-(295,135)",
        "MoveTo (285,125)", "LineTo (285,125)",
        "Polygon (294,125) (285,120) (285,130)",
        "PenWidth 1", "PenStyle dot",
        "FontHeight -14",
        "FontColor 255,0,0", "TextOut (100,160) \" v1 = 6.00\"",
        "FontColor 0,0,255", "TextOut (100,190) \" v2 = 0.00\"",
    });
    // clang-format on
    EXPECT_EQ(calls, want);
}

TEST_F(FrameTest, AFrameShowsTheStateAsItIsAndStepsNothing) {
    Frame(6, 5, 100, 0);
    state.dt = sim::kRunningDt;
    const double x1 = state.x1;
    sim::Step(state);
    const sim::SimState stepped = state;
    rendertest::RecordingSurface surface;
    render::DrawFrame(surface, state, ".");
    EXPECT_EQ(x1, 90.0);
    EXPECT_EQ(state.x1, 92.00004);                              // 90 + 60 * 0.033334, rounded once
    EXPECT_EQ(surface.calls[8], "Ellipse (82,110)-(102,130)");  // drawn where the step moved it
    EXPECT_EQ(state, stepped);
    // Drawn again, the same calls.
    rendertest::RecordingSurface again;
    render::DrawFrame(again, state, ".");
    EXPECT_EQ(again.calls, surface.calls);
}

TEST_F(FrameTest, TheLastFrameShowsBothBallsAtTheEdges) {
    Frame(6, 5, 100, 216);
    EXPECT_TRUE(sim::Step(state));
    rendertest::RecordingSurface surface;
    render::DrawFrame(surface, state, ".");
    // The last frame: ball 1 at the top edge, ball 2 at the bottom edge.
    EXPECT_EQ(surface.calls[8], "Ellipse (322,0)-(342,20)");
    EXPECT_EQ(surface.calls[20], "Ellipse (466,230)-(486,250)");
}

TEST_F(FrameTest, NoStopReportWhileRunning) {
    Frame(6, 5, 100, 0);
    state.dt = sim::kRunningDt;
    EXPECT_FALSE(sim::Step(state));
}

}  // namespace
