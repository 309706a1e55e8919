// The help dialogs' texts (appearance/help_texts.h) as the Qt dialogs take
// them.
#pragma once

#include <QString>

#include <string_view>

#include "appearance/help_texts.h"

namespace kolidar::help_text {

// A UTF-8 text of the program, read as a QString where it is used.
struct Text {
    std::string_view utf8;
    QString toString() const { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }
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
