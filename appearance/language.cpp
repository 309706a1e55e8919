/*
 * Maps languages to and from their codes, picks one from the user's preferences, and routes texts
 * through one translator shared by the whole process. Choosing a language installs nothing: until
 * SetTranslator is called, Translated returns the Polish it was given.
 */
#include "appearance/language.h"

#include <utility>

namespace appearance {

namespace {

Translator& CurrentTranslator() {
    static Translator translator;
    return translator;
}

// "en_GB.UTF-8", "uk-UA", "en@euro" → "en", "uk", "en"; lower case.
std::string PrimaryLanguage(std::string_view tag) {
    std::string primary;
    for (char c : tag) {
        if (c == '-' || c == '_' || c == '.' || c == '@') break;
        // Only ASCII letters are folded, so the process locale has no influence.
        primary += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return primary;
}

}  // namespace

std::string_view LanguageCode(Language language) {
    switch (language) {
        case Language::English:
            return "en";
        case Language::Ukrainian:
            return "uk";
        case Language::Polish:
            // Leaves the switch for the shared return, so a value outside the enum also gives
            // "pl".
            break;
    }
    return "pl";
}

std::optional<Language> LanguageFromCode(std::string_view code) {
    for (Language language : {Language::Polish, Language::English, Language::Ukrainian}) {
        // The match is exact: "en" is found, "EN" and "en_GB" are not.
        if (code == LanguageCode(language)) return language;
    }
    return std::nullopt;
}

Language LanguageForInterface(const std::vector<std::string>& interfaceLanguages) {
    if (interfaceLanguages.empty()) return Language::Polish;
    // Later preferences are ignored: {"de", "en"} gives Polish.
    const std::string primary = PrimaryLanguage(interfaceLanguages.front());
    if (primary == "en") return Language::English;
    if (primary == "uk") return Language::Ukrainian;
    return Language::Polish;
}

void SetTranslator(Translator translator) { CurrentTranslator() = std::move(translator); }

std::string Translated(std::string_view context, std::string_view polish) {
    const Translator& translator = CurrentTranslator();
    // Calling an empty std::function would throw.
    if (!translator) return std::string(polish);
    return translator(context, polish);
}

}  // namespace appearance
