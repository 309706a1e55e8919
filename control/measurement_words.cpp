#include "control/measurement_words.h"

#include "appearance/language.h"
#include "appearance/measurements_texts.h"
#include "numbers/measurement_text.h"
#include "sim/simulation.h"

namespace control {

namespace {

std::string Shown(std::string_view polish) { return appearance::Translated("Measurements", polish); }

}  // namespace

std::string WithValues(std::string text, std::initializer_list<std::string_view> values) {
    int n = 1;
    for (std::string_view value : values) {
        const std::string mark = "%" + std::to_string(n++);
        const size_t at = text.find(mark);
        if (at != std::string::npos) text.replace(at, mark.size(), value);
    }
    return text;
}

std::string TimeAtTickText(int64_t tick, std::string_view decimalSeparator) {
    // The product is the time the core has reached to the last rounding: the
    // readout needs two decimals of it.
    const double time = static_cast<double>(tick) * sim::kRunningDt;
    // Symbols and numbers only, but for the unit.
    return "t = " + std::to_string(tick) + "·dt = " + numbers::FormatFixed(time, 2, decimalSeparator) + " " +
           Shown(appearance::kTimeUnit);
}

std::string UnitsLegendText(std::string_view decimalSeparator) {
    return WithValues(Shown(appearance::kUnitsLegend), {numbers::FormatFixed(sim::kRunningDt, 6, decimalSeparator)});
}

}  // namespace control
