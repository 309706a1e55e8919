// The program's languages and the translation of its texts, without any
// toolkit: Polish is the program's own language and the texts are written in
// it; a front end installs a translator for English or Ukrainian.  The
// desktop's asks Qt's translation files, the page's looks the texts up in
// the language file it loaded.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace appearance {

enum class Language { Polish, English, Ukrainian };

// "pl", "en", "uk": the codes of --lang, the page's choice and the files.
std::string_view LanguageCode(Language language);
std::optional<Language> LanguageFromCode(std::string_view code);

// The language for a user whose interface languages are these, most
// preferred first ("uk-UA", "en_GB.UTF-8", "C"): English or Ukrainian when
// the first one is, Polish for anything else, C and POSIX included.
Language LanguageForInterface(const std::vector<std::string>& interfaceLanguages);

// Gives a marked Polish text (KOLIDAR_TEXT) in the current language; returns
// the Polish itself where it has no translation.
using Translator = std::function<std::string(std::string_view context, std::string_view polish)>;

// Installs the current language's translator; an empty one means Polish.
void SetTranslator(Translator translator);

std::string Translated(std::string_view context, std::string_view polish);

}  // namespace appearance
