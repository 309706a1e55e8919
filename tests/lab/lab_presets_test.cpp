// The built-in setups: each is a setup file the program's own reader and
// checks accept, and each shows what its name promises.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>

#include "lab/setup_file.h"
#include "lab_control/lab_presets.h"

namespace {

using lab_control::LabPresets;
using lab_control::PresetSetup;

TEST(LabPresets, EightEachReadAndPassTheSetupChecks) {
    ASSERT_EQ(LabPresets().size(), 8U);
    std::set<std::string> names;
    for (size_t i = 0; i < LabPresets().size(); ++i) {
        const auto& preset = LabPresets()[i];
        names.insert(std::string(preset.name));
        const lab::SetupOrRefusal read = lab::ReadSetupFile(preset.setupFile);
        ASSERT_TRUE(std::holds_alternative<lab::Setup>(read)) << preset.name << ": " << std::get<std::string>(read);
        const lab::Setup& setup = std::get<lab::Setup>(read);
        EXPECT_EQ(lab::SetupProblem(setup), "") << preset.name;
        EXPECT_EQ(PresetSetup(static_cast<int>(i)), setup) << preset.name;
        // Saved and opened again, the same setup.
        EXPECT_EQ(std::get<lab::Setup>(lab::ReadSetupFile(lab::WriteSetupFile(setup))), setup) << preset.name;
    }
    EXPECT_EQ(names.size(), 8U);
}

TEST(LabPresets, ShowWhatTheirNamesSay) {
    const lab::Setup likeMain = PresetSetup(0);
    const lab::Setup headOn = PresetSetup(1);
    const lab::Setup lightIntoHeavy = PresetSetup(2);
    const lab::Setup heavyIntoLight = PresetSetup(3);
    const lab::Setup glancing = PresetSetup(4);
    const lab::Setup inelastic = PresetSetup(5);
    const lab::Setup cradle = PresetSetup(6);
    const lab::Setup breakUp = PresetSetup(7);
    // The main screen's run: equal masses, the target at rest, one radius aside.
    ASSERT_EQ(likeMain.balls.size(), 2U);
    EXPECT_EQ(likeMain.balls[0].m, likeMain.balls[1].m);
    EXPECT_EQ(likeMain.balls[1].vx, 0.0);
    EXPECT_DOUBLE_EQ(likeMain.balls[0].y - likeMain.balls[1].y, likeMain.balls[1].r);
    EXPECT_EQ(headOn.balls[0].m, headOn.balls[1].m);
    EXPECT_EQ(headOn.balls[0].vx, -headOn.balls[1].vx);
    EXPECT_LT(lightIntoHeavy.balls[0].m, lightIntoHeavy.balls[1].m);
    EXPECT_GT(heavyIntoLight.balls[0].m, heavyIntoLight.balls[1].m);
    EXPECT_NE(glancing.balls[0].y, glancing.balls[1].y);
    EXPECT_LT(std::abs(glancing.balls[0].y - glancing.balls[1].y), glancing.balls[0].r + glancing.balls[1].r);
    EXPECT_EQ(inelastic.e, 0.0);
    // Five balls, the last four touching in a row, one coming in.
    ASSERT_EQ(cradle.balls.size(), 5U);
    for (size_t i = 2; i < 5; ++i) {
        EXPECT_EQ(cradle.balls[i].x - cradle.balls[i - 1].x, cradle.balls[i].r + cradle.balls[i - 1].r) << i;
    }
    EXPECT_GT(cradle.balls[0].vx, 0.0);
    ASSERT_EQ(breakUp.balls.size(), 5U);
    for (size_t i = 1; i < 5; ++i) EXPECT_EQ(breakUp.balls[i].vx, 0.0);
}

}  // namespace
