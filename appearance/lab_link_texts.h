// The texts of the lab's setup links and of its printout, in Polish, each
// translated in context "Lab" (see appearance/translatable.h).  Apart from
// appearance/lab_texts.h so that the links and the printout keep to their
// own file.
#pragma once

#include <string_view>

#include "appearance/translatable.h"

namespace appearance::lab {

// Why a lab setup link was refused: one sentence each, then kLinkDefault.
inline constexpr std::string_view kLinkTooLong =
    KOLIDAR_TEXT("Lab", "Link jest o wiele za długi jak na link z ustawieniami.");
inline constexpr std::string_view kLinkNoSetup = KOLIDAR_TEXT("Lab", "W linku nie ma ustawień po znaku „#”.");
inline constexpr std::string_view kLinkNotLab =
    KOLIDAR_TEXT("Lab", "To nie jest link z ustawieniami laboratorium (te zaczynają się od #lab=).");
inline constexpr std::string_view kLinkWrongVersion =
    KOLIDAR_TEXT("Lab", "Link jest w wersji, której ten program nie czyta.");
inline constexpr std::string_view kLinkMalformed =
    KOLIDAR_TEXT("Lab", "Link jest uszkodzony: nie da się z niego odczytać ustawień.");
// %1 is what the setup file's checks found (in English).
inline constexpr std::string_view kLinkRefused = KOLIDAR_TEXT("Lab", "Ustawień z linku nie można otworzyć: %1.");
inline constexpr std::string_view kLinkDefault = KOLIDAR_TEXT("Lab", "Otwarto ustawienia domyślne.");

inline constexpr std::string_view kCopyLink = KOLIDAR_TEXT("Lab", "Kopiuj link");
inline constexpr std::string_view kPrint = KOLIDAR_TEXT("Lab", "Drukuj / PDF");
inline constexpr std::string_view kPrintTitle = KOLIDAR_TEXT("Lab", "Drukuj wyniki laboratorium");
inline constexpr std::string_view kPrintFileName = KOLIDAR_TEXT("Lab", "kolidar-laboratorium.pdf");
// %1 is the file's path.
inline constexpr std::string_view kPrintFailed = KOLIDAR_TEXT("Lab", "Nie udało się zapisać pliku %1.");

// The printout's lines.  %1 is the date.
inline constexpr std::string_view kPrintedDate = KOLIDAR_TEXT("Lab", "Data: %1");
// %1 the restitution, %2 walls on or off, %3 the dimensions (1 or 2).
inline constexpr std::string_view kPrintedSetup = KOLIDAR_TEXT("Lab", "e = %1, ściany: %2, wymiary: %3D");
inline constexpr std::string_view kPrintedWallsOn = KOLIDAR_TEXT("Lab", "tak");
inline constexpr std::string_view kPrintedWallsOff = KOLIDAR_TEXT("Lab", "nie");
// %1 the ball's number, then its mass, radius, place and velocity.
inline constexpr std::string_view kPrintedBall =
    KOLIDAR_TEXT("Lab", "kula %1: m = %2 kg, r = %3 m, x = %4 m, y = %5 m, vx = %6 m/s, vy = %7 m/s");
// %1 the time on show.
inline constexpr std::string_view kPrintedTime = KOLIDAR_TEXT("Lab", "Stan w chwili t = %1 s");
// %1 rows printed, %2 rows in all.
inline constexpr std::string_view kPrintedLatest = KOLIDAR_TEXT("Lab", "Wydrukowano ostatnie %1 z %2 zderzeń.");

}  // namespace appearance::lab
