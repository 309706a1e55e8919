// The language the windows speak: chosen once at start-up, before any window
// is built, from --lang or the user's interface languages.
#pragma once

#include <string>
#include <vector>

#include "appearance/language.h"

class QCoreApplication;

namespace kolidar {

// The user's interface languages as the system gives them, most preferred
// first ("uk-UA", "en-GB", "C").
std::vector<std::string> SystemInterfaceLanguages();

// Installs the program's translation for `language` (none for Polish, the
// texts' own language), Qt's own for its dialogs and buttons, and the
// translator of the Qt-free code's texts; replaces any installed before.
// False when a translation could not be loaded: the program's own are built
// in and always load; Qt's own come from the system (qt6-translations-l10n)
// and, missing, leave Qt's dialogs in English.
bool InstallLanguage(QCoreApplication& application, appearance::Language language);

}  // namespace kolidar
