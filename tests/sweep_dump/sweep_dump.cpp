// Every slider combination, run frame by frame as the window runs it, written
// as one line per combination: where it touched and stopped, the final drawn
// centres, the readouts after the collision, and a hash of every step's state
// bits and every frame's drawing calls.  Two processors that compute alike
// write identical files.
//
//   sweep_dump                  writes the table to standard output
//   sweep_dump --compare FILE   compares with FILE, names the first
//                               combinations that differ, exits 1 if any do
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "render/scene.h"
#include "sim/fingerprint.h"
#include "sim/simulation.h"
#include "tests/support/hashing_surface.h"

namespace {

using golden::HashingSurface;
using sim::AddState;
using sim::Fnv1a64;

// A run that never ends (equal masses head on: ball 1 stops dead inside the
// field) is followed this far; nothing changes after its ball 2 stops.
constexpr int kMaxFrames = 3000;

std::string Describe(int speed, int mass, int impact) {
    Fnv1a64 hash;
    HashingSurface surface(hash);
    sim::SimState s;
    sim::Restart(s, speed, mass, impact);
    sim::Step(s);  // the first frame, drawn while idle
    render::DrawFrame(surface, s, ".");
    AddState(hash, s);
    s.dt = sim::kRunningDt;
    int contact = 0, out1 = 0, out2 = 0, frames = 0;
    bool stopped = false;
    while (!stopped && frames < kMaxFrames) {
        ++frames;
        const sim::SimState before = s;
        surface.texts.clear();
        stopped = sim::Step(s);
        render::DrawFrame(surface, s, ".");
        AddState(hash, s);
        if (s.hit && !before.hit) contact = frames;
        if (s.out1 && !before.out1) out1 = frames;
        if (s.out2 && !before.out2) out2 = frames;
    }
    std::ostringstream line;
    line << speed << ' ' << mass << ' ' << impact << " contact " << contact << " out " << out1 << ' ' << out2
         << " frames " << frames << " at " << s.px1 << ',' << s.py1 - s.h << ' ' << s.px2 << ',' << s.py2 + s.h
         << " texts";
    for (const std::string& text : surface.texts) line << " \"" << text << '"';
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash.value()));
    line << " hash " << hex;
    return line.str();
}

}  // namespace

int main(int argc, char** argv) {
    const bool compare = argc == 3 && std::string_view(argv[1]) == "--compare";
    if (argc != 1 && !compare) {
        std::cerr << "usage: sweep_dump [--compare FILE]\n";
        return 2;
    }
    std::ifstream reference;
    if (compare) {
        reference.open(argv[2]);
        if (!reference) {
            std::cerr << "sweep_dump: cannot read " << argv[2] << '\n';
            return 2;
        }
    }
    int differing = 0, lines = 0;
    for (int speed = sim::kSpeedMin; speed <= sim::kSpeedMax; ++speed) {
        for (int mass = sim::kMassMin; mass <= sim::kMassMax; ++mass) {
            for (int impact = sim::kImpactMin; impact <= sim::kImpactMax; ++impact) {
                const std::string line = Describe(speed, mass, impact);
                ++lines;
                if (!compare) {
                    std::cout << line << '\n';
                    continue;
                }
                std::string want;
                std::getline(reference, want);
                if (want != line && ++differing <= 10) {
                    std::cout << "differs:\n  here:      " << line << "\n  reference: " << want << '\n';
                }
            }
        }
    }
    if (compare) {
        std::string extra;
        if (std::getline(reference, extra)) ++differing;
        std::cout << lines << " combinations, " << differing << " differ\n";
        return differing == 0 ? 0 : 1;
    }
    return 0;
}
