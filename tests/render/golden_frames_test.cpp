// The rasteriser against the golden frames checked in under golden/.  A
// deliberate change to the picture is made by running scripts/golden-frames
// and committing the new images, which the review then shows side by side.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "golden_frames.h"
#include "png_file.h"

namespace {

const std::filesystem::path kGoldenDirectory = KOLIDAR_GOLDEN_DIR;

TEST(GoldenFrames, EveryFrameMatchesItsImagePixelForPixel) {
    for (const rendertest::GoldenFrame& frame : rendertest::DrawGoldenFrames()) {
        SCOPED_TRACE(frame.name);
        const std::filesystem::path path = kGoldenDirectory / (frame.name + ".png");
        const auto want = rendertest::ReadPng(path.string());
        ASSERT_TRUE(want.has_value()) << path << " is missing or unreadable; scripts/golden-frames makes it";
        ASSERT_EQ(want->width(), frame.picture.width());
        ASSERT_EQ(want->height(), frame.picture.height());
        int differing = 0;
        std::string first;
        for (int y = 0; y < want->height(); ++y) {
            for (int x = 0; x < want->width(); ++x) {
                if (want->At(x, y) == frame.picture.At(x, y)) continue;
                if (differing++ == 0) first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
        if (differing > 0) {
            // Kept next to the test binary for a look at what changed.
            const std::string drawn = frame.name + ".drawn.png";
            rendertest::WritePng(drawn, frame.picture);
            ADD_FAILURE() << differing << " pixels differ, the first at " << first << "; the frame drawn now is in "
                          << std::filesystem::absolute(drawn);
        }
    }
}

TEST(GoldenFrames, NoImageIsLeftOverFromAFrameNoLongerDrawn) {
    std::set<std::string> drawn;
    for (const rendertest::GoldenFrame& frame : rendertest::DrawGoldenFrames()) drawn.insert(frame.name + ".png");
    std::set<std::string> stored;
    for (const auto& entry : std::filesystem::directory_iterator(kGoldenDirectory)) {
        stored.insert(entry.path().filename().string());
    }
    EXPECT_EQ(stored, drawn);
}

}  // namespace
