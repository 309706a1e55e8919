// Writes the golden table to standard output, or traces one run.
//   golden_table_writer                 the table, one line per slider combination
//   golden_table_writer SPEED MASS IMPACT   every frame's calls and every step's state of one run
#include <charconv>
#include <cstring>
#include <iostream>
#include <string_view>

#include "golden_run.h"
#include "sim/simulation.h"

namespace {

bool ParsePosition(const char* text, int min, int max, int& out) {
    const char* end = text + std::strlen(text);
    const auto [ptr, error] = std::from_chars(text, end, out);
    return error == std::errc() && ptr == end && out >= min && out <= max;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 1) {
        std::cout << golden::TableHeader();
        for (int speed = sim::kSpeedMin; speed <= sim::kSpeedMax; ++speed) {
            for (int mass = sim::kMassMin; mass <= sim::kMassMax; ++mass) {
                for (int impact = sim::kImpactMin; impact <= sim::kImpactMax; ++impact) {
                    std::cout << golden::ToLine(golden::RunAsTheWindowDoes(speed, mass, impact)) << '\n';
                }
            }
        }
        return std::cout.flush() ? 0 : 1;
    }
    int speed = 0;
    int mass = 0;
    int impact = 0;
    if (argc == 4 && ParsePosition(argv[1], sim::kSpeedMin, sim::kSpeedMax, speed) &&
        ParsePosition(argv[2], sim::kMassMin, sim::kMassMax, mass) &&
        ParsePosition(argv[3], sim::kImpactMin, sim::kImpactMax, impact)) {
        golden::Trace(speed, mass, impact, std::cout);
        return std::cout.flush() ? 0 : 1;
    }
    std::cerr << "usage: " << argv[0] << " [SPEED MASS IMPACT]\n"
              << "  no arguments: the golden table on standard output\n"
              << "  SPEED 2..10, MASS 1..9, IMPACT 0..199: every frame and step of that run\n";
    return 2;
}
