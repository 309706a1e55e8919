/*
 * Composes the spoken text of a state by joining translated sentences with formatted speeds,
 * choosing the sentences by whether the balls have touched and are both out. The text depends only
 * on the state, the separator and the current language, so a caller can compare it with the last
 * one to find news.
 */
#include "control/picture_description.h"

#include "appearance/language.h"
#include "appearance/translatable.h"
#include "numbers/number_text.h"

namespace control {

namespace {

// The description's sentences are translated one by one; the numbers between
// them keep the readouts' formatting in every language.
std::string Words(std::string_view polish) { return appearance::Translated("Picture", polish); }

// "v1 = 6.00, v2 = 0.00": the readouts' own formula, speeds over k.
std::string SpeedPair(double first, double second, int32_t k, std::string_view separator) {
    // The cast makes the division run in Extended, before any rounding to two decimals: 120 over a
    // k of 20 reads 6.00. k must not be zero.
    return "v1 = " + numbers::FormatFixed2(static_cast<sim::Extended>(first) / k, separator) +
           ", v2 = " + numbers::FormatFixed2(static_cast<sim::Extended>(second) / k, separator);
}

}  // namespace

std::string PictureDescription(const sim::SimState& state, std::string_view decimalSeparator) {
    const bool touched = state.hit == 1;
    std::string text =
        touched ? Words(KOLIDAR_TEXT("Picture", "Czerwona kula 1 uderzyła w spoczywającą niebieską kulę 2. "))
                : Words(KOLIDAR_TEXT("Picture", "Czerwona kula 1 leci na spoczywającą niebieską kulę 2. "));
    text += Words(KOLIDAR_TEXT("Picture", "Prędkości przed zderzeniem: ")) +
            SpeedPair(state.v1, state.v2, state.k, decimalSeparator) + ". ";
    // Returning here keeps u1 and u2 out of the text until there is a collision to give them
    // meaning.
    if (!touched) return text + Words(KOLIDAR_TEXT("Picture", "Kule jeszcze się nie zderzyły."));
    text += Words(KOLIDAR_TEXT("Picture", "Kule zderzyły się. Prędkości po zderzeniu: ")) +
            SpeedPair(state.u1, state.u2, state.k, decimalSeparator) + ".";
    // Both flags are needed, so a run that ends with ball 1 at rest inside the field gets no such
    // sentence, although RunHasEnded counts it as ended.
    if (state.out1 != 0 && state.out2 != 0) {
        text += Words(KOLIDAR_TEXT("Picture", " Obie kule zatrzymały się na brzegu pola."));
    }
    return text;
}

}  // namespace control
