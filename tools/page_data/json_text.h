// The page data tools' JSON strings.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace page_data {

// A JSON string of UTF-8 text: quotes, backslashes and control characters
// escaped, everything else as it is.
inline std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

}  // namespace page_data
