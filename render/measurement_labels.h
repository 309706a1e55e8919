// The words and numbers that stand beside the measurements view's pictures:
// the names of the diagram's arrows and its scale, the energy bars' columns
// and amounts, the plot's axis values.  The pictures themselves carry no
// text (measurement_pictures.h); these are shown as text by each front end,
// which a screen reader reads and a pupil can select, at the places given
// here in the picture's own pixels.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "render/surface.h"
#include "sim/collision_values.h"

namespace render {

// Which part of the text's box stands at the label's point: its left, centre
// or right (Start, Centre, End) and its top, middle or bottom.
enum class TextAlign { Start, Centre, End };

struct PictureLabel {
    std::string name;  // the same for the same part in every run: "p1", "theta30", "b50"
    std::string text;  // in the current language
    int x = 0, y = 0;  // in the picture's pixels; may lie in its margins
    TextAlign horizontal = TextAlign::Start;
    TextAlign vertical = TextAlign::Start;
    Color color = kBlack;
    friend bool operator==(const PictureLabel&, const PictureLabel&) = default;
};

// The room the labels take around each picture, in its pixels.
struct LabelMargins {
    int left = 0, top = 0, right = 0, bottom = 0;
};
inline constexpr LabelMargins kMomentumLabelMargins{0, 0, 0, 0};
inline constexpr LabelMargins kEnergyLabelMargins{12, 16, 0, 8};
inline constexpr LabelMargins kScatteringLabelMargins{0, 0, 0, 28};

// The darker red the labels of ball 1 are written in, readable on white
// where the pictures' red (a line's, a bar's) would be too light for text.
inline constexpr Color kRedText{176, 0, 0};

std::vector<PictureLabel> MomentumDiagramLabels(const sim::CollisionValues& values, std::string_view separator);
std::vector<PictureLabel> EnergyBarsLabels(const sim::CollisionValues& values, std::string_view separator);
std::vector<PictureLabel> ScatteringPlotLabels(std::string_view separator);

}  // namespace render
