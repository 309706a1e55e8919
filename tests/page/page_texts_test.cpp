// Every word index.html shows or gives a screen reader is either a text
// marked for translation (the page's own, web/page_texts.h, or the desktop's
// from appearance/: the window's and the "Pomiary" panel's) or the same in every language: otherwise the page in
// English or Ukrainian would keep it in Polish.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "appearance/measurements_texts.h"
#include "appearance/status_texts.h"
#include "appearance/window_layout.h"
#include "web/page_texts.h"

namespace {

std::string ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Trimmed(std::string_view text) {
    const size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return {};
    return std::string(text.substr(begin, text.find_last_not_of(" \t\r\n") + 1 - begin));
}

// The words of a page: the text between its tags (not in scripts, styles or
// comments) and the attributes that name or explain something.
std::vector<std::string> ShownTexts(const std::string& page) {
    std::vector<std::string> texts;
    static const std::regex kSkipped(R"(<!--[\s\S]*?-->|<script[\s\S]*?</script>|<style[\s\S]*?</style>)");
    const std::string plain = std::regex_replace(page, kSkipped, "<skipped>");
    static const std::regex kBetweenTags(R"(>([^<]+)<)");
    for (std::sregex_iterator it(plain.begin(), plain.end(), kBetweenTags), end; it != end; ++it) {
        const std::string text = Trimmed((*it)[1].str());
        if (!text.empty()) texts.push_back(text);
    }
    static const std::regex kNaming(R"lit(\s(?:aria-label|title|alt|placeholder|content)="([^"]*)")lit");
    for (std::sregex_iterator it(plain.begin(), plain.end(), kNaming), end; it != end; ++it) {
        const std::string text = Trimmed((*it)[1].str());
        if (!text.empty()) texts.push_back(text);
    }
    return texts;
}

// The same in every language: names, symbols and numbers.
bool LanguageNeutral(const std::string& text) {
    static const std::set<std::string> kNeutral{"Kolidar 2D", "v1 =", "m =", "b =", "m = m1/m2", "×", "?", "1×", "½×", "¼×",
                                                // The picker names each language in itself.
                                                "Polski", "English", "Українська",
                                                // The theme colour and the viewport's settings.
                                                "#f0f0f0", "width=device-width, initial-scale=1"};
    static const std::regex kNumber(R"(-?[0-9]+([.,][0-9]+)?)");
    return kNeutral.count(text) != 0 || std::regex_match(text, kNumber);
}

// A marked text as it may be shown: "krok %1 z %2" as "krok 0 z 0".
bool ShowsMarkedText(const std::string& text, const std::set<std::string>& marked) {
    if (marked.count(text) != 0) return true;
    static const std::regex kSpecial(R"([.^$|()\[\]{}*+?\\])");
    static const std::regex kPlaceholder(R"(%[0-9])");
    for (const std::string& source : marked) {
        if (source.find('%') == std::string::npos) continue;
        const std::string escaped = std::regex_replace(source, kSpecial, "\\$&");
        if (std::regex_match(text, std::regex(std::regex_replace(escaped, kPlaceholder, "[0-9]+")))) return true;
    }
    return false;
}

// A desktop text as the page shows it, which has no keyboard shortcuts:
// "Krok &wstecz" as "Krok wstecz", "&&" as one "&".
std::string WithoutAccelerator(std::string_view text) {
    std::string shown;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

std::set<std::string> MarkedTexts() {
    std::set<std::string> marked;
    for (std::string_view text : web::kPageTexts) marked.emplace(text);
    for (const appearance::StaticTextSettings& label : appearance::kStaticTexts) marked.emplace(label.caption);
    marked.emplace(appearance::kStatusAtStartUp);
    for (std::string_view text : appearance::kMeasurementsTexts) marked.emplace(WithoutAccelerator(text));
    return marked;
}

TEST(PageWords, EveryShownTextIsMarkedForTranslationOrLanguageNeutral) {
    const std::string page = ReadFile(KOLIDAR_PAGE);
    ASSERT_FALSE(page.empty());
    const std::set<std::string> marked = MarkedTexts();
    const std::vector<std::string> texts = ShownTexts(page);
    // Else the reading itself went wrong.
    ASSERT_GT(texts.size(), 40u);
    for (const std::string& text : texts) {
        EXPECT_TRUE(ShowsMarkedText(text, marked) || LanguageNeutral(text)) << "not marked: " << text;
    }
}

// The test's own reading, on a fixture where the fault is known.
TEST(PageWords, FindsTextsAndNamesButNotScriptsOrComments) {
    const std::string page =
        "<html><head><script>const a = 'skrypt';</script><!-- komentarz --></head><body>"
        "<button aria-label=\"Zamknij\" title=\"Zamknij (Esc)\">×</button>\n  <p>Tekst\n</p>"
        "<output>krok 3 z 12</output></body></html>";
    const std::vector<std::string> expected{"×", "Tekst", "krok 3 z 12", "Zamknij", "Zamknij (Esc)"};
    EXPECT_EQ(ShownTexts(page), expected);
    const std::set<std::string> marked{"krok %1 z %2", "Tekst"};
    const struct {
        std::string text;
        bool shows;
    } cases[] = {
        {"Tekst", true}, {"krok 3 z 12", true}, {"krok x z 12", false}, {"krok 3 z 12.", false}, {"Zamknij", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ShowsMarkedText(c.text, marked), c.shows) << c.text;
}

TEST(PageWords, ShowsDesktopTextsWithoutTheirShortcutMarks) {
    const struct {
        std::string_view desktop, page;
    } cases[] = {
        {"Krok &wstecz", "Krok wstecz"},
        {"&Tempo:", "Tempo:"},
        {"Kopiuj", "Kopiuj"},
        {"A && B", "A & B"},  // a doubled mark is one "&"
    };
    for (const auto& c : cases) EXPECT_EQ(WithoutAccelerator(c.desktop), c.page) << c.desktop;
}

}  // namespace
