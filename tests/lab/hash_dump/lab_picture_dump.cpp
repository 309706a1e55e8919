// The lab's picture, as our own rasteriser draws it, hashed after seeded
// runs of every preset in both frames with every option: one line per run
// with the hash of the picture at each of its checkpoints.  Written on x86
// and compared where the page runs (WebAssembly under node), so that the
// page's canvas holds the desktop's pixels:
//   lab_picture_dump > table.txt
//   lab_picture_dump --compare table.txt
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <string>

#include "lab_control/lab_presets.h"
#include "lab_control/lab_screen_control.h"
#include "render/lab_scene.h"
#include "render/pixel_buffer.h"

namespace {

constexpr int kRunsPerPreset = 4;

uint64_t PictureHash(const lab_control::LabScreenControl& control) {
    render::PixelBuffer picture(render::kLabPictureWidth, render::kLabPictureHeight);
    render::RasterizeLabPicture(picture, control);
    uint64_t hash = 0xCBF29CE484222325ULL;
    for (size_t i = 0; i < picture.sizeInBytes(); ++i) hash = (hash ^ picture.data()[i]) * 0x100000001B3ULL;
    return hash;
}

// A preset run with its seeded events: the options and frame, a drag and a
// velocity tip, then steps, runs, collision jumps and steps back; the
// picture hashed after each.
std::string RunLine(int preset, int run) {
    std::mt19937_64 random(static_cast<uint64_t>(preset * 131 + run));
    lab_control::LabScreenControl control(",");
    control.PresetChosen(preset);
    control.OptionsChosen({run % 2 == 0, run >= 1, run != 2});
    if (run % 2 == 1) control.FrameChosen(lab_control::ReferenceFrame::CentreOfMass);
    const double dx = static_cast<double>(random() % 41) / 100.0 - 0.2;
    const lab::BallSetup& first = control.setup().balls[0];
    control.BallDragged(0, first.x + dx, first.y - dx);
    control.VelocityTipDragged(0, first.vx + dx, first.vy + dx);
    std::string line = std::to_string(preset) + " " + std::to_string(run);
    auto mark = [&] {
        char text[24];
        std::snprintf(text, sizeof text, " %016llx", static_cast<unsigned long long>(PictureHash(control)));
        line += text;
    };
    mark();
    for (int step = 0; step < 6; ++step) {
        const int ticks = 10 + static_cast<int>(random() % 50);
        control.Start();
        for (int i = 0; i < ticks; ++i) control.Tick();
        control.Stop();
        mark();
        if (random() % 2 == 0) {
            control.GoToNextCollision();
            mark();
        }
        if (random() % 3 == 0) {
            control.GoToPreviousCollision();
            control.StepBack();
            mark();
        }
    }
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    const int presets = static_cast<int>(lab_control::LabPresets().size());
    if (argc == 1) {
        for (int p = 0; p < presets; ++p) {
            for (int r = 0; r < kRunsPerPreset; ++r) std::cout << RunLine(p, r) << '\n';
        }
        return 0;
    }
    if (argc != 3 || std::string(argv[1]) != "--compare") {
        std::cerr << "usage: lab_picture_dump [--compare TABLE]\n";
        return 2;
    }
    std::ifstream reference(argv[2]);
    if (!reference) {
        std::cerr << "lab_picture_dump: cannot read " << argv[2] << '\n';
        return 2;
    }
    std::string expected;
    int index = 0;
    int differing = 0;
    while (std::getline(reference, expected)) {
        const std::string computed = RunLine(index / kRunsPerPreset, index % kRunsPerPreset);
        ++index;
        if (computed != expected && differing++ < 10) {
            std::cerr << "run differs: here " << computed << ", in the table " << expected << '\n';
        }
    }
    if (index != presets * kRunsPerPreset) {
        std::cerr << "lab_picture_dump: the table has " << index << " runs, not " << presets * kRunsPerPreset << '\n';
        return 1;
    }
    std::cout << index << " lab pictures' runs compared, " << differing << " differ\n";
    return differing == 0 ? 0 : 1;
}
