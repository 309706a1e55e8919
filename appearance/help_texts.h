// The texts both help dialogs show, in UTF-8, for the desktop dialogs and
// for the web page alike.
#pragma once

#include <string_view>

#include "appearance/translatable.h"

namespace appearance {

// The series' and the program's names, the "Freeware" mark and the web
// addresses read the same in every language: they are not marked for
// translation.
inline constexpr std::string_view kSeriesHeading = "Fizyk";
inline constexpr std::string_view kSeriesSubtitle = KOLIDAR_TEXT("Help", "Seria programów dydaktycznych");
inline constexpr std::string_view kProgramName = "Kolidar 2";
inline constexpr std::string_view kFreeware = "Freeware";
inline constexpr std::string_view kCreditLine = KOLIDAR_TEXT("Help", "© Zespół Kolidar, 2024");
inline constexpr std::string_view kWebAddressHint = KOLIDAR_TEXT("Help", "Połącz się ze stroną internetową");

inline constexpr std::string_view kAuthorWebAddress = "www.example.org/kolidar";
inline constexpr std::string_view kLectureAddress = "www.example.org/wyklady/zderzenia.html";
inline constexpr std::string_view kEnglishTextAddress = "www.example.org/en/collisions.html";

// The about dialog's notice, with its line breaks.
inline constexpr std::string_view kFreewareNotice =
    KOLIDAR_TEXT("Help",
                 "Kolidar 2 jest programem typu freeware.\n"
                 "\n"
                 "Wolno go bezpłatnie używać, kopiować i rozpowszechniać w niezmienionej "
                 "postaci, bez pobierania jakichkolwiek opłat.\n"
                 "\n"
                 "Program jest udostępniany bez żadnej gwarancji. Autor nie odpowiada "
                 "za skutki jego używania.\n"
                 "\n"
                 "Uwagi prosimy kierować przez stronę podaną niżej.");

}  // namespace appearance
