// The help dialogs' texts (appearance/help_texts.h) as the Qt dialogs take
// them: read as QStrings in the language of the moment.
#pragma once

#include <QString>

#include <string_view>

#include "appearance/help_texts.h"
#include "ui/translated_text.h"

namespace kolidar::help_text {

// A UTF-8 text of the program, read as a QString in the current language
// where it is used.  Names and addresses are not marked for translation, so
// they come back as they are.
struct Text {
    std::string_view utf8;
    QString toString() const { return TranslatedText("Help", utf8); }
};

inline constexpr Text kSeriesHeading{appearance::kSeriesHeading};
inline constexpr Text kSeriesSubtitle{appearance::kSeriesSubtitle};
inline constexpr Text kProgramName{appearance::kProgramName};
inline constexpr Text kFreeware{appearance::kFreeware};
inline constexpr Text kCreditLine{appearance::kCreditLine};
inline constexpr Text kWebAddressHint{appearance::kWebAddressHint};
inline constexpr Text kAuthorWebAddress{appearance::kAuthorWebAddress};
inline constexpr Text kLectureAddress{appearance::kLectureAddress};
inline constexpr Text kEnglishTextAddress{appearance::kEnglishTextAddress};
inline constexpr Text kFreewareNotice{appearance::kFreewareNotice};

}  // namespace kolidar::help_text
