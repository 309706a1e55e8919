// A marked Polish text of the Qt-free code (KOLIDAR_TEXT), as the window
// shows it: through the installed translators, unchanged in Polish.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <string>
#include <string_view>

namespace kolidar {

inline QString TranslatedText(const char* context, std::string_view polish) {
    // translate() wants a terminated string, and a string_view need not be one.
    const std::string source(polish);
    return QCoreApplication::translate(context, source.c_str());
}

}  // namespace kolidar
