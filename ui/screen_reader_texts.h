// What a screen reader says of the window's controls and the help dialogs,
// beyond their visible texts.  Polish, UTF-8, no toolkit; the names and
// descriptions are marked for translation and shown translated.
#pragma once

#include <string_view>

#include "appearance/translatable.h"

namespace kolidar::screen_reader {

struct SliderWords {
    std::string_view objectName;  // the slider's
    std::string_view valueLabel;  // the label beside it that shows its value
    std::string_view name;
    std::string_view description;
};

inline constexpr SliderWords kSpeedSlider{
    "suwakv1", "opisv1", KOLIDAR_TEXT("ScreenReader", "Prędkość początkowa kuli 1, v1"),
    KOLIDAR_TEXT("ScreenReader", "Prędkość, z jaką czerwona kula 1 leci na niebieską kulę 2")};
inline constexpr SliderWords kMassSlider{"suwakm1", "opism2", KOLIDAR_TEXT("ScreenReader", "Stosunek mas m = m1/m2"),
                                         KOLIDAR_TEXT("ScreenReader", "Masa kuli 1 podzielona przez masę kuli 2")};
inline constexpr SliderWords kImpactSlider{
    "suwakb", "opisb2", KOLIDAR_TEXT("ScreenReader", "Parametr zderzenia b"),
    KOLIDAR_TEXT("ScreenReader", "Odległość toru kuli 1 od środka kuli 2, w promieniach kuli; 0 to zderzenie czołowe")};

inline constexpr std::string_view kBallMarkName = KOLIDAR_TEXT("ScreenReader", "Czerwona kula 1");
inline constexpr std::string_view kMenuBarName = KOLIDAR_TEXT("ScreenReader", "Menu");

inline constexpr std::string_view kDescriptionBoxName = KOLIDAR_TEXT("ScreenReader", "Opis programu");
inline constexpr std::string_view kNoticeBoxName = KOLIDAR_TEXT("ScreenReader", "Informacja o programie");
inline constexpr std::string_view kBannerName =
    KOLIDAR_TEXT("ScreenReader", "Baner serii programów dydaktycznych Fizyk");

}  // namespace kolidar::screen_reader
