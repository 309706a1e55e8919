// The lab's built-in setups, each a setup file held in the program: the
// same text a teacher could save and open, so a preset passes the very
// checks an opened file does.
#pragma once

#include <span>
#include <string_view>

#include "lab/setup.h"

namespace lab_control {

struct LabPreset {
    std::string_view name;       // KOLIDAR_TEXT("Lab", ...), shown translated
    std::string_view setupFile;  // the setup file's text
};

std::span<const LabPreset> LabPresets();

// The preset's setup, read from its file; the first one for an index out of
// range.
lab::Setup PresetSetup(int index);

}  // namespace lab_control
