// The picture's words for screen readers: the same speeds as the readouts
// drawn in the same frame, whether the balls have touched, and the end.
#include "control/picture_description.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/run_control.h"
#include "render/scene.h"
#include "tests/support/recording_surface.h"

namespace {

constexpr std::string_view kIdleDefaults =
    "Czerwona kula 1 leci na spoczywającą niebieską kulę 2. Prędkości przed zderzeniem: v1 = 6.00, v2 = 0.00. "
    "Kule jeszcze się nie zderzyły.";

TEST(PictureDescription, SaysTheSpeedsBeforeAndThatTheBallsHaveNotTouched) {
    const control::RunControl idle(".");
    EXPECT_EQ(control::PictureDescription(idle.state(), "."), kIdleDefaults);
}

TEST(PictureDescription, UsesTheReadoutsDecimalSeparator) {
    const control::RunControl idle(",");
    EXPECT_EQ(control::PictureDescription(idle.state(), ","),
              "Czerwona kula 1 leci na spoczywającą niebieską kulę 2. Prędkości przed zderzeniem: v1 = 6,00, "
              "v2 = 0,00. Kule jeszcze się nie zderzyły.");
}

// The last two texts a frame drew: the readouts of ball 1 and ball 2, without
// their leading " v1 = ".
std::vector<std::string> Readouts(const rendertest::RecordingSurface& surface) {
    std::vector<std::string> texts;
    for (const std::string& call : surface.calls) {
        if (call.starts_with("TextOut")) texts.push_back(call.substr(call.find(" = ") + 3, std::string::npos));
    }
    for (std::string& text : texts) text.pop_back();  // the closing quote
    return {texts.end() - 2, texts.end()};
}

struct SliderRun {
    int speed, mass, impact;
    const char* separator;
    bool ends;  // a head-on hit of equal masses leaves ball 1 resting on the field
};

class EveryFrameOfARun : public ::testing::TestWithParam<SliderRun> {};

// Whatever the frame, the words say what it shows: the pair of speeds it
// reads out, as "before" until the balls touch and as "after" from then on.
TEST_P(EveryFrameOfARun, SpeaksTheReadoutsOfTheFrame) {
    const SliderRun run = GetParam();
    control::RunControl control(run.separator);
    control.SpeedChanged(run.speed);
    control.MassChanged(run.mass);
    control.ImpactChanged(run.impact);
    control.Start();
    std::string before;
    bool stopped = false;
    int frames = 0;
    // The slowest run here ends after about 5000 frames.
    for (; !stopped && frames < 8000; ++frames) {
        rendertest::RecordingSurface surface;
        // The control steps the experiment; the frame only draws it.
        stopped = control.Tick().ended;
        render::DrawFrame(surface, control.state(), run.separator);
        const sim::SimState& state = control.state();
        const std::vector<std::string> shown = Readouts(surface);
        const std::string pair = "v1 = " + shown[0] + ", v2 = " + shown[1];
        const std::string words = control::PictureDescription(state, run.separator);
        SCOPED_TRACE("frame " + std::to_string(frames) + ": " + words);
        if (state.hit == 0) {
            before = pair;
            EXPECT_NE(words.find("Prędkości przed zderzeniem: " + pair + ". Kule jeszcze się nie zderzyły."),
                      std::string::npos);
        } else {
            EXPECT_NE(words.find("Prędkości przed zderzeniem: " + before + ". Kule zderzyły się."), std::string::npos);
            EXPECT_NE(words.find("Prędkości po zderzeniu: " + pair + "."), std::string::npos);
        }
        // Only the last frame says that the run is over.
        EXPECT_EQ(words.ends_with(" Obie kule zatrzymały się na brzegu pola."), stopped);
    }
    EXPECT_EQ(stopped, run.ends) << frames << " frames";
}

INSTANTIATE_TEST_SUITE_P(SliderSettings, EveryFrameOfARun,
                         ::testing::Values(SliderRun{6, 5, 100, ".", true}, SliderRun{6, 5, 0, ",", false},
                                           SliderRun{2, 1, 199, ".", true}, SliderRun{10, 9, 37, ",", true},
                                           SliderRun{7, 3, 150, ".", true}),
                         [](const ::testing::TestParamInfo<SliderRun>& info) {
                             const SliderRun& run = info.param;
                             return "v" + std::to_string(run.speed) + "_m" + std::to_string(run.mass) + "_b" +
                                    std::to_string(run.impact) + (run.separator[0] == ',' ? "_comma" : "_point");
                         });

}  // namespace
