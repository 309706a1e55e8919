// The lab's texts as shown: translated in the language on show (context
// "Lab", appearance/lab_texts.h) and with their marks %1, %2, ... filled in.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "appearance/language.h"

namespace lab_control {

inline std::string Words(std::string_view polish) { return appearance::Translated("Lab", polish); }

// Each value in place of its mark, in order; a mark the text lacks is
// passed over, so a translation may leave a value out.
inline std::string Filled(std::string text, std::initializer_list<std::string_view> values) {
    char mark[] = "%1";
    for (const std::string_view value : values) {
        if (auto at = text.find(mark); at != std::string::npos) text.replace(at, 2, value);
        ++mark[1];
    }
    return text;
}

}  // namespace lab_control
