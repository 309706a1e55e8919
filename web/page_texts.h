// The texts only the web page shows: its menu without the desktop's
// accelerator marks, the names screen readers give its controls, the
// "Pomiary" panel's captions and buttons, the screen after "Koniec" and the
// language picker.  The window's own texts (the sliders' labels, the status
// line) are the desktop's, from appearance/.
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
    KOLIDAR_TEXT("Page", "Pomoc"),
    KOLIDAR_TEXT("Page", "Opis programu"),
    KOLIDAR_TEXT("Page", "O programie"),
    KOLIDAR_TEXT("Page", "Pełny ekran"),
    // The picture's name; its description in words comes from the core.
    KOLIDAR_TEXT("Page", "Rysunek zderzenia"),
    // The "Pomiary" panel.
    KOLIDAR_TEXT("Page", "Zamknij Pomiary"),
    KOLIDAR_TEXT("Page", "Zamknij (Esc)"),
    KOLIDAR_TEXT("Page",
                 "Pęd: przed zderzeniem (czarny), kuli 1 (czerwony) i kuli 2 (niebieski) po nim; kółko: m1 · "
                 "prędkość środka masy"),
    KOLIDAR_TEXT("Page", "Energia kinetyczna przed i po zderzeniu: kula 1 (czerwony), kula 2 (niebieski)"),
    KOLIDAR_TEXT("Page",
                 "Kąty rozproszenia |θ1| (czerwony) i |θ2| (niebieski), od 0° do 180°, w funkcji b od 0 do 2; "
                 "kropki: wykonane przebiegi"),
    // The values table's box, which scrolls sideways on a phone.
    KOLIDAR_TEXT("Page", "Wartości"),
    KOLIDAR_TEXT("Page", "Czas"),
    KOLIDAR_TEXT("Page", "Tempo:"),
    KOLIDAR_TEXT("Page", "Krok wstecz"),
    KOLIDAR_TEXT("Page", "Krok"),
    KOLIDAR_TEXT("Page", "Do zderzenia"),
    KOLIDAR_TEXT("Page", "Oś czasu"),
    // The tick on show and the ticks reached: %1 and %2 are numbers.
    KOLIDAR_TEXT("Page", "krok %1 z %2"),
    KOLIDAR_TEXT("Page", "Przebiegi"),
    KOLIDAR_TEXT("Page", "Kopiuj"),
    KOLIDAR_TEXT("Page", "Zapisz…"),
    KOLIDAR_TEXT("Page", "Wyczyść"),
    KOLIDAR_TEXT("Page", "Skopiowano do schowka."),
    KOLIDAR_TEXT("Page", "Nie udało się skopiować: przeglądarka nie daje dostępu do schowka."),
    // The name offered for the saved runs: Latin letters only, which every
    // file system takes.
    KOLIDAR_TEXT("Page", "kolidar-przebiegi.csv"),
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
