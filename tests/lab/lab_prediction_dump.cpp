// The lab's guess judged natively, for the page's tests: a preset, each
// guessed ball's vx' and vy' typed as the desktop's table takes them, then
// "Do następnego zderzenia".  Prints the prediction table's text, the
// errors in words, the news read out and the collision log's CSV, each
// after a line "--", in Polish with the given decimal separator.
//   lab_prediction_dump SEPARATOR PRESET [BALL VX VY]...   (BALL from 1)
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "lab_control/lab_measurements.h"
#include "lab_control/lab_screen_control.h"

int main(int argc, char** argv) {
    if (argc < 3 || (argc - 3) % 3 != 0) {
        std::fprintf(stderr, "usage: %s SEPARATOR PRESET [BALL VX VY]...\n", argv[0]);
        return 2;
    }
    lab_control::LabScreenControl control(argv[1]);
    control.PresetChosen(std::atoi(argv[2]));
    for (int i = 3; i + 2 < argc; i += 3) {
        const int ball = std::atoi(argv[i]) - 1;
        control.PredictionTyped(ball, lab_control::BallField::Vx, std::string_view(argv[i + 1]));
        control.PredictionTyped(ball, lab_control::BallField::Vy, std::string_view(argv[i + 2]));
        if (!control.refusal().message.empty()) {
            std::fprintf(stderr, "refused: %s\n", control.refusal().message.c_str());
            return 1;
        }
    }
    const control::Outcome outcome = control.GoToNextCollision();
    std::printf("%s\n--\n%s\n--\n%s\n--\n%s", lab_control::TableText(control.PredictionTableNow()).c_str(),
                control.PredictionWordsNow().c_str(), outcome.announcement.c_str(), control.CollisionLogFile().c_str());
    return 0;
}
