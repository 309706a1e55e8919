// Texts that both help dialogs show, kept in one place so the two dialogs
// and the description's links cannot drift apart.
#pragma once

#include <QStringView>

namespace kolidar::help_text {

inline constexpr QStringView kSeriesHeading = u"Fizyk";
inline constexpr QStringView kSeriesSubtitle = u"Seria programów dydaktycznych";
inline constexpr QStringView kProgramName = u"Kolidar 2";
inline constexpr QStringView kFreeware = u"Freeware";
inline constexpr QStringView kCreditLine = u"© Zespół Kolidar, 2024";
inline constexpr QStringView kWebAddressHint = u"Połącz się ze stroną internetową";

inline constexpr QStringView kAuthorWebAddress = u"www.example.org/kolidar";
inline constexpr QStringView kLectureAddress = u"www.example.org/wyklady/zderzenia.html";
inline constexpr QStringView kEnglishTextAddress = u"www.example.org/en/collisions.html";

// The about dialog's notice, with its line breaks.
inline constexpr QStringView kFreewareNotice =
    u"Kolidar 2 jest programem typu freeware.\n"
    u"\n"
    u"Wolno go bezpłatnie używać, kopiować i rozpowszechniać w niezmienionej "
    u"postaci, bez pobierania jakichkolwiek opłat.\n"
    u"\n"
    u"Program jest udostępniany bez żadnej gwarancji. Autor nie odpowiada "
    u"za skutki jego używania.\n"
    u"\n"
    u"Uwagi prosimy kierować przez stronę podaną niżej.";

}  // namespace kolidar::help_text
