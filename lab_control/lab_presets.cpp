#include "lab_control/lab_presets.h"

#include <array>
#include <string>
#include <variant>

#include "appearance/lab_texts.h"
#include "lab/setup_file.h"

namespace lab_control {

namespace {

// Positions and speeds are chosen so that the first collision comes within
// a second or two of Start and is easy to follow on a projector.  Balls that
// touch are placed at distances exact in binary (0.25 m apart, radius
// 0.125 m), so that they touch without overlapping.
constexpr std::array<LabPreset, 8> kPresets{{
    // The main screen's default run: equal masses, ball 2 at rest, ball 1's
    // path one radius beside ball 2's centre; no walls, as there the balls
    // leave the field.
    {appearance::lab::kPresetLikeMainScreen,
     R"({"kolidar": 1, "e": 1, "walls": false, "dimensions": 2, "balls": [
  {"m": 1, "r": 0.15, "x": 0.6, "y": 1.15, "vx": 1.5, "vy": 0},
  {"m": 1, "r": 0.15, "x": 2, "y": 1, "vx": 0, "vy": 0}]})"},
    {appearance::lab::kPresetHeadOn,
     R"({"kolidar": 1, "e": 1, "walls": true, "dimensions": 1, "balls": [
  {"m": 1, "r": 0.15, "x": 1, "y": 1, "vx": 1.5, "vy": 0},
  {"m": 1, "r": 0.15, "x": 3, "y": 1, "vx": -1.5, "vy": 0}]})"},
    {appearance::lab::kPresetLightIntoHeavy,
     R"({"kolidar": 1, "e": 1, "walls": true, "dimensions": 1, "balls": [
  {"m": 0.5, "r": 0.1, "x": 0.8, "y": 1, "vx": 2, "vy": 0},
  {"m": 5, "r": 0.25, "x": 2.4, "y": 1, "vx": 0, "vy": 0}]})"},
    {appearance::lab::kPresetHeavyIntoLight,
     R"({"kolidar": 1, "e": 1, "walls": true, "dimensions": 1, "balls": [
  {"m": 5, "r": 0.25, "x": 0.8, "y": 1, "vx": 1.5, "vy": 0},
  {"m": 0.5, "r": 0.1, "x": 2, "y": 1, "vx": 0, "vy": 0}]})"},
    {appearance::lab::kPresetGlancing,
     R"({"kolidar": 1, "e": 1, "walls": true, "dimensions": 2, "balls": [
  {"m": 1, "r": 0.15, "x": 0.8, "y": 1.2, "vx": 1.5, "vy": 0},
  {"m": 1, "r": 0.15, "x": 2.2, "y": 1, "vx": 0, "vy": 0}]})"},
    {appearance::lab::kPresetInelastic,
     R"({"kolidar": 1, "e": 0, "walls": true, "dimensions": 1, "balls": [
  {"m": 1, "r": 0.15, "x": 0.8, "y": 1, "vx": 1.5, "vy": 0},
  {"m": 1, "r": 0.15, "x": 2.2, "y": 1, "vx": 0, "vy": 0}]})"},
    {appearance::lab::kPresetCradle,
     R"({"kolidar": 1, "e": 1, "walls": true, "dimensions": 1, "balls": [
  {"m": 1, "r": 0.125, "x": 0.5, "y": 1, "vx": 1.5, "vy": 0},
  {"m": 1, "r": 0.125, "x": 1.75, "y": 1, "vx": 0, "vy": 0},
  {"m": 1, "r": 0.125, "x": 2, "y": 1, "vx": 0, "vy": 0},
  {"m": 1, "r": 0.125, "x": 2.25, "y": 1, "vx": 0, "vy": 0},
  {"m": 1, "r": 0.125, "x": 2.5, "y": 1, "vx": 0, "vy": 0}]})"},
    {appearance::lab::kPresetBreak,
     R"({"kolidar": 1, "e": 0.9, "walls": true, "dimensions": 2, "balls": [
  {"m": 1, "r": 0.125, "x": 0.6, "y": 1, "vx": 3, "vy": 0},
  {"m": 1, "r": 0.125, "x": 2.5, "y": 1, "vx": 0, "vy": 0},
  {"m": 1, "r": 0.125, "x": 2.75, "y": 0.855, "vx": 0, "vy": 0},
  {"m": 1, "r": 0.125, "x": 2.75, "y": 1.145, "vx": 0, "vy": 0},
  {"m": 1, "r": 0.125, "x": 3, "y": 1, "vx": 0, "vy": 0}]})"},
}};

}  // namespace

std::span<const LabPreset> LabPresets() { return kPresets; }

lab::Setup PresetSetup(int index) {
    if (index < 0 || index >= static_cast<int>(kPresets.size())) index = 0;
    const lab::SetupOrRefusal read = lab::ReadSetupFile(kPresets[static_cast<size_t>(index)].setupFile);
    // A preset that does not read is a fault of the program, caught by its
    // tests; the screen still gets a setup it can start from.
    if (const lab::Setup* setup = std::get_if<lab::Setup>(&read)) return *setup;
    return std::get<lab::Setup>(lab::ReadSetupFile(kPresets[0].setupFile));
}

}  // namespace lab_control
