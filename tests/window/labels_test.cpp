// The value labels: number texts, the locale's separator, and sizes that
// follow the text while the left and top edges stay.
#include "tests/support/test_names.h"
#include "tests/window/form_fixture.h"

namespace windowtest {
namespace {

// Moves one slider of a fresh main window per case and checks the label that shows its value. The
// separator is given to the window when it is built, so each case makes its own window through the
// fixture. A last test checks that the comma also reaches the numbers drawn in the picture, by
// comparing it with a frame drawn independently.
struct LabelCase {
    const char* separator;
    const char* slider;
    int position;
    const char* label;
    const char* expected;
};

const LabelCase kLabelCases[] = {
    {".", "suwakb", 0, "opisb2", "0"},      {".", "suwakb", 1, "opisb2", "0.01"},
    {".", "suwakb", 100, "opisb2", "1"},    {".", "suwakb", 199, "opisb2", "1.99"},
    {",", "suwakb", 199, "opisb2", "1,99"}, {".", "suwakm1", 1, "opism2", "0.2"},
    {",", "suwakm1", 1, "opism2", "0,2"},   {".", "suwakm1", 9, "opism2", "5"},
    {".", "suwakv1", 10, "opisv1", "10"},   {",", "suwakv1", 2, "opisv1", "2"},
};

void PrintTo(const LabelCase& c, std::ostream* out) {
    *out << c.slider << " " << c.position << (std::string(c.separator) == "," ? " comma" : " point");
}

class LabelTest : public FormTest, public ::testing::WithParamInterface<LabelCase> {
protected:
    // GetParam is static and set before the fixture is constructed, so it can already be read for
    // the base class here.
    LabelTest() : FormTest(GetParam().separator) {}
};

TEST_P(LabelTest, ShowsTheValueAndFitsItsText) {
    const LabelCase& c = GetParam();
    QLabel& value = label(c.label);
    // Taken before the slider moves, since the resize must not shift the corner.
    const QPoint topLeft = value.pos();

    slider(c.slider).setValue(c.position);

    EXPECT_EQ(value.text(), QString::fromUtf8(c.expected));
    EXPECT_EQ(value.pos(), topLeft);
    EXPECT_EQ(value.size(), value.sizeHint());
}

INSTANTIATE_TEST_SUITE_P(Sliders, LabelTest, ::testing::ValuesIn(kLabelCases), testsupport::PrintedName());

TEST(LabelSeparatorTest, CommaReachesTheSpeedReadoutsToo) {
    MainWindow polish(",");
    sim::SimState initial;
    sim::Restart(initial, sim::kSpeedDefault, sim::kMassDefault, sim::kImpactDefault);
    auto* picture = testsupport::ControlNamed<FramePicture>(polish, "wykres1");
    ASSERT_NE(picture, nullptr);
    // If both separators drew the same frame, the check below would pass without proving anything.
    ASSERT_NE(ReferenceFrame(initial, ","), ReferenceFrame(initial, "."));
    EXPECT_EQ(Shown(*picture), ReferenceFrame(initial, ","));
}

}  // namespace
}  // namespace windowtest
