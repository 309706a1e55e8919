#include "control/picture_description.h"

#include "numbers/number_text.h"

namespace control {

namespace {

// "v1 = 6.00, v2 = 0.00": the readouts' own formula, speeds over k.
std::string SpeedPair(double first, double second, int32_t k, std::string_view separator) {
    return "v1 = " + numbers::FormatFixed2(static_cast<sim::Extended>(first) / k, separator) +
           ", v2 = " + numbers::FormatFixed2(static_cast<sim::Extended>(second) / k, separator);
}

}  // namespace

std::string PictureDescription(const sim::SimState& state, std::string_view decimalSeparator) {
    const bool touched = state.hit == 1;
    std::string text = touched ? "Czerwona kula 1 uderzyła w spoczywającą niebieską kulę 2. "
                               : "Czerwona kula 1 leci na spoczywającą niebieską kulę 2. ";
    text += "Prędkości przed zderzeniem: " + SpeedPair(state.v1, state.v2, state.k, decimalSeparator) + ". ";
    if (!touched) return text + "Kule jeszcze się nie zderzyły.";
    text +=
        "Kule zderzyły się. Prędkości po zderzeniu: " + SpeedPair(state.u1, state.u2, state.k, decimalSeparator) + ".";
    if (state.out1 != 0 && state.out2 != 0) text += " Obie kule zatrzymały się na brzegu pola.";
    return text;
}

}  // namespace control
