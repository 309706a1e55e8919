// The texts only the web page shows: its menu without the desktop's
// accelerator marks, the names screen readers give its controls, the screen
// after "Koniec" and the language picker.  The window's own texts (the
// sliders' labels, the status line) and the "Pomiary" panel's are the
// desktop's, from appearance/.
//
// lupdate collects these into translations/page_xx.ts (see
// scripts/update-page-translations); the page's build turns those into its
// language files.  Nothing is compiled from here except the page's test,
// which holds index.html to this list.
#pragma once

#include <string_view>

#include "appearance/translatable.h"

namespace web {

inline constexpr std::string_view kPageTexts[] = {
    // The page's description for search engines and link previews.
    KOLIDAR_TEXT("Page", "Zderzenie sprężyste dwóch kul: program dydaktyczny"),
    // The menu bar, as screen readers name it, and its commands.
    KOLIDAR_TEXT("Page", "Menu"),
    KOLIDAR_TEXT("Page", "Start"),
    KOLIDAR_TEXT("Page", "Stop"),
    KOLIDAR_TEXT("Page", "Restart"),
    KOLIDAR_TEXT("Page", "Koniec"),
    KOLIDAR_TEXT("Page", "Pomiary"),
    KOLIDAR_TEXT("Page", "Laboratorium"),
    KOLIDAR_TEXT("Page", "Zadania"),
    KOLIDAR_TEXT("Page", "Pomoc"),
    KOLIDAR_TEXT("Page", "Opis programu"),
    KOLIDAR_TEXT("Page", "O programie"),
    KOLIDAR_TEXT("Page", "Pełny ekran"),
    // The picture's name; its description in words comes from the core.
    KOLIDAR_TEXT("Page", "Rysunek zderzenia"),
    // The screen after "Koniec".
    KOLIDAR_TEXT("Page", "Program Kolidar 2D został zakończony."),
    KOLIDAR_TEXT("Page", "Uruchom ponownie"),
    // The help dialogs' boxes, as screen readers name them, and their button.
    KOLIDAR_TEXT("Page", "Informacja o programie"),
    KOLIDAR_TEXT("Page", "OK"),
    // The language picker's label; the languages are named in themselves.
    KOLIDAR_TEXT("Page", "Język"),
};

}  // namespace web
