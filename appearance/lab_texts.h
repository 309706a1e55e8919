// The texts of "Laboratorium", the screen of one to five balls: its controls,
// its measurements' headings, the refusals of a typed value and the
// picture's words.  Both front ends show these, translated once.
#pragma once

#include <string_view>

#include "appearance/translatable.h"

namespace appearance::lab {

inline constexpr std::string_view kLabTitle = KOLIDAR_TEXT("Lab", "Laboratorium");

// The built-in setups, in the order they are offered.
inline constexpr std::string_view kPresetLikeMainScreen = KOLIDAR_TEXT("Lab", "Jak w Kolidarze");
inline constexpr std::string_view kPresetHeadOn = KOLIDAR_TEXT("Lab", "Czołowe");
inline constexpr std::string_view kPresetLightIntoHeavy = KOLIDAR_TEXT("Lab", "Lekka w ciężką");
inline constexpr std::string_view kPresetHeavyIntoLight = KOLIDAR_TEXT("Lab", "Ciężka w lekką");
inline constexpr std::string_view kPresetGlancing = KOLIDAR_TEXT("Lab", "Skośne");
inline constexpr std::string_view kPresetInelastic = KOLIDAR_TEXT("Lab", "Niesprężyste");
inline constexpr std::string_view kPresetCradle = KOLIDAR_TEXT("Lab", "Kołyska");
inline constexpr std::string_view kPresetBreak = KOLIDAR_TEXT("Lab", "Rozbicie");
inline constexpr std::string_view kPresetsLabel = KOLIDAR_TEXT("Lab", "Gotowe ustawienia:");

// The frame of reference.
inline constexpr std::string_view kLabFrame = KOLIDAR_TEXT("Lab", "Układ laboratorium");
inline constexpr std::string_view kCentreOfMassFrame = KOLIDAR_TEXT("Lab", "Układ środka masy");

// Setting up.
inline constexpr std::string_view kBallCount = KOLIDAR_TEXT("Lab", "Liczba kul:");
inline constexpr std::string_view kRestitution = KOLIDAR_TEXT("Lab", "Współczynnik restytucji e:");
inline constexpr std::string_view kWalls = KOLIDAR_TEXT("Lab", "Ściany");
// A symbol, the same in every language.
inline constexpr std::string_view kOneDimension = "1D";
inline constexpr std::string_view kOpenSetup = KOLIDAR_TEXT("Lab", "Otwórz…");
inline constexpr std::string_view kSaveSetup = KOLIDAR_TEXT("Lab", "Zapisz ustawienia…");
inline constexpr std::string_view kSetupFileName = KOLIDAR_TEXT("Lab", "kolidar-ustawienia.json");
inline constexpr std::string_view kSetupFilter = KOLIDAR_TEXT("Lab", "Ustawienia (*.json)");
inline constexpr std::string_view kSetupTable = KOLIDAR_TEXT("Lab", "Ustawienia kul");
inline constexpr std::string_view kBallHeading = KOLIDAR_TEXT("Lab", "Kula");

// The window's groups and dialogs' titles.
inline constexpr std::string_view kSetupGroup = KOLIDAR_TEXT("Lab", "Ustawienia");
inline constexpr std::string_view kTimeGroup = KOLIDAR_TEXT("Lab", "Czas");
inline constexpr std::string_view kOptionsGroup = KOLIDAR_TEXT("Lab", "Opcje rysunku");
inline constexpr std::string_view kFrameChoice = KOLIDAR_TEXT("Lab", "Układ odniesienia");
inline constexpr std::string_view kOpenSetupTitle = KOLIDAR_TEXT("Lab", "Otwórz ustawienia");
inline constexpr std::string_view kSaveSetupTitle = KOLIDAR_TEXT("Lab", "Zapisz ustawienia");
inline constexpr std::string_view kSaveLogTitle = KOLIDAR_TEXT("Lab", "Zapisz zderzenia");
inline constexpr std::string_view kOpenFileFailed = KOLIDAR_TEXT("Lab", "Nie udało się otworzyć pliku %1: %2");
// e in per cent beside its slider, %1 a whole number: a formula, the same
// in every language.
inline constexpr std::string_view kRestitutionValue = "e = %1 %";

// The picture's options.
inline constexpr std::string_view kShowMomenta = KOLIDAR_TEXT("Lab", "Strzałki pędu");
inline constexpr std::string_view kShowPaths = KOLIDAR_TEXT("Lab", "Tory");
inline constexpr std::string_view kShowCentreOfMass = KOLIDAR_TEXT("Lab", "Środek masy");
inline constexpr std::string_view kPictureName = KOLIDAR_TEXT("Lab", "Rysunek laboratorium");

// Time.
inline constexpr std::string_view kStart = KOLIDAR_TEXT("Lab", "&Start");
inline constexpr std::string_view kStop = KOLIDAR_TEXT("Lab", "S&top");
inline constexpr std::string_view kTempo = KOLIDAR_TEXT("Lab", "Tempo:");
inline constexpr std::string_view kStep = KOLIDAR_TEXT("Lab", "Krok");
inline constexpr std::string_view kStepBack = KOLIDAR_TEXT("Lab", "Krok wstecz");
inline constexpr std::string_view kNextCollision = KOLIDAR_TEXT("Lab", "Do następnego zderzenia");
inline constexpr std::string_view kPreviousCollision = KOLIDAR_TEXT("Lab", "Do poprzedniego zderzenia");
inline constexpr std::string_view kFromStart = KOLIDAR_TEXT("Lab", "Od początku");
inline constexpr std::string_view kTimeline = KOLIDAR_TEXT("Lab", "Oś czasu");
// The time on show and the time reached, in seconds: %1 and %2 are numbers.
inline constexpr std::string_view kTimeOfTime = KOLIDAR_TEXT("Lab", "t = %1 s z %2 s");

// The measurements.
inline constexpr std::string_view kValuesTable = KOLIDAR_TEXT("Lab", "Wartości");
inline constexpr std::string_view kTotal = KOLIDAR_TEXT("Lab", "Razem");
inline constexpr std::string_view kChangeSinceStart = KOLIDAR_TEXT("Lab", "Zmiana od startu");
inline constexpr std::string_view kCollisionLog = KOLIDAR_TEXT("Lab", "Zderzenia");
// The momentum diagram and the energy bar beside the ball table; %1 and %2
// are numbers.
inline constexpr std::string_view kMomentumDiagram = KOLIDAR_TEXT("Lab", "Pędy i ich suma");
inline constexpr std::string_view kTotalMomentum = KOLIDAR_TEXT("Lab", "suma: px = %1, py = %2 kg·m/s");
inline constexpr std::string_view kEnergyBar = KOLIDAR_TEXT("Lab", "Energia: kinetyczna i ciepło");
inline constexpr std::string_view kKineticFigure = KOLIDAR_TEXT("Lab", "kinetyczna = %1 J");
inline constexpr std::string_view kHeatFigure = KOLIDAR_TEXT("Lab", "ciepło = %1 J");
inline constexpr std::string_view kLogTime = KOLIDAR_TEXT("Lab", "t (s)");
inline constexpr std::string_view kLogWho = KOLIDAR_TEXT("Lab", "Co się zderzyło");
inline constexpr std::string_view kLogMomentum = KOLIDAR_TEXT("Lab", "Przekazany pęd (kg·m/s)");
inline constexpr std::string_view kLogEnergyLost = KOLIDAR_TEXT("Lab", "Utracona Ek (J)");
inline constexpr std::string_view kLogPredicted = KOLIDAR_TEXT("Lab", "(1 − e²)·½μu² (J)");
inline constexpr std::string_view kCopy = KOLIDAR_TEXT("Lab", "Kopiuj");
inline constexpr std::string_view kSaveLog = KOLIDAR_TEXT("Lab", "Zapisz…");
inline constexpr std::string_view kLogFileName = KOLIDAR_TEXT("Lab", "kolidar-zderzenia.csv");
inline constexpr std::string_view kSaveFailed = KOLIDAR_TEXT("Lab", "Nie udało się zapisać pliku %1: %2");
inline constexpr std::string_view kOpenFailed = KOLIDAR_TEXT("Lab", "Nie udało się otworzyć ustawień %1: %2");
// Who collided: %1 and %2 are the balls' numbers.
inline constexpr std::string_view kBallAndBall = KOLIDAR_TEXT("Lab", "kula %1 i kula %2");
inline constexpr std::string_view kBallAndLeftWall = KOLIDAR_TEXT("Lab", "kula %1 i lewa ściana");
inline constexpr std::string_view kBallAndRightWall = KOLIDAR_TEXT("Lab", "kula %1 i prawa ściana");
inline constexpr std::string_view kBallAndBottomWall = KOLIDAR_TEXT("Lab", "kula %1 i dolna ściana");
inline constexpr std::string_view kBallAndTopWall = KOLIDAR_TEXT("Lab", "kula %1 i górna ściana");

// Refusals of a typed value, shown beside it.
inline constexpr std::string_view kNotANumber = KOLIDAR_TEXT("Lab", "To nie jest liczba.");
// %1 and %2 are the range's ends.
inline constexpr std::string_view kOutOfRange = KOLIDAR_TEXT("Lab", "Dozwolone od %1 do %2.");
// %1 is the other ball's number.
inline constexpr std::string_view kOverlapsBall = KOLIDAR_TEXT("Lab", "Kula nachodziłaby na kulę %1.");
inline constexpr std::string_view kOutsideBox = KOLIDAR_TEXT("Lab", "Kula wyszłaby poza ściany.");
inline constexpr std::string_view kOneDimensionVy = KOLIDAR_TEXT("Lab", "W 1D każda kula ma vy = 0.");
inline constexpr std::string_view kNoRoom = KOLIDAR_TEXT("Lab", "Nie ma miejsca na kolejną kulę.");
inline constexpr std::string_view kOnlyWhileSettingUp =
    KOLIDAR_TEXT("Lab", "Ustawienia można zmieniać przed startem; wybierz „Od początku”.");

// The picture's words.  %1 the ball's number, %2 x, %3 y, %4 the speed, %5
// the direction in degrees counter-clockwise from the right.
inline constexpr std::string_view kBallWords =
    KOLIDAR_TEXT("Lab", "Kula %1: x %2 m, y %3 m, prędkość %4 m/s, kierunek %5°. ");
inline constexpr std::string_view kBallAtRestWords = KOLIDAR_TEXT("Lab", "Kula %1: x %2 m, y %3 m, w spoczynku. ");
// After a collision: %1 who collided; the speeds after follow.
inline constexpr std::string_view kCollisionWords = KOLIDAR_TEXT("Lab", "Zderzenie: %1. Prędkości po: ");
// %1 the ball's number, %2 its speed.
inline constexpr std::string_view kSpeedAfterWords = KOLIDAR_TEXT("Lab", "kula %1 %2 m/s");

// "Przewiduj": before Start, each ball's velocity after the first collision
// is guessed; after it, set beside the real one with the errors.
inline constexpr std::string_view kPredict = KOLIDAR_TEXT("Lab", "Przewiduj");
inline constexpr std::string_view kClearPrediction = KOLIDAR_TEXT("Lab", "Wyczyść przewidywanie");
inline constexpr std::string_view kPredictionGroup = KOLIDAR_TEXT("Lab", "Przewidywanie: prędkości po 1. zderzeniu");
inline constexpr std::string_view kPredictionTable = KOLIDAR_TEXT("Lab", "Przewidywane i rzeczywiste prędkości");
// The table's headings, short to fit beside the log: the guess (m/s), the
// run's own (m/s), the direction's error and the speed's ("Δv (m/s)", the
// same in every language, as the other tables' symbols are).
inline constexpr std::string_view kPredictedVx = KOLIDAR_TEXT("Lab", "vx′ przew.");
inline constexpr std::string_view kPredictedVy = KOLIDAR_TEXT("Lab", "vy′ przew.");
inline constexpr std::string_view kRealVx = KOLIDAR_TEXT("Lab", "vx′ wynik");
inline constexpr std::string_view kRealVy = KOLIDAR_TEXT("Lab", "vy′ wynik");
inline constexpr std::string_view kDirectionError = KOLIDAR_TEXT("Lab", "Δ kierunku");
// Above the table: what it holds now.
inline constexpr std::string_view kPredictionHint =
    KOLIDAR_TEXT("Lab", "Przeciągnij groty przerywanych strzałek albo wpisz vx′ i vy′; Ctrl + strzałki: wybrana kula.");
inline constexpr std::string_view kPredictionLocked =
    KOLIDAR_TEXT("Lab", "Przewidywanie zablokowane do „Od początku”.");
// %1 the first collision's time, %2 who collided.
inline constexpr std::string_view kPredictionCompared = KOLIDAR_TEXT("Lab", "Pierwsze zderzenie: t = %1 s, %2.");
// For screen readers: %1 the ball's number, %2 the direction error in
// degrees, %3 the speed error in m/s.
inline constexpr std::string_view kPredictionErrorWords =
    KOLIDAR_TEXT("Lab", "Kula %1: błąd kierunku %2°, błąd prędkości %3 m/s.");
inline constexpr std::string_view kPredictionSpeedErrorWords = KOLIDAR_TEXT("Lab", "Kula %1: błąd prędkości %2 m/s.");
// In the picture's words while setting up: %1 the ball's number, %2 the
// guessed speed, %3 its direction in degrees.
inline constexpr std::string_view kGuessWords =
    KOLIDAR_TEXT("Lab", "Przewidywanie dla kuli %1: prędkość %2 m/s, kierunek %3°. ");
// The collision log's columns while there is a prediction.
inline constexpr std::string_view kLogPrediction = KOLIDAR_TEXT("Lab", "Przewidywanie v′ (m/s)");
inline constexpr std::string_view kLogPredictionError = KOLIDAR_TEXT("Lab", "Błąd przewidywania");

}  // namespace appearance::lab
