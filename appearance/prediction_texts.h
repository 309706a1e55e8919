// The texts of "Przewiduj" in "Pomiary": the pupil's prediction of the
// directions and speeds after the collision, entered before Start and
// checked against the run.  Both front ends show the same words.
#pragma once

#include <string_view>

#include "appearance/translatable.h"

namespace appearance {

// The button that shows the panel, and the panel's title.  No keyboard
// marks: "Pomiary"'s few are its time controls' own.
inline constexpr std::string_view kPredictShow = KOLIDAR_TEXT("Measurements", "Przewiduj");
inline constexpr std::string_view kPredictBox = KOLIDAR_TEXT("Measurements", "Przewiduj: kąty i prędkości po zderzeniu");
inline constexpr std::string_view kPredictHint = KOLIDAR_TEXT(
    "Measurements", "Przed startem: przeciągnij groty strzałek albo wpisz kąty i prędkości kul po zderzeniu.");
inline constexpr std::string_view kPredictLocked =
    KOLIDAR_TEXT("Measurements", "Przewidywanie zablokowane do końca przebiegu.");
inline constexpr std::string_view kPredictNone =
    KOLIDAR_TEXT("Measurements", "Przebieg bez przewidywania.");
inline constexpr std::string_view kPredictClear = KOLIDAR_TEXT("Measurements", "Usuń przewidywanie");
// The picture with the arrows, for screen readers, and how to use it with keys.
inline constexpr std::string_view kPredictPictureName =
    KOLIDAR_TEXT("Measurements", "Przewidywane strzałki prędkości po zderzeniu");
inline constexpr std::string_view kPredictPictureKeys = KOLIDAR_TEXT(
    "Measurements", "1 i 2 wybierają kulę; strzałki w lewo i w prawo obracają, w górę i w dół zmieniają prędkość.");
// The fields' names for screen readers; the labels beside them are the symbols.
inline constexpr std::string_view kPredictTheta1Name = KOLIDAR_TEXT("Measurements", "Przewidywany kąt kuli 1 (°)");
inline constexpr std::string_view kPredictTheta2Name = KOLIDAR_TEXT("Measurements", "Przewidywany kąt kuli 2 (°)");
inline constexpr std::string_view kPredictU1Name = KOLIDAR_TEXT("Measurements", "Przewidywana prędkość kuli 1");
inline constexpr std::string_view kPredictU2Name = KOLIDAR_TEXT("Measurements", "Przewidywana prędkość kuli 2");
// A refused field; %1 is an example in the program's decimal separator.
inline constexpr std::string_view kPredictedAngleProblem =
    KOLIDAR_TEXT("Measurements", "Kąt od -180 do 180, najwyżej jedno miejsce po przecinku, np. %1");
inline constexpr std::string_view kPredictedSpeedProblem =
    KOLIDAR_TEXT("Measurements", "Prędkość od 0 do 30, najwyżej dwa miejsca po przecinku, np. %1");
// After the run: the errors, prediction minus measurement.
inline constexpr std::string_view kPredictErrors = KOLIDAR_TEXT("Measurements", "Błąd przewidywania:");
// The arrows after the run: the predicted ones dotted, the measured ones solid.
inline constexpr std::string_view kPredictLegend =
    KOLIDAR_TEXT("Measurements", "Kropkowane: przewidziane; ciągłe: zmierzone.");

// The runs list's prediction columns, after its own, in the order of
// control::RunList::Cells: short, so that the printed list keeps to the
// page's width (the angles are in degrees, as the list's own).
inline constexpr std::string_view kPredictionHeadings[] = {
    KOLIDAR_TEXT("Measurements", "θ1 przew."), KOLIDAR_TEXT("Measurements", "θ2 przew."),
    KOLIDAR_TEXT("Measurements", "v1′ przew."),    KOLIDAR_TEXT("Measurements", "v2′ przew."),
    KOLIDAR_TEXT("Measurements", "błąd θ1"),   KOLIDAR_TEXT("Measurements", "błąd θ2"),
    KOLIDAR_TEXT("Measurements", "błąd v1′"),      KOLIDAR_TEXT("Measurements", "błąd v2′"),
};

}  // namespace appearance
