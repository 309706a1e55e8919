// The collision log as a CSV file, in the runs list's conventions
// (control/run_list.h): UTF-8 with a byte-order mark, a header row, rows
// ended by CR LF, fields separated by "," with "." as the decimal point.
// One row per resolved contact; numbers in their shortest exact form.
#pragma once

#include <string>
#include <vector>

#include "lab/world.h"

namespace lab_control {

// Columns added after the log's own, the same in every row: their headings
// and each row's cells (a row may have none).
struct ExtraColumns {
    std::vector<std::string> headings;
    std::vector<std::vector<std::string>> rows;
};

std::string CollisionLogCsv(const std::vector<lab::Collision>& collisions, const ExtraColumns* extra = nullptr);

// A ball counted from 1, or the wall's name ("left wall", ...).
std::string ContactPartnerName(int partner);

}  // namespace lab_control
