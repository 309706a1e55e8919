// The main window as both front ends lay it out: its title and fixed texts
// (UTF-8), the geometry of its controls in client-area pixels, and the
// sliders' settings.  The status line's texts are in status_texts.h.
// The desktop window builds itself from these; the web page's index.html
// repeats them, and a test holds it to them.
#pragma once

#include <array>
#include <string_view>

#include "appearance/translatable.h"
#include "sim/simulation.h"

namespace appearance {

struct Rect {
    int x, y, width, height;
};

struct Point {
    int x, y;
};

inline constexpr std::string_view kWindowTitle = "Kolidar 2D";

inline constexpr int kClientWidth = 578;
inline constexpr int kClientHeight = 383;

// The picture of the experiment; the frame is drawn at exactly its size.
inline constexpr Rect kPicture{4, 104, 570, 250};
inline constexpr Rect kStatusLine{264, 360, 305, 17};
// The red mark left of the speed slider.
inline constexpr Rect kMark{8, 62, 17, 10};

// A fixed text: the headings above the sliders (bold), the names before the
// value labels, and the value labels themselves with their first values.
struct StaticTextSettings {
    std::string_view name;  // the control's object name, the page's element id
    std::string_view caption;
    Point topLeft;
    bool bold;
};

inline constexpr std::array<StaticTextSettings, 9> kStaticTexts{{
    {"opis1", KOLIDAR_TEXT("MainWindow", "Prędkości początkowa"), {32, 24}, true},
    {"opis2", "m = m1/m2", {208, 24}, true},
    {"opis4", KOLIDAR_TEXT("MainWindow", "Parametr zderzenia"), {288, 24}, true},
    {"opisb1", "b =", {318, 42}, false},
    {"opisb2", "1", {338, 42}, false},
    {"opism", "m =", {220, 42}, false},
    {"opism2", "1", {244, 42}, false},
    {"opiv", "v1 =", {70, 42}, false},
    {"opisv1", "6", {96, 42}, false},
}};

struct SliderSettings {
    std::string_view name;  // the control's object name, the page's element id
    Rect geometry;
    int minimum, maximum, position;
    int tickInterval, lineSize, pageSize;
};

inline constexpr SliderSettings kSpeedSlider{
    "suwakv1", {24, 60, 137, 25}, sim::kSpeedMin, sim::kSpeedMax, sim::kSpeedDefault, 1, 1, 2};
inline constexpr SliderSettings kMassSlider{
    "suwakm1", {192, 60, 89, 25}, sim::kMassMin, sim::kMassMax, sim::kMassDefault, 1, 1, 2};
inline constexpr SliderSettings kImpactSlider{
    "suwakb", {288, 60, 105, 25}, sim::kImpactMin, sim::kImpactMax, sim::kImpactDefault, 25, 2, 2};

}  // namespace appearance
