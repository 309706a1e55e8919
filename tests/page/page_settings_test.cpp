// The web page's index.html repeats the main window's texts, geometry and
// slider settings by hand (the page must show them before any script has
// run); this holds it to the one source both front ends take them from.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "appearance/status_texts.h"
#include "appearance/window_layout.h"

namespace {

const std::string& Page() {
    // Read once and shared by the tests. A page that cannot be opened leaves an empty string, so
    // the lookups then find nothing and the tests fail.
    static const std::string page = [] {
        std::ifstream in(KOLIDAR_PAGE, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }();
    return page;
}

// The opening tag of the element with `id`, and where it begins.
struct Element {
    std::string tag;
    // Offset in Page(), which lets a caller search backwards for the surrounding element.
    size_t begin = std::string::npos;
    std::string text;  // up to the next tag
};

std::optional<Element> ElementWithId(std::string_view id) {
    const std::string& page = Page();
    // The leading space keeps out attributes that merely end in id, such as data-id, and the
    // closing quote keeps a longer id with the same beginning from matching.
    const size_t at = page.find(" id=\"" + std::string(id) + "\"");
    if (at == std::string::npos) return std::nullopt;
    Element element;
    element.begin = page.rfind('<', at);
    // The tag is cut at the nearest angle brackets, so no attribute value in it may contain one.
    // In <b id="a">Hi</b> the tag ends at offset 9 and the next one begins at 12, which leaves 12
    // - 9 - 1 = 2 characters of text.
    const size_t end = page.find('>', at);
    element.tag = page.substr(element.begin, end + 1 - element.begin);
    element.text = page.substr(end + 1, page.find('<', end) - end - 1);
    return element;
}

std::string Attribute(const std::string& tag, std::string_view name) {
    // With the space in front, asking for width cannot match inside data-width.
    const std::string key = " " + std::string(name) + "=\"";
    const size_t at = tag.find(key);
    // Differs from an empty value, so a missing attribute shows up as such in the failure message.
    if (at == std::string::npos) return "(none)";
    const size_t from = at + key.size();
    return tag.substr(from, tag.find('"', from) - from);
}

// "left:24px;top:60px" -> {left: 24, top: 60}.
std::map<std::string, int> Pixels(const std::string& style) {
    std::map<std::string, int> out;
    std::istringstream in(style);
    std::string part;
    while (std::getline(in, part, ';')) {
        const size_t colon = part.find(':');
        if (colon == std::string::npos) continue;
        // stoi stops at the unit, so 24px gives 24; a value that does not start with a number,
        // such as auto, throws. Names are kept exactly as written, so a space after a semicolon
        // would become part of the key.
        out[part.substr(0, colon)] = std::stoi(part.substr(colon + 1));
    }
    return out;
}

class PageSliders : public testing::TestWithParam<appearance::SliderSettings> {};

TEST_P(PageSliders, HaveTheWindowsRangeStepsAndPlace) {
    const appearance::SliderSettings& s = GetParam();
    const auto input = ElementWithId(s.name);
    ASSERT_TRUE(input.has_value()) << s.name;
    EXPECT_EQ(Attribute(input->tag, "type"), "range");
    // Compared as text, so the page must write plain decimal numbers: 07 would not equal 7.
    EXPECT_EQ(Attribute(input->tag, "min"), std::to_string(s.minimum));
    EXPECT_EQ(Attribute(input->tag, "max"), std::to_string(s.maximum));
    EXPECT_EQ(Attribute(input->tag, "value"), std::to_string(s.position));
    EXPECT_EQ(Attribute(input->tag, "data-line"), std::to_string(s.lineSize));
    EXPECT_EQ(Attribute(input->tag, "data-page"), std::to_string(s.pageSize));
    EXPECT_EQ(Attribute(input->tag, "data-ticks"), std::to_string(s.tickInterval));
    // The slider's box is the element around the input.
    const std::string& page = Page();
    // Takes the last div opened before the input, which is its box only while no other div opens
    // between the two.
    const size_t box = page.rfind("<div", input->begin);
    const std::string boxTag = page.substr(box, page.find('>', box) + 1 - box);
    // A left, top or width missing from the style makes at() throw, which also fails the test.
    const auto style = Pixels(Attribute(boxTag, "style"));
    EXPECT_EQ(style.at("left"), s.geometry.x);
    EXPECT_EQ(style.at("top"), s.geometry.y);
    EXPECT_EQ(style.at("width"), s.geometry.width);
}

INSTANTIATE_TEST_SUITE_P(Window, PageSliders,
                         testing::Values(appearance::kSpeedSlider, appearance::kMassSlider, appearance::kImpactSlider),
                         [](const testing::TestParamInfo<appearance::SliderSettings>& info) {
                             return std::string(info.param.name);
                         });

class PageTexts : public testing::TestWithParam<appearance::StaticTextSettings> {};

TEST_P(PageTexts, HaveTheWindowsCaptionPlaceAndWeight) {
    const appearance::StaticTextSettings& s = GetParam();
    const auto element = ElementWithId(s.name);
    ASSERT_TRUE(element.has_value()) << s.name;
    // The page's raw bytes are compared, with no character references decoded, so a caption must
    // stand in the page literally.
    EXPECT_EQ(element->text, s.caption);
    const auto style = Pixels(Attribute(element->tag, "style"));
    EXPECT_EQ(style.at("left"), s.topLeft.x);
    EXPECT_EQ(style.at("top"), s.topLeft.y);
    // Spaces at both ends let the search match bold as a whole word, first or last in the list
    // too, but not within bolder. An element with no class gives (none) and counts as not bold.
    const std::string classes = " " + Attribute(element->tag, "class") + " ";
    // Checks both ways: a bold text must have the class and any other must lack it.
    EXPECT_EQ(classes.find(" bold ") != std::string::npos, s.bold);
}

INSTANTIATE_TEST_SUITE_P(Window, PageTexts, testing::ValuesIn(appearance::kStaticTexts),
                         [](const testing::TestParamInfo<appearance::StaticTextSettings>& info) {
                             // The setting's name serves both as the element's id and as the
                             // test's name, so it has to be valid and unique as each.
                             return std::string(info.param.name);
                         });

TEST(PageWindow, TitlePictureAndStatusLine) {
    const std::string& page = Page();
    EXPECT_NE(page.find("<title>" + std::string(appearance::kWindowTitle) + "</title>"), std::string::npos);
    const auto picture = ElementWithId("wykres1");
    ASSERT_TRUE(picture.has_value());
    // The picture's size is read from its width and height attributes, unlike the sliders' boxes,
    // whose size is in the style.
    EXPECT_EQ(Attribute(picture->tag, "width"), std::to_string(appearance::kPicture.width));
    EXPECT_EQ(Attribute(picture->tag, "height"), std::to_string(appearance::kPicture.height));
    const auto status = ElementWithId("StaticText1");
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->text, appearance::kStatusAtStartUp);
}

}  // namespace
