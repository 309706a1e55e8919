// Writes the golden frames as PNG files into the directory given; run by
// scripts/golden-frames.
#include <iostream>

#include "golden_frames.h"
#include "png_file.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " OUTPUT_DIRECTORY\n";
        return 2;
    }
    const std::string directory = argv[1];
    for (const rendertest::GoldenFrame& frame : rendertest::DrawGoldenFrames()) {
        const std::string path = directory + "/" + frame.name + ".png";
        if (!rendertest::WritePng(path, frame.picture)) {
            std::cerr << "cannot write " << path << "\n";
            return 1;
        }
        std::cout << path << "\n";
    }
    return 0;
}
