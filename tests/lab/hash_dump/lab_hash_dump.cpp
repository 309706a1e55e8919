// The lab's seeded setups run tick by tick, the state hashed at every tick:
// one line per setup with its collisions and the hash chained over all its
// ticks, so that one differing bit at any tick shows.  Written on x86 and
// compared on the other processors:
//   lab_hash_dump > table.txt
//   lab_hash_dump --compare table.txt
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "lab/ticks.h"
#include "lab/world.h"
#include "tests/lab/random_setups.h"

namespace {

constexpr uint64_t kSetups = 1000;
constexpr int64_t kTicks = 1000;

std::string SetupLine(uint64_t index) {
    lab::World world(lab_testing::RandomSetup(index));
    uint64_t chained = 0xCBF29CE484222325ULL;
    for (int64_t tick = 1; tick <= kTicks; ++tick) {
        world.AdvanceTo(lab::LabTickTime(tick));
        chained = (chained ^ lab::StateHash(world)) * 0x100000001B3ULL;
    }
    char line[96];
    std::snprintf(line, sizeof line, "%llu %lld %016llx", static_cast<unsigned long long>(index),
                  static_cast<long long>(world.collisions()), static_cast<unsigned long long>(chained));
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 1) {
        for (uint64_t i = 0; i < kSetups; ++i) std::cout << SetupLine(i) << '\n';
        return 0;
    }
    if (argc != 3 || std::string(argv[1]) != "--compare") {
        std::cerr << "usage: lab_hash_dump [--compare TABLE]\n";
        return 2;
    }
    std::ifstream reference(argv[2]);
    if (!reference) {
        std::cerr << "lab_hash_dump: cannot read " << argv[2] << '\n';
        return 2;
    }
    std::string expected;
    uint64_t index = 0;
    int differing = 0;
    while (std::getline(reference, expected)) {
        const std::string computed = SetupLine(index++);
        if (computed != expected && differing++ < 10) {
            std::cerr << "setup differs: here " << computed << ", in the table " << expected << '\n';
        }
    }
    if (index != kSetups) {
        std::cerr << "lab_hash_dump: the table has " << index << " setups, not " << kSetups << '\n';
        return 1;
    }
    std::cout << kSetups << " setups x " << kTicks << " ticks compared, " << differing << " differ\n";
    return differing == 0 ? 0 : 1;
}
