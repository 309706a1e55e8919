// The rasteriser's rules, primitive by primitive, on small buffers.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "render/glyph_text.h"
#include "render/raster_surface.h"
#include "render/rasterized_frame.h"
#include "render/scene.h"

namespace {

using render::Point;

constexpr render::Color kPaper{255, 255, 255};
constexpr render::Color kPen = render::kRed;
constexpr render::Color kBrush = render::kBlue;

std::vector<Point> Sorted(std::vector<Point> points) {
    std::sort(points.begin(), points.end(), [](Point a, Point b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    return points;
}

std::vector<Point> Shifted(std::vector<Point> points, Point by) {
    for (Point& p : points) p = {p.x + by.x, p.y + by.y};
    return points;
}

// The picture as text, one string per row: '.' untouched, '#' pen, 'o' brush.
std::vector<std::string> Picture(const render::PixelBuffer& buffer) {
    std::vector<std::string> rows;
    for (int y = 0; y < buffer.height(); ++y) {
        std::string row;
        for (int x = 0; x < buffer.width(); ++x) {
            const render::Color c = buffer.At(x, y);
            row += c == kPaper ? '.' : c == kPen ? '#' : c == kBrush ? 'o' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

// The top-left `columns` x `rows` of the picture.
std::vector<std::string> Corner(const render::PixelBuffer& buffer, int columns, int rows, int top = 0) {
    const std::vector<std::string> picture = Picture(buffer);
    std::vector<std::string> corner;
    for (int y = top; y < top + rows; ++y) corner.push_back(picture[y].substr(0, columns));
    return corner;
}

std::vector<Point> Inked(const render::PixelBuffer& buffer) {
    std::vector<Point> points;
    for (int y = 0; y < buffer.height(); ++y) {
        for (int x = 0; x < buffer.width(); ++x) {
            if (buffer.At(x, y) == kPen) points.push_back({x, y});
        }
    }
    return points;
}

class RasterTest : public testing::Test {
protected:
    explicit RasterTest(int width = 16, int height = 16) : buffer(width, height, kPaper), surface(buffer) {
        surface.SetPenColor(kPen);
        surface.SetBrushColor(kBrush);
    }

    void Line(Point from, Point to) {
        surface.MoveTo(from.x, from.y);
        surface.LineTo(to.x, to.y);
    }

    render::PixelBuffer buffer;
    render::RasterSurface surface;
};

// --- Lines -----------------------------------------------------------------

struct LineCase {
    const char* name;
    Point delta;                // end point minus start point
    std::vector<Point> pixels;  // drawn pixels minus start point, in drawing order
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

// One line of slope 2/5 in each octant: no step of these lands on a half, so
// every octant is the mirror image of the first.  The end point is never drawn.
const LineCase kOctants[] = {
    {"right_down", {5, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
    {"down_right", {2, 5}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}}},
    {"down_left", {-2, 5}, {{0, 0}, {0, 1}, {-1, 2}, {-1, 3}, {-2, 4}}},
    {"left_down", {-5, 2}, {{0, 0}, {-1, 0}, {-2, 1}, {-3, 1}, {-4, 2}}},
    {"left_up", {-5, -2}, {{0, 0}, {-1, 0}, {-2, -1}, {-3, -1}, {-4, -2}}},
    {"up_left", {-2, -5}, {{0, 0}, {0, -1}, {-1, -2}, {-1, -3}, {-2, -4}}},
    {"up_right", {2, -5}, {{0, 0}, {0, -1}, {1, -2}, {1, -3}, {2, -4}}},
    {"right_up", {5, -2}, {{0, 0}, {1, 0}, {2, -1}, {3, -1}, {4, -2}}},
    {"horizontal", {4, 0}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
    {"vertical_up", {0, -3}, {{0, 0}, {0, -1}, {0, -2}}},
    {"diagonal", {-3, 3}, {{0, 0}, {-1, 1}, {-2, 2}}},
    // Halfway steps round towards +infinity in both directions, so this line
    // and its reverse below cover the same pixels.
    {"halves_forward", {4, 2}, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
    {"halves_reverse", {-4, -2}, {{0, 0}, {-1, 0}, {-2, -1}, {-3, -1}}},
    {"halves_steep", {-1, 2}, {{0, 0}, {0, 1}}},
    {"single_step", {1, 1}, {{0, 0}}},
};

class LineOctantTest : public RasterTest, public testing::WithParamInterface<LineCase> {};

TEST_P(LineOctantTest, DrawsBresenhamsPixelsWithoutTheEndPoint) {
    const Point start{8, 8};
    const LineCase& c = GetParam();
    Line(start, {start.x + c.delta.x, start.y + c.delta.y});
    EXPECT_EQ(Inked(buffer), Sorted(Shifted(c.pixels, start)));
}

INSTANTIATE_TEST_SUITE_P(Lines, LineOctantTest, testing::ValuesIn(kOctants),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RasterTest, ALineAndItsReverseShareTheirPixels) {
    // Both with their end points added, over every end point of a 9 x 9 square.
    for (int dx = -4; dx <= 4; ++dx) {
        for (int dy = -4; dy <= 4; ++dy) {
            const Point a{8, 8};
            const Point b{8 + dx, 8 + dy};
            buffer.Fill(kPaper);
            Line(a, b);
            buffer.Set(b.x, b.y, kPen);
            const std::vector<Point> forward = Inked(buffer);
            buffer.Fill(kPaper);
            Line(b, a);
            buffer.Set(a.x, a.y, kPen);
            EXPECT_EQ(Inked(buffer), forward) << "to (" << dx << ", " << dy << ")";
        }
    }
}

TEST_F(RasterTest, ALineOfNoLengthDrawsNothingAndThePathGoesOnFromThere) {
    Line({3, 3}, {3, 3});
    EXPECT_TRUE(Inked(buffer).empty());
    surface.SetPenWidth(2);
    Line({3, 3}, {3, 3});
    EXPECT_TRUE(Inked(buffer).empty());
    surface.SetPenWidth(1);
    surface.LineTo(3, 3);
    surface.LineTo(6, 3);
    EXPECT_EQ(Inked(buffer), (std::vector<Point>{{3, 3}, {4, 3}, {5, 3}}));
}

TEST_F(RasterTest, APolylineDrawsEachCornerOnceAndNotItsLastPoint) {
    surface.MoveTo(2, 2);
    surface.LineTo(6, 2);
    surface.LineTo(6, 5);
    surface.LineTo(2, 5);
    // clang-format off
    const std::vector<std::string> want = {
        "................",
        "................",
        "..#####.........",
        "......#.........",
        "......#.........",
        "...####.........",
    };
    // clang-format on
    EXPECT_EQ(Corner(buffer, 16, 6), want);
}

struct WideLineCase {
    const char* name;
    Point from, to;
    std::vector<std::string> picture;  // the top 8 rows of the 16 x 16 buffer
};

void PrintTo(const WideLineCase& c, std::ostream* os) { *os << c.name; }

// A 2-pixel pen puts a 2 x 2 block up and left of each pixel of the 1-pixel
// line: the stroke straddles the line's own points.
const WideLineCase kWideLines[] = {
    {"horizontal",
     {2, 3},
     {7, 3},
     {"................", "................", ".######.........", ".######.........", "................",
      "................", "................", "................"}},
    {"vertical_up",
     {4, 6},
     {4, 2},
     {"................", "................", "...##...........", "...##...........", "...##...........",
      "...##...........", "...##...........", "................"}},
    {"diagonal",
     {2, 2},
     {6, 6},
     {"................", ".##.............", ".###............", "..###...........", "...###..........",
      "....##..........", "................", "................"}},
};

class WideLineTest : public RasterTest, public testing::WithParamInterface<WideLineCase> {};

TEST_P(WideLineTest, StampsATwoPixelBlockPerPixel) {
    const WideLineCase& c = GetParam();
    surface.SetPenWidth(2);
    Line(c.from, c.to);
    EXPECT_EQ(Corner(buffer, 16, 8), c.picture);
}

INSTANTIATE_TEST_SUITE_P(Lines, WideLineTest, testing::ValuesIn(kWideLines),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Wide pens and polygons, against the rule drawn a block at a time -----------

// The rule as written: Bresenham's pixels of the line, each widened to a
// w x w block up and left by w/2, and a polygon's rows filled between the
// sides' crossings of the pixel centres' line, then outlined side by side.
// The surface draws each row's union at once; the pixels must not differ.
void ReferenceLine(render::PixelBuffer& buffer, Point from, Point to, int width, render::Color color) {
    const int64_t dx = int64_t{to.x} - from.x;
    const int64_t dy = int64_t{to.y} - from.y;
    const int64_t steps = std::max(std::abs(dx), std::abs(dy));
    for (int64_t i = 0; i < steps; ++i) {
        // The exact point rounded to nearest, halves up, on the shorter axis.
        const auto rounded = [&](int64_t start, int64_t delta) {
            const int64_t n = 2 * i * delta + steps;
            const int64_t d = 2 * steps;
            return start + (n >= 0 ? n / d : -((-n + d - 1) / d));
        };
        const int64_t x = std::abs(dx) >= std::abs(dy) ? from.x + (dx > 0 ? i : -i) : rounded(from.x, dx);
        const int64_t y = std::abs(dx) >= std::abs(dy) ? rounded(from.y, dy) : from.y + (dy > 0 ? i : -i);
        for (int64_t by = y - width / 2; by < y - width / 2 + width; ++by) {
            for (int64_t bx = x - width / 2; bx < x - width / 2 + width; ++bx) {
                if (bx >= 0 && by >= 0 && bx < buffer.width() && by < buffer.height()) {
                    buffer.Set(static_cast<int>(bx), static_cast<int>(by), color);
                }
            }
        }
    }
}

void ReferencePolygon(render::PixelBuffer& buffer, const std::vector<Point>& corners, int width) {
    for (int y = 0; y < buffer.height(); ++y) {
        std::vector<int64_t> crossings;
        for (size_t i = 0; i < corners.size(); ++i) {
            Point a = corners[i];
            Point b = corners[(i + 1) % corners.size()];
            if (a.y == b.y) continue;
            if (a.y > b.y) std::swap(a, b);
            if (y < a.y || y >= b.y) continue;
            // ceil((2 xa dy + (2 (y - ya) + 1) dx - dy) / (2 dy)), the first
            // centre at or right of the crossing.
            const int64_t ddy = int64_t{b.y} - a.y;
            const int64_t n = 2 * int64_t{a.x} * ddy + (2 * (int64_t{y} - a.y) + 1) * (int64_t{b.x} - a.x) - ddy;
            crossings.push_back(n >= 0 ? (n + 2 * ddy - 1) / (2 * ddy) : -(-n / (2 * ddy)));
        }
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            for (int64_t x = std::max<int64_t>(crossings[i], 0); x < std::min<int64_t>(crossings[i + 1], buffer.width());
                 ++x) {
                buffer.Set(static_cast<int>(x), y, kBrush);
            }
        }
    }
    for (size_t i = 0; i < corners.size(); ++i) ReferenceLine(buffer, corners[i], corners[(i + 1) % corners.size()], width, kPen);
}

// Draws on a fresh surface with a record of where it wrote, and checks the
// pixels against `reference`'s and each row's record against the hull of
// what the reference inked there.
void ExpectSameAsReference(const std::function<void(render::Surface&)>& draw,
                           const std::function<void(render::PixelBuffer&)>& reference, const std::string& what) {
    render::PixelBuffer drawn(40, 36, kPaper);
    render::PixelBuffer expected(40, 36, kPaper);
    render::RowSpans written(drawn.height());
    render::RasterSurface surface(drawn, {}, &written);
    surface.SetPenColor(kPen);
    surface.SetBrushColor(kBrush);
    draw(surface);
    reference(expected);
    const std::vector<std::string> drawnRows = Picture(drawn);
    const std::vector<std::string> expectedRows = Picture(expected);
    if (drawnRows != expectedRows) {
        ADD_FAILURE() << what;
        EXPECT_EQ(drawnRows, expectedRows);
        return;
    }
    for (int y = 0; y < expected.height(); ++y) {
        const size_t first = expectedRows[y].find_first_not_of('.');
        const render::Span hull = first == std::string::npos
                                      ? render::Span{}
                                      : render::Span{static_cast<int>(first),
                                                     static_cast<int>(expectedRows[y].find_last_not_of('.')) + 1};
        if (written.row(y) != hull && !(written.row(y).empty() && hull.empty())) {
            ADD_FAILURE() << what << ": row " << y << " recorded [" << written.row(y).x1 << ", " << written.row(y).x2
                          << "), inked [" << hull.x1 << ", " << hull.x2 << ")";
            return;
        }
    }
}

TEST(WidePens, EveryAngleAndWidthDrawsTheBlocksOfEachPixel) {
    // Every end point round a centre: all slopes of both axes, both ways,
    // including the shallowest and the diagonals; then lines that start or
    // end off the buffer, and far off it.
    std::vector<std::pair<Point, Point>> lines;
    for (int dy = -14; dy <= 14; ++dy) {
        for (int dx = -14; dx <= 14; ++dx) lines.push_back({{19, 17}, {19 + dx, 17 + dy}});
    }
    const std::pair<Point, Point> acrossTheEdges[] = {
        {{-30, 5}, {70, 33}}, {{45, -8}, {-6, 40}}, {{-3, -3}, {43, 38}}, {{2, 35}, {38, 37}},
        {{-20000000, 10}, {20000000, 30}}, {{18, -9000000}, {23, 9000000}}, {{39, 0}, {0, 35}}, {{1, 1}, {1, 1}},
    };
    lines.insert(lines.end(), std::begin(acrossTheEdges), std::end(acrossTheEdges));
    for (const int width : {1, 2, 3, 4, 5, 8, 13}) {
        for (const auto& [from, to] : lines) {
            ExpectSameAsReference(
                [&](render::Surface& s) {
                    s.SetPenWidth(width);
                    s.MoveTo(from.x, from.y);
                    s.LineTo(to.x, to.y);
                },
                [&](render::PixelBuffer& b) { ReferenceLine(b, from, to, width, kPen); },
                "width " + std::to_string(width) + " from " + std::to_string(from.x) + "," + std::to_string(from.y) +
                    " to " + std::to_string(to.x) + "," + std::to_string(to.y));
            if (HasFailure()) return;
        }
    }
}

TEST(WidePens, PolygonsFillAndOutlineAsTheRuleSays) {
    // Arrow heads at many angles, a concave and a crossing outline, one with
    // more corners than a head has, and one across the edges.
    std::vector<std::pair<std::string, std::vector<Point>>> polygons;
    for (int turn = 0; turn < 24; ++turn) {
        const double a = turn * 3.14159265358979 / 12;
        const auto at = [&](double along, double across) {
            return Point{static_cast<int>(std::lround(20 + along * std::cos(a) - across * std::sin(a))),
                         static_cast<int>(std::lround(18 + along * std::sin(a) + across * std::cos(a)))};
        };
        polygons.push_back({"head " + std::to_string(turn), {at(11, 0), at(-4, -6), at(-4, 6)}});
    }
    polygons.push_back({"concave", {{3, 3}, {30, 6}, {14, 14}, {33, 30}, {5, 26}}});
    polygons.push_back({"crossing", {{4, 4}, {34, 30}, {34, 4}, {4, 30}}});
    std::vector<Point> many;
    for (int i = 0; i < 40; ++i) {
        const double a = i * 2 * 3.14159265358979 / 40;
        const double r = i % 2 == 0 ? 15 : 7;
        many.push_back({static_cast<int>(std::lround(20 + r * std::cos(a))), static_cast<int>(std::lround(18 + r * std::sin(a)))});
    }
    polygons.push_back({"star of forty corners", many});
    polygons.push_back({"across the edges", {{-12, 10}, {30, -9}, {55, 40}, {8, 44}}});
    for (const int width : {1, 2, 3, 5}) {
        for (const auto& [name, corners] : polygons) {
            ExpectSameAsReference(
                [&](render::Surface& s) {
                    s.SetPenWidth(width);
                    s.Polygon(corners);
                },
                [&](render::PixelBuffer& b) { ReferencePolygon(b, corners, width); },
                name + ", width " + std::to_string(width));
            if (HasFailure()) return;
        }
    }
}

// --- The dotted pen ----------------------------------------------------------

TEST_F(RasterTest, DotsRunOnAcrossACornerOfAPath) {
    surface.SetPenStyle(render::PenStyle::Dot);
    surface.MoveTo(1, 1);
    surface.LineTo(6, 1);   // steps 0..4: dots at 0 and 3
    surface.LineTo(6, 7);   // steps 5..10: dots at 6 and 9
    surface.LineTo(11, 7);  // steps 11..15: dots at 12 and 15
    EXPECT_EQ(Inked(buffer), (std::vector<Point>{{1, 1}, {4, 1}, {6, 2}, {6, 5}, {7, 7}, {10, 7}}));
}

TEST_F(RasterTest, MoveToStartsThePatternAgain) {
    surface.SetPenStyle(render::PenStyle::Dot);
    surface.MoveTo(0, 1);
    surface.LineTo(2, 1);
    surface.MoveTo(0, 3);
    surface.LineTo(2, 3);
    EXPECT_EQ(Inked(buffer), (std::vector<Point>{{0, 1}, {0, 3}}));
}

TEST_F(RasterTest, DotsOfAGrowingPathStayWhereTheyAre) {
    surface.SetPenStyle(render::PenStyle::Dot);
    Line({15, 4}, {6, 4});
    const std::vector<Point> shorter = Inked(buffer);
    buffer.Fill(kPaper);
    Line({15, 4}, {0, 4});
    std::vector<Point> longer = Inked(buffer);
    std::erase_if(longer, [](Point p) { return p.x < 7; });
    EXPECT_EQ(longer, shorter);
}

TEST_F(RasterTest, ADottedPenWiderThanOnePixelDrawsSolid) {
    surface.SetPenStyle(render::PenStyle::Dot);
    surface.SetPenWidth(2);
    Line({1, 1}, {8, 1});
    EXPECT_EQ(Inked(buffer).size(), 2U * 8U);
}

// --- Polygons ------------------------------------------------------------------

TEST_F(RasterTest, APolygonIsFilledByPixelCentresAndOutlinedLikeAClosedPath) {
    // The fill owns [2, 6) x [2, 6); the outline's sides each stop short of
    // their end, so it covers 2..6 both ways, each corner once.
    const Point square[] = {{2, 2}, {6, 2}, {6, 6}, {2, 6}};
    surface.Polygon(square);
    // clang-format off
    const std::vector<std::string> want = {
        "........",
        "........",
        "..#####.",
        "..#ooo#.",
        "..#ooo#.",
        "..#ooo#.",
        "..#####.",
        "........",
    };
    // clang-format on
    EXPECT_EQ(Corner(buffer, 8, 8), want);
}

TEST_F(RasterTest, ASlopedSideIsFilledUpToThePixelCentresInside) {
    // No pixel centre lies exactly on a side of this triangle, so inside and
    // outside are plain; the thin outline leaves the fill visible.
    const Point triangle[] = {{2, 2}, {12, 2}, {2, 9}};
    surface.Polygon(triangle);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Centre (x + 1/2, y + 1/2) against the sides, in doubled units.
            const int cx = 2 * x + 1;
            const int cy = 2 * y + 1;
            const bool inside = cy > 4 && cx > 4 && 7 * (cx - 24) + 10 * (cy - 4) < 0;
            if (inside) {
                EXPECT_NE(buffer.At(x, y), kPaper) << x << ", " << y;
            } else {
                EXPECT_NE(buffer.At(x, y), kBrush) << x << ", " << y;
            }
        }
    }
}

TEST_F(RasterTest, APolygonIsFilledByTheEvenOddRule) {
    // Traced twice round, the square's inside is crossed twice: outside.
    const Point twice[] = {{2, 2}, {10, 2}, {10, 10}, {2, 10}, {2, 2}, {10, 2}, {10, 10}, {2, 10}};
    surface.Polygon(twice);
    EXPECT_EQ(buffer.At(6, 6), kPaper);
    EXPECT_EQ(buffer.At(2, 2), kPen);
}

TEST_F(RasterTest, APolygonLeavesTheCurrentPointAndItsDotsAlone) {
    surface.SetPenStyle(render::PenStyle::Dot);
    surface.MoveTo(0, 0);
    surface.LineTo(2, 0);                                // steps 0 and 1: a dot at 0
    const Point triangle[] = {{5, 5}, {10, 5}, {5, 9}};  // 14 steps round
    surface.Polygon(triangle);
    surface.LineTo(4, 0);  // steps 2 and 3: a dot at 3
    EXPECT_EQ(buffer.At(0, 0), kPen);
    EXPECT_EQ(buffer.At(2, 0), kPaper);
    EXPECT_EQ(buffer.At(3, 0), kPen);
}

// Arrowheads as the frame draws them (pen width 2, filled with the brush),
// around a tip at (20, 20) of a 40 x 40 buffer: the pixel grid is symmetric
// about the lines x = 20 and y = 20, so turning the head by quarter turns
// must turn its pixels the same way.
class ArrowHeadTest : public RasterTest {
protected:
    ArrowHeadTest() : RasterTest(40, 40) { surface.SetPenWidth(2); }

    std::vector<std::string> Head(std::vector<Point> corners) {
        buffer.Fill(kPaper);
        surface.Polygon(corners);
        return Picture(buffer);
    }
};

// The heads at 0, 90, 180 and 270 degrees, corners as the frame rounds them.
const std::vector<Point> kRight = {{29, 20}, {20, 15}, {20, 25}};
const std::vector<Point> kUp = {{20, 11}, {15, 20}, {25, 20}};
const std::vector<Point> kLeft = {{11, 20}, {20, 25}, {20, 15}};
const std::vector<Point> kDown = {{20, 29}, {25, 20}, {15, 20}};

TEST_F(ArrowHeadTest, PointingRight) {
    Head(kRight);
    // clang-format off
    const std::vector<std::string> want = {
        "...................##...................",
        "...................####.................",
        "...................######...............",
        "...................##o#####.............",
        "...................##ooo#####...........",
        "...................##ooooo####..........",
        "...................##ooooo####..........",
        "...................##ooo#####...........",
        "...................##o#####.............",
        "...................######...............",
        "...................####.................",
        "...................##...................",
    };
    // clang-format on
    // The tip's column and row are x = 20 and y = 20: the pen straddles the
    // sides, so the head reaches one pixel past each corner.
    EXPECT_EQ(Corner(buffer, 40, 12, 14), want);
}

TEST_F(ArrowHeadTest, QuarterTurnsTurnThePixels) {
    const std::vector<std::string> right = Head(kRight);
    const std::vector<std::string> up = Head(kUp);
    const std::vector<std::string> left = Head(kLeft);
    const std::vector<std::string> down = Head(kDown);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            SCOPED_TRACE(testing::Message() << "pixel (" << x << ", " << y << ")");
            ASSERT_EQ(left[y][x], right[y][39 - x]);
            ASSERT_EQ(up[y][x], right[x][39 - y]);
            ASSERT_EQ(down[y][x], right[x][y]);
        }
    }
}

TEST_F(ArrowHeadTest, AtOddAngles) {
    // The heads of the default run after contact: ball 1 leaves at 60 degrees,
    // ball 2 at -30 (corners moved near the origin).
    Head({{13, 7}, {5, 13}, {13, 17}});
    const std::vector<std::string> sixty = Corner(buffer, 18, 14, 5);
    Head({{15, 12}, {10, 4}, {4, 12}});
    const std::vector<std::string> minusThirty = Corner(buffer, 18, 10, 3);
    // clang-format off
    const std::vector<std::string> wantSixty = {
        "..................",
        "............##....",
        "...........###....",
        ".........#####....",
        "........######....",
        ".......###oo##....",
        ".....####ooo##....",
        "....####oooo##....",
        "....####oooo##....",
        ".....#####oo##....",
        ".......#######....",
        ".........#####....",
        "...........###....",
        "..................",
    };
    const std::vector<std::string> wantMinusThirty = {
        ".........##.......",
        "........####......",
        "........####......",
        ".......######.....",
        "......###oo###....",
        ".....###oooo##....",
        ".....##ooooo###...",
        "....###oooooo##...",
        "...#############..",
        "...#############..",
    };
    // clang-format on
    EXPECT_EQ(sixty, wantSixty);
    EXPECT_EQ(minusThirty, wantMinusThirty);
}

// --- Boxes and ellipses --------------------------------------------------------

TEST_F(RasterTest, ARectangleOwnsItsBoxWithThePenInside) {
    surface.SetPenWidth(2);
    surface.Rectangle(1, 1, 8, 7);
    surface.Rectangle(10, 1, 14, 5);   // too small for an inside: all pen
    surface.Rectangle(3, 9, 3, 12);    // no width: nothing
    surface.Rectangle(14, 14, 11, 9);  // right of left: nothing
    // clang-format off
    const std::vector<std::string> want = {
        "................",
        ".#######..####..",
        ".#######..####..",
        ".##ooo##..####..",
        ".##ooo##..####..",
        ".#######........",
        ".#######........",
        "................",
    };
    // clang-format on
    EXPECT_EQ(Corner(buffer, 16, 8), want);
    EXPECT_EQ(Inked(buffer).size(), 7U * 6U - 3U * 2U + 4U * 4U);
}

struct EllipseCase {
    const char* name;
    int x1, y1, x2, y2, penWidth;
};

void PrintTo(const EllipseCase& c, std::ostream* os) { *os << c.name; }

const EllipseCase kEllipses[] = {
    {"ball_ring", 3, 2, 23, 22, 2},
    {"odd_circle", 1, 1, 12, 12, 1},
    {"wide", 0, 4, 25, 13, 2},
    {"tall", 5, 0, 12, 23, 1},
    {"one_pixel", 4, 4, 5, 5, 1},
    {"no_inside", 2, 2, 6, 6, 2},
    {"past_the_edges", -6, -3, 30, 20, 2},
};

class EllipseTest : public RasterTest, public testing::WithParamInterface<EllipseCase> {
protected:
    EllipseTest() : RasterTest(26, 24) {}
};

// Whether the centre of pixel (x, y) lies inside (or on) the ellipse
// inscribed in [x1, x2) x [y1, y2), in exact integers:
// ((2x + 1 - x1 - x2) / W)^2 + ((2y + 1 - y1 - y2) / H)^2 <= 1.
bool CentreInside(int x, int y, int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) return false;
    const int64_t a = 2 * x + 1 - x1 - x2;
    const int64_t b = 2 * y + 1 - y1 - y2;
    const int64_t w = x2 - x1;
    const int64_t h = y2 - y1;
    return a * a * h * h + b * b * w * w <= w * w * h * h;
}

TEST_P(EllipseTest, CoversThePixelsWhoseCentresLieInside) {
    const EllipseCase& c = GetParam();
    surface.SetPenWidth(c.penWidth);
    surface.Ellipse(c.x1, c.y1, c.x2, c.y2);
    const int w = c.penWidth;
    for (int y = 0; y < buffer.height(); ++y) {
        for (int x = 0; x < buffer.width(); ++x) {
            const render::Color want = CentreInside(x, y, c.x1 + w, c.y1 + w, c.x2 - w, c.y2 - w) ? kBrush
                                       : CentreInside(x, y, c.x1, c.y1, c.x2, c.y2)               ? kPen
                                                                                                  : kPaper;
            ASSERT_EQ(buffer.At(x, y), want) << "pixel (" << x << ", " << y << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ellipses, EllipseTest, testing::ValuesIn(kEllipses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RasterTest, ABallsRingIsSymmetricAboutItsCentre) {
    // The default ball 1, moved 86 pixels left: its top row spans 87..92 in
    // the frame, three pixels either side of the centre line x = 90.
    surface.SetPenWidth(2);
    surface.Ellipse(-6, 0, 14, 20);
    EXPECT_EQ(Picture(buffer)[0], ".######.........");
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 8; ++x) EXPECT_EQ(buffer.At(x, y), buffer.At(7 - x, y)) << x << ", " << y;
    }
}

// --- Text ----------------------------------------------------------------------------

TEST(RasterText, ReadoutsStandOnTheBrushInTheFontColour) {
    render::PixelBuffer buffer(80, 24, kPaper);
    render::RasterSurface surface(buffer);
    surface.SetPenColor(render::kBlack);
    surface.SetBrushColor(kBrush);
    surface.SetFontHeight(-14);
    surface.SetFontColor(kPen);
    surface.TextOut(3, 2, " v1 = 6.00");

    render::PixelBuffer want(80, 24, kPaper);
    render::DrawText(want, 3, 2, " v1 = 6.00", kPen, kBrush);
    EXPECT_EQ(buffer, want);
    // The cell's corner is background; the glyphs are in the font colour.
    EXPECT_EQ(buffer.At(3, 2), kBrush);
    EXPECT_GT(Inked(buffer).size(), 40U);
}

// --- The buffer's edges ------------------------------------------------------------

// Everything the frame draws, placed so that it crosses every edge of a
// 12 x 12 buffer.
void DrawAcrossTheEdges(render::Surface& surface, Point offset) {
    const auto at = [offset](int x, int y) { return Point{x + offset.x, y + offset.y}; };
    surface.SetPenColor(kPen);
    surface.SetBrushColor(kBrush);
    surface.SetPenWidth(2);
    surface.Rectangle(at(-3, -3).x, at(-3, -3).y, at(4, 5).x, at(4, 5).y);
    surface.Ellipse(at(8, -4).x, at(8, -4).y, at(16, 4).x, at(16, 4).y);
    // Steps down a row just as it reaches the right edge: that step's pen
    // block still shows in the last column.
    surface.MoveTo(at(6, 4).x, at(6, 4).y);
    surface.LineTo(at(20, 8).x, at(20, 8).y);
    surface.MoveTo(at(0, 11).x, at(0, 11).y);
    surface.LineTo(at(11, 11).x, at(11, 11).y);
    const std::vector<Point> head = {at(-3, 8), at(4, 4), at(4, 14)};
    surface.Polygon(head);
    surface.SetPenWidth(1);
    surface.SetPenStyle(render::PenStyle::Dot);
    surface.MoveTo(at(-7, 2).x, at(-7, 2).y);
    surface.LineTo(at(15, 10).x, at(15, 10).y);
    surface.LineTo(at(9, -6).x, at(9, -6).y);
}

TEST(RasterEdges, ShapesCrossingTheEdgesKeepTheirPixelsInside) {
    // The same drawing inside a buffer three times as large, shifted to its
    // middle, shows what the small buffer must hold.  A write past the end
    // of a row would show in the next row of the small buffer.
    render::PixelBuffer small(12, 12, kPaper);
    render::RasterSurface smallSurface(small);
    DrawAcrossTheEdges(smallSurface, {0, 0});
    render::PixelBuffer large(36, 36, kPaper);
    render::RasterSurface largeSurface(large);
    DrawAcrossTheEdges(largeSurface, {12, 12});
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) ASSERT_EQ(small.At(x, y), large.At(x + 12, y + 12)) << x << ", " << y;
    }
}

TEST(RasterEdges, CoordinatesFarOutsideAreCutNotWrapped) {
    render::PixelBuffer buffer(12, 12, kPaper);
    render::RasterSurface surface(buffer);
    surface.SetPenColor(kPen);
    surface.SetBrushColor(kBrush);
    surface.MoveTo(INT_MIN, 6);
    surface.LineTo(INT_MAX, 6);
    surface.MoveTo(INT_MAX, INT_MAX);
    surface.LineTo(INT_MIN, INT_MIN);
    const Point far[] = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MIN, INT_MAX}};
    surface.Polygon(far);
    surface.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    surface.Rectangle(INT_MIN, 0, INT_MAX, 1);
    // The last two cover the buffer: the ellipse's brush, then the box's pen row.
    for (int x = 0; x < 12; ++x) EXPECT_EQ(buffer.At(x, 0), kPen);
    for (int y = 1; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) ASSERT_EQ(buffer.At(x, y), kBrush) << x << ", " << y;
    }
}

// --- What a surface reports it wrote ---------------------------------------------

// Each drawing on a 24 x 20 paper; the surface records, row by row, where
// it wrote.  A front end puts back only those spans, so every pixel the
// drawing changed must lie inside its row's span, and no span may reach
// outside the buffer.
struct WrittenCase {
    const char* name;
    void (*draw)(render::Surface&);
};

const WrittenCase kWrittenCases[] = {
    {"nothing", [](render::Surface&) {}},
    {"box_with_wide_pen",
     [](render::Surface& s) {
         s.SetPenWidth(2);
         s.Rectangle(3, 2, 15, 9);
     }},
    {"ring",
     [](render::Surface& s) {
         s.SetPenWidth(2);
         s.Ellipse(2, 4, 22, 18);
     }},
    {"wide_diagonal",
     [](render::Surface& s) {
         s.SetPenWidth(2);
         s.MoveTo(1, 18);
         s.LineTo(20, 2);
     }},
    {"dotted_polyline",
     [](render::Surface& s) {
         s.SetPenStyle(render::PenStyle::Dot);
         s.MoveTo(0, 10);
         s.LineTo(12, 10);
         s.LineTo(20, 1);
     }},
    {"arrowhead",
     [](render::Surface& s) {
         const Point head[] = {{18, 10}, {9, 5}, {9, 15}};
         s.Polygon(head);
     }},
    {"readout", [](render::Surface& s) { s.TextOut(1, 2, " v1 = 1,11"); }},
    {"across_the_edges",
     [](render::Surface& s) {
         DrawAcrossTheEdges(s, {0, 0});
     }},
    {"readout_across_the_edges", [](render::Surface& s) { s.TextOut(-9, 12, "v2 = 20.00"); }},
};

class WrittenSpansTest : public testing::TestWithParam<WrittenCase> {};

TEST_P(WrittenSpansTest, HoldEveryPixelTheDrawingChanged) {
    render::PixelBuffer buffer(24, 20, kPaper);
    render::RowSpans written(buffer.height());
    render::RasterSurface surface(buffer, {}, &written);
    surface.SetPenColor(kPen);
    surface.SetBrushColor(kBrush);
    GetParam().draw(surface);
    int changed = 0;
    for (int y = 0; y < buffer.height(); ++y) {
        const render::Span span = written.row(y);
        if (!span.empty()) {
            EXPECT_GE(span.x1, 0) << "row " << y;
            EXPECT_LE(span.x2, buffer.width()) << "row " << y;
        }
        for (int x = 0; x < buffer.width(); ++x) {
            if (buffer.At(x, y) == kPaper) continue;
            ++changed;
            EXPECT_TRUE(x >= span.x1 && x < span.x2)
                << "pixel " << x << ", " << y << " outside [" << span.x1 << ", " << span.x2 << ")";
        }
    }
    EXPECT_EQ(changed == 0, std::string(GetParam().name) == "nothing");
}

INSTANTIATE_TEST_SUITE_P(Drawings, WrittenSpansTest, testing::ValuesIn(kWrittenCases),
                         [](const testing::TestParamInfo<WrittenCase>& info) { return std::string(info.param.name); });

TEST(WrittenSpans, ToolsCarryOverToASurfaceOnAnotherBuffer) {
    // A front end paints the field once and draws later frames from the
    // tools it left: a surface given them draws as the first one would.
    render::PixelBuffer first(24, 20, kPaper);
    render::RasterSurface surface(first);
    surface.SetPenColor(kPen);
    surface.SetBrushColor(kBrush);
    surface.SetPenStyle(render::PenStyle::Dot);
    surface.MoveTo(2, 3);
    surface.LineTo(9, 3);
    render::PixelBuffer second = first;
    render::RasterSurface carried(second, surface.tools());
    for (render::RasterSurface* s : {&surface, &carried}) {
        s->LineTo(20, 15);
        s->Ellipse(4, 8, 14, 18);
    }
    EXPECT_EQ(first, second);
}

// --- Whole frames --------------------------------------------------------------------

TEST(RasterizeFrame, OverwritesEveryPixelOfTheBuffer) {
    // The picture never depends on what the buffer held: a frame drawn over
    // another run's last frame equals one drawn on a fresh buffer.
    sim::SimState other;
    sim::Restart(other, 10, 1, 0);
    other.dt = sim::kRunningDt;
    render::PixelBuffer used(render::kFrameWidth, render::kFrameHeight, render::kBlack);
    for (int tick = 0; tick < 120; ++tick) {
        sim::Step(other);
        render::RasterizeFrame(used, other, ",");
    }

    sim::SimState a;
    sim::Restart(a, 6, 5, 100);
    sim::Step(a);
    sim::SimState b = a;
    render::PixelBuffer fresh(render::kFrameWidth, render::kFrameHeight, render::kBlack);
    render::RasterizeFrame(fresh, a, ".");
    render::RasterizeFrame(used, b, ".");
    EXPECT_EQ(used, fresh);
}

TEST(RasterizeFrame, DrawsTheSameFrameEveryTimeAndStepsNothing) {
    sim::SimState s;
    sim::Restart(s, 6, 5, 100);
    s.dt = sim::kRunningDt;
    for (int tick = 0; tick < 40; ++tick) sim::Step(s);
    const sim::SimState drawn = s;
    render::PixelBuffer first(render::kFrameWidth, render::kFrameHeight);
    render::PixelBuffer second(render::kFrameWidth, render::kFrameHeight);
    render::RasterizeFrame(first, s, ".");
    render::RasterizeFrame(second, s, ".");
    EXPECT_EQ(first, second);
    EXPECT_EQ(s, drawn);
}

}  // namespace
