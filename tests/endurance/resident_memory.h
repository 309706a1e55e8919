// The process's resident memory, as the kernel reports it.
#pragma once

#include <fstream>
#include <string>

namespace endurance {

// VmRSS of this process in KiB, or -1 where /proc is not available.
inline long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:" && status >> value) return value;
        status.ignore(4096, '\n');
    }
    return -1;
}

}  // namespace endurance
