#include "web/page_core.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "appearance/language.h"
#include "web/page_constants.h"

namespace web {
namespace {

// The texts of the language the page shows, by context and Polish source;
// empty for Polish.  The page fills it from its language file.  Looked up
// without copying the keys: the picture's words are composed every tick.
using Texts = std::map<std::string, std::string, std::less<>>;
using Translations = std::map<std::string, Texts, std::less<>>;

Translations& PageTranslations() {
    static Translations translations;
    return translations;
}

std::string TranslatedForPage(std::string_view context, std::string_view polish) {
    const Translations& translations = PageTranslations();
    const auto texts = translations.find(context);
    if (texts == translations.end()) return std::string(polish);
    const auto found = texts->second.find(polish);
    return found != texts->second.end() ? found->second : std::string(polish);
}

}  // namespace

int OutcomeBits(const control::Outcome& shown) {
    namespace bit = web::outcome;
    return (shown.redraw == control::Redraw::Yes ? bit::kRedraw : 0) | (shown.runStateChanged ? bit::kRunState : 0) |
           (shown.statusChanged ? bit::kStatus : 0) | (shown.slidersChanged ? bit::kSliders : 0) |
           (shown.timelineDue ? bit::kTimeline : 0) | (shown.tempoChanged ? bit::kTempo : 0) |
           (shown.ended ? bit::kEnded : 0) | (shown.announcement.empty() ? 0 : bit::kAnnouncement) |
           (shown.measurements.any() ? bit::kMeasurements : 0);
}

void AddPageTranslation(const char* context, const char* polish, const char* text) {
    if (context == nullptr || polish == nullptr || text == nullptr) return;
    PageTranslations()[context][polish] = text;
    appearance::SetTranslator(TranslatedForPage);
}

void ClearPageTranslations() {
    PageTranslations().clear();
    appearance::SetTranslator({});
}

}  // namespace web
