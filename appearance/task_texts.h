// The texts of "Zadania", the ready tasks: each one's title, its short text,
// its questions and their answers.  An answer's "%1" is the figure the
// program's own run gives (lab_control/ready_tasks.h), filled in where it is
// shown, so that the text and the figure cannot disagree.  Both front ends
// show these, translated once.
#pragma once

#include <string_view>

#include "appearance/translatable.h"

namespace appearance::tasks {

// Only an answer's "%1" is filled from a run; the masses, speeds, b and e quoted in the texts are
// typed in by hand. Changing a ready task's setup therefore means changing its texts too. A text
// is also the key its translations are found by, so rewording one leaves them unmatched until they
// are updated.
inline constexpr std::string_view kTasksTitle = KOLIDAR_TEXT("Tasks", "Zadania");
inline constexpr std::string_view kLoadSetup = KOLIDAR_TEXT("Tasks", "Wczytaj");
inline constexpr std::string_view kShowAnswer = KOLIDAR_TEXT("Tasks", "Pokaż odpowiedź");
inline constexpr std::string_view kClose = KOLIDAR_TEXT("Tasks", "Zamknij");
inline constexpr std::string_view kOnMainScreen = KOLIDAR_TEXT("Tasks", "Na ekranie głównym");
inline constexpr std::string_view kInTheLab = KOLIDAR_TEXT("Tasks", "W laboratorium");
// A load button's name for screen readers: %1 is the task's title.
inline constexpr std::string_view kLoadSetupNamed = KOLIDAR_TEXT("Tasks", "Wczytaj: %1");
// An answer button's name for screen readers: %1 is the question's number.
inline constexpr std::string_view kShowAnswerNamed = KOLIDAR_TEXT("Tasks", "Pokaż odpowiedź na pytanie %1");

// The main screen.
inline constexpr std::string_view kRightAngleTitle = KOLIDAR_TEXT("Tasks", "Kąt prosty przy równych masach");
// Equal masses and b = 1,00 fix the angles: sin θ₂ = 1/2 sends ball 2 off at 30°, and ball 1
// leaves at 60° on the other side.
inline constexpr std::string_view kRightAngleText = KOLIDAR_TEXT(
    "Tasks", "Kule mają równe masy, kula 2 stoi, b = 1,00. Wciśnij Start i obejrzyj tory kul po zderzeniu.");
inline constexpr std::string_view kRightAngleQuestion1 =
    KOLIDAR_TEXT("Tasks", "Jaki kąt tworzą tory kul po zderzeniu?");
// The figure is 30 + 60 = 90. The degree sign is part of the text, so the figure goes in without a
// unit.
inline constexpr std::string_view kRightAngleAnswer1 =
    KOLIDAR_TEXT("Tasks", "%1°: tory są prostopadłe, przy każdym b, gdy masy są równe.");
inline constexpr std::string_view kRightAngleQuestion2 =
    KOLIDAR_TEXT("Tasks", "Jak szybko porusza się kula 1 po zderzeniu, gdy przed nim miała prędkość 6?");
// Ball 2 takes the part of the velocity along the line of centres, and ball 1 keeps the rest: 6 ·
// sin 30° = 3. The words "half" and "30°" hold only for b = 1,00.
inline constexpr std::string_view kRightAngleAnswer2 =
    KOLIDAR_TEXT("Tasks", "%1: połowa prędkości, bo kula 2 odlatuje pod kątem 30°.");

inline constexpr std::string_view kBounceTitle = KOLIDAR_TEXT("Tasks", "Lżejsza kula odbija się");
// The mass 0,2 is the ratio m = m₁/m₂ that the second answer's formula uses.
inline constexpr std::string_view kBounceText = KOLIDAR_TEXT(
    "Tasks", "Kula 1 ma masę 0,2 masy kuli 2 i uderza w nią centralnie (b = 0,00). Wciśnij Start.");
inline constexpr std::string_view kBounceQuestion1 =
    KOLIDAR_TEXT("Tasks", "W którą stronę leci kula 1 po zderzeniu (kąt względem jej kierunku przed zderzeniem)?");
// In a head-on hit ball 1 keeps (m − 1)/(m + 1) of its velocity. This is negative for m < 1, so
// the angle is 180.
inline constexpr std::string_view kBounceAnswer1 = KOLIDAR_TEXT("Tasks", "%1°: wraca tam, skąd przyleciała.");
inline constexpr std::string_view kBounceQuestion2 =
    KOLIDAR_TEXT("Tasks", "Z jaką prędkością odbija się kula 1, jeśli przyleciała z prędkością 6?");
// For m = 0,2 the factor is 0,8/1,2 = 2/3, and speed 6 becomes 4. "Two thirds" is written out, so
// it must change together with m.
inline constexpr std::string_view kBounceAnswer2 =
    KOLIDAR_TEXT("Tasks", "%1: to (1 − m)/(1 + m) jej prędkości, dla m = 0,2 dwie trzecie.");

inline constexpr std::string_view kImpactTitle = KOLIDAR_TEXT("Tasks", "b decyduje o kątach");
inline constexpr std::string_view kImpactText = KOLIDAR_TEXT(
    "Tasks", "Kula 1 jest pięć razy cięższa od kuli 2, b = 1,00. Zmieniaj b i patrz, dokąd odlatuje kula 2.");
inline constexpr std::string_view kImpactQuestion1 =
    KOLIDAR_TEXT("Tasks", "Pod jakim kątem do kierunku kuli 1 odlatuje kula 2?");
// At b = 1,00 this gives 30, the same as with equal masses. The mass ratio alters the speeds but
// not the line of centres, which ball 2 follows.
inline constexpr std::string_view kImpactAnswer1 =
    KOLIDAR_TEXT("Tasks", "%1°: sin θ₂ = b/2, bez względu na masy.");
inline constexpr std::string_view kImpactQuestion2 =
    KOLIDAR_TEXT("Tasks", "A pod jakim kątem, gdy ustawisz b = 1,50?");
// This figure belongs to b = 1,50, not to the b = 1,00 the task starts with: arcsin 0,75 is about
// 48,6.
inline constexpr std::string_view kImpactAnswer2 =
    KOLIDAR_TEXT("Tasks", "%1°: większe b, większy kąt kuli 2.");

// The lab.
inline constexpr std::string_view kEnergyTitle = KOLIDAR_TEXT("Tasks", "Dokąd znika energia przy e < 1");
inline constexpr std::string_view kEnergyText = KOLIDAR_TEXT(
    "Tasks", "Dwie równe kule, e = 0,6: kula 1 jedzie z prędkością 2 m/s na stojącą kulę 2. Wciśnij Start "
             "i patrz na słupek energii.");
inline constexpr std::string_view kEnergyQuestion1 =
    KOLIDAR_TEXT("Tasks", "Jaka część energii kinetycznej ginie w zderzeniu?");
// The "%" after "%1" is a literal percent sign, so the figure has to be in percent: (1 − 0,36) ·
// 1/2 = 0,32 is shown as 32. The formula assumes a head-on hit on a ball at rest.
inline constexpr std::string_view kEnergyAnswer1 = KOLIDAR_TEXT(
    "Tasks", "%1 %, tyle, ile przewiduje (1 − e²)·m₂/(m₁ + m₂); zamienia się w ciepło i odkształcenie kul.");
inline constexpr std::string_view kEnergyQuestion2 =
    KOLIDAR_TEXT("Tasks", "Z jaką prędkością odjeżdża kula 2?");
// (1 + 0,6)/2 · 2 m/s = 1,6 m/s. Ball 1 keeps 0,4 m/s, so the sum is still 2. The short form (1 +
// e)/2 needs equal masses.
inline constexpr std::string_view kEnergyAnswer2 =
    KOLIDAR_TEXT("Tasks", "%1 m/s, czyli (1 + e)/2 prędkości kuli 1; pęd się nie zmienia.");

inline constexpr std::string_view kCradleTitle = KOLIDAR_TEXT("Tasks", "Kołyska");
inline constexpr std::string_view kCradleText = KOLIDAR_TEXT(
    "Tasks", "Pięć równych kul, cztery stykają się w rzędzie, e = 1. Kula 1 uderza w rząd z prędkością 1,5 m/s.");
inline constexpr std::string_view kCradleQuestion1 =
    KOLIDAR_TEXT("Tasks", "Jak szybko odjeżdża ostatnia kula?");
// With equal masses and e = 1 the whole 1,5 m/s is handed along the row to the last ball.
inline constexpr std::string_view kCradleAnswer1 =
    KOLIDAR_TEXT("Tasks", "%1 m/s: z prędkością, z którą przyjechała pierwsza.");
inline constexpr std::string_view kCradleQuestion2 =
    KOLIDAR_TEXT("Tasks", "Jak szybko porusza się wtedy pierwsza kula?");
// The expected figure is 0, as the wording "it stands still" takes for granted.
inline constexpr std::string_view kCradleAnswer2 =
    KOLIDAR_TEXT("Tasks", "%1 m/s: stoi, cały pęd i cała energia przeszły na ostatnią.");

inline constexpr std::string_view kCentreTitle = KOLIDAR_TEXT("Tasks", "Środek masy jedzie dalej");
// The typographic quotes „ ” need no escaping inside the literal, unlike the plain ".
inline constexpr std::string_view kCentreText = KOLIDAR_TEXT(
    "Tasks", "Kula 1 (2 kg) uderza skośnie w stojącą kulę 2 (1 kg), e = 0,5. Włącz „Środek masy” i wciśnij Start.");
inline constexpr std::string_view kCentreQuestion1 =
    KOLIDAR_TEXT("Tasks", "Z jaką prędkością porusza się środek masy przed zderzeniem?");
// With ball 2 at rest this is 2/(2 + 1), two thirds of ball 1's speed, in ball 1's direction.
inline constexpr std::string_view kCentreAnswer1 =
    KOLIDAR_TEXT("Tasks", "%1 m/s: pęd całkowity podzielony przez masę całkowitą.");
inline constexpr std::string_view kCentreQuestion2 =
    KOLIDAR_TEXT("Tasks", "A po zderzeniu, choć część energii zginęła?");
// The text says "the same", so this figure must equal the one in the first answer. e = 0,5 takes
// kinetic energy away but leaves the total momentum, and so the centre's velocity, as it was.
inline constexpr std::string_view kCentreAnswer2 =
    KOLIDAR_TEXT("Tasks", "%1 m/s, tak samo: zderzenie nie zmienia pędu całkowitego.");

}  // namespace appearance::tasks
