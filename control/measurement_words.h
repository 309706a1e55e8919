// The measurements view's composed texts that belong to no table: the time
// at the tick on show and the line that says what the units are.  Both front
// ends show them as they come from here, with the numbers of numbers/.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace control {

// "t = 150·dt = 5,00 jc": the time since Start at that tick, each tick being
// one time step of a run (sim::kRunningDt).
std::string TimeAtTickText(int64_t tick, std::string_view decimalSeparator);

// "Jednostki: r – promień kuli, ..." with the time step in it.
std::string UnitsLegendText(std::string_view decimalSeparator);

// A text with its %1, %2, ... replaced, in order, by `values`.
std::string WithValues(std::string text, std::initializer_list<std::string_view> values);

}  // namespace control
