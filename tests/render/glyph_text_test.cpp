// The readout text drawn from the atlas, without Qt: the cell, the glyphs,
// clipping, and text the atlas was not made for.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "render/glyph_text.h"
#include "render/readout_atlas.h"
#include "tests/support/test_names.h"

namespace {

using render::Color;
using render::PixelBuffer;

}  // namespace

namespace render {
// A failing comparison shows the picture: '#' ink, '_' the cell, '.' the rest.
void PrintTo(const PixelBuffer& buffer, std::ostream* os) {
    *os << buffer.width() << " x " << buffer.height() << "\n";
    for (int y = 0; y < buffer.height(); ++y) {
        for (int x = 0; x < buffer.width(); ++x) {
            *os << (buffer.At(x, y) == kRed ? '#' : buffer.At(x, y) == kSilver ? '_' : '.');
        }
        *os << "\n";
    }
}
}  // namespace render

namespace {

constexpr Color kBackground{10, 20, 30};
constexpr Color kCell = render::kSilver;
constexpr Color kInk = render::kRed;

// Counts the pixels of colour `c` in [x1, x2) x [y1, y2).
int Count(const PixelBuffer& buffer, Color c, int x1, int y1, int x2, int y2) {
    int count = 0;
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) count += buffer.At(x, y) == c;
    }
    return count;
}

// The text drawn at (x, y) on a fresh buffer.
PixelBuffer Drawn(std::string_view text, int x = 4, int y = 4, int width = 90, int height = 24) {
    PixelBuffer buffer(width, height, kBackground);
    render::DrawText(buffer, x, y, text, kInk, kCell);
    return buffer;
}

TEST(MeasureTextTest, CellIsTheAdvancesWithKerningByTheLineHeight) {
    // Advances 4 for the space, 7 for "v", 8 for digits and "=", 4 for the
    // separators; "v" before a separator and "11" are kerned a pixel closer.
    struct Case {
        const char* text;
        int width;
    };
    for (const Case& c : {Case{" v1 = 6.00", 63}, Case{" v1 = 11.11", 69}, Case{" v2 = 20,00", 71}, Case{"11", 15},
                          Case{"v.", 10}, Case{"v,", 10}, Case{"-", 5}, Case{" ", 4}, Case{"", 0}}) {
        const render::TextExtent extent = render::MeasureText(c.text);
        EXPECT_EQ(extent.width, c.width) << '"' << c.text << '"';
        EXPECT_EQ(extent.height, 16) << '"' << c.text << '"';
    }
}

TEST(DrawTextTest, FillsExactlyTheCellThenInksTheGlyphsInside) {
    const PixelBuffer buffer = Drawn(" v1 = 6.00", 5, 3);
    const int cellPixels = 63 * 16;
    const int ink = Count(buffer, kInk, 0, 0, buffer.width(), buffer.height());
    EXPECT_GT(ink, 60);
    // Every coloured pixel lies in the cell, and the cell has no gaps.
    EXPECT_EQ(Count(buffer, kCell, 5, 3, 68, 19) + Count(buffer, kInk, 5, 3, 68, 19), cellPixels);
    EXPECT_EQ(Count(buffer, kInk, 5, 3, 68, 19), ink);
    EXPECT_EQ(Count(buffer, kBackground, 0, 0, buffer.width(), buffer.height()),
              buffer.width() * buffer.height() - cellPixels);
}

TEST(DrawTextTest, GlyphPicturesAtTheirPenPositions) {
    // "1" at 14 px: a flag, a stem and a foot, drawn from row 3 of the cell
    // (its top is the ascent above the baseline at row 12).
    const PixelBuffer buffer = Drawn("1", 0, 0, 8, 16);
    const char* const expected[16] = {
        "........", "........", "........", "...##...", "..#.#...", ".#..#...", "....#...", "....#...",
        "....#...", "....#...", "....#...", "....#...", ".######.", "........", "........", "........",
    };
    for (int y = 0; y < 16; ++y) {
        std::string row;
        for (int x = 0; x < 8; ++x) row += buffer.At(x, y) == kInk ? '#' : '.';
        EXPECT_EQ(row, expected[y]) << "row " << y;
    }
    // In "11" the second one stands 7 pixels on, not 8.
    const PixelBuffer pair = Drawn("11", 0, 0, 16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 8; ++x) EXPECT_EQ(pair.At(x + 7, y) == kInk, buffer.At(x, y) == kInk) << x << "," << y;
    }
}

TEST(DrawTextTest, EmptyTextDrawsNothing) { EXPECT_EQ(Drawn(""), PixelBuffer(90, 24, kBackground)); }

// A character the atlas lacks stands as a full stop: the one character of a
// readout that varies is the decimal separator, and "." reads as one
// everywhere.  Broken UTF-8 is handled the same way, byte by byte.
struct StandInCase {
    const char* name;
    const char* text;
    const char* shownAs;
};

void PrintTo(const StandInCase& c, std::ostream* os) { *os << c.name; }

class StandInTest : public testing::TestWithParam<StandInCase> {};

TEST_P(StandInTest, DrawnAndMeasuredAsFullStops) {
    const StandInCase& c = GetParam();
    EXPECT_EQ(Drawn(c.text), Drawn(c.shownAs));
    EXPECT_EQ(render::MeasureText(c.text).width, render::MeasureText(c.shownAs).width);
}

// Bytes that do not begin well-formed UTF-8 are followed by "v", which no
// hex escape can swallow.
INSTANTIATE_TEST_SUITE_P(Characters, StandInTest,
                         testing::Values(
                             // the decimal separator key symbol
                             StandInCase{"DecimalSeparatorKeySymbol", " v1 = 6\u239600", " v1 = 6.00"},
                             // an apostrophe
                             StandInCase{"Apostrophe", " v1 = 6'00", " v1 = 6.00"},
                             // kerned as "v." too
                             StandInCase{"NoBreakSpaceKernedAsAStop", "v\u00A01", "v.1"},
                             // four bytes, one character
                             StandInCase{"FourByteCharacter", "\U0001F600", "."},
                             // a byte no UTF-8 starts with
                             StandInCase{"ByteNoCharacterStartsWith", "6\xFFv", "6.v"},
                             // cut short at the end
                             StandInCase{"CutShortAtTheEnd", "6\xC3", "6."},
                             // cut short: each byte stands alone
                             StandInCase{"CutShortInTheMiddle", "6\xE2\x8Ev", "6..v"},
                             // an overlong "." is two bad bytes
                             StandInCase{"OverlongFullStop", "6\xC0\xAE", "6.."},
                             // a UTF-16 surrogate
                             StandInCase{"Utf16Surrogate", "6\xED\xA0\x80", "6..."}),
                         [](const testing::TestParamInfo<StandInCase>& info) { return std::string(info.param.name); });

TEST(DrawTextTest, ArabicSeparatorHasItsOwnGlyph) {
    EXPECT_NE(Drawn(" v1 = 6\u066B00"), Drawn(" v1 = 6.00"));
    EXPECT_EQ(render::MeasureText(" v1 = 6\u066B00").width, 64);
}

// The text placed partly or wholly off the buffer must look like the same
// text cut out of a larger picture, and must write nothing outside.
struct ClipCase {
    const char* where;
    int x, y;
};

void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.where; }

class ClipTest : public testing::TestWithParam<ClipCase> {};

TEST_P(ClipTest, MatchesTheUnclippedText) {
    const ClipCase& c = GetParam();
    constexpr int kWidth = 40;
    constexpr int kHeight = 12;
    constexpr int kMargin = 100;
    const PixelBuffer clipped = Drawn(" v1 = 11.11", c.x, c.y, kWidth, kHeight);
    const PixelBuffer whole =
        Drawn(" v1 = 11.11", c.x + kMargin, c.y + kMargin, kWidth + 2 * kMargin, kHeight + 2 * kMargin);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            ASSERT_EQ(clipped.At(x, y), whole.At(x + kMargin, y + kMargin)) << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Edges, ClipTest,
                         testing::Values(ClipCase{"left", -30, 0}, ClipCase{"right", 20, 0}, ClipCase{"top", 0, -7},
                                         ClipCase{"bottom", 0, 5}, ClipCase{"all sides", -10, -5},
                                         ClipCase{"just off the left", -69, 0}, ClipCase{"just off the bottom", 0, 12}),
                         testsupport::PrintedName());

TEST(DrawTextTest, FarOutsideTheBufferDrawsNothing) {
    for (const auto& [x, y] : {std::pair{INT_MAX, 0}, std::pair{INT_MIN, 0}, std::pair{0, INT_MAX},
                               std::pair{0, INT_MIN}, std::pair{INT_MAX - 20, INT_MAX - 5}}) {
        EXPECT_EQ(Drawn(" v1 = 11.11", x, y), PixelBuffer(90, 24, kBackground)) << x << "," << y;
    }
}

// The generated tables must be searchable and consistent.
TEST(ReadoutAtlasTest, TablesAreOrderedAndInRange) {
    const render::ReadoutAtlas& atlas = render::kReadoutAtlas;
    bool hasStandIn = false;
    for (size_t i = 0; i < atlas.glyphs.size(); ++i) {
        const render::AtlasGlyph& g = atlas.glyphs[i];
        if (i > 0) {
            EXPECT_LT(atlas.glyphs[i - 1].codepoint, g.codepoint);
        }
        EXPECT_LE(g.width, 16);
        EXPECT_LE(g.firstRow + g.height, atlas.rows.size());
        EXPECT_GE(g.top, 0);
        EXPECT_LE(g.top + g.height, atlas.cellHeight);
        hasStandIn |= g.codepoint == atlas.standIn;
    }
    EXPECT_TRUE(hasStandIn);
    for (size_t i = 1; i < atlas.kernings.size(); ++i) {
        const render::AtlasKerning& a = atlas.kernings[i - 1];
        const render::AtlasKerning& b = atlas.kernings[i];
        EXPECT_LT((std::pair{a.left, a.right}), (std::pair{b.left, b.right}));
    }
    for (char32_t cp : std::u32string_view(U" v12=0123456789.,-\u066B")) {
        EXPECT_TRUE(
            std::any_of(atlas.glyphs.begin(), atlas.glyphs.end(), [cp](const auto& g) { return g.codepoint == cp; }))
            << "U+" << std::hex << static_cast<unsigned>(cp);
    }
}

}  // namespace
