// The dialogs' windows and controls: names, places, sizes, fonts, colours and
// fixed texts, as laid out.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include <cstdlib>

#include "dialog_fixtures.h"
#include "ui/translated_help_texts.h"

namespace {

namespace help_text = kolidar::help_text;

// What is expected of one dialog window as a whole; its controls have their own tables further
// down.
struct WindowCase {
    DialogKind kind;
    QString objectName;
    QString caption;
    QSize clientSize;
    int fontPixelHeight;
};

// The kind alone is enough to identify a case, because each dialog has a single row in this table.
void PrintTo(const WindowCase& c, std::ostream* out) { *out << c.kind; }

class DialogWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(DialogWindow, HasFixedSizeCaptionAndFont) {
    const WindowCase& expected = GetParam();
    auto dialog = MakeDialog(expected.kind);
    EXPECT_EQ(dialog->objectName(), expected.objectName);
    EXPECT_EQ(dialog->windowTitle(), expected.caption);
    // Size, minimum and maximum must all agree. With minimum and maximum equal, the user cannot
    // resize the window, which the fixed control positions rely on.
    EXPECT_EQ(dialog->size(), expected.clientSize);
    EXPECT_EQ(dialog->minimumSize(), expected.clientSize);
    EXPECT_EQ(dialog->maximumSize(), expected.clientSize);
    // This is the requested name and not the face drawn, so it holds even where a substitute is
    // installed in its place.
    EXPECT_EQ(dialog->font().family(), "MS Sans Serif");
    EXPECT_EQ(dialog->font().pixelSize(), expected.fontPixelHeight);
    // The background must follow the palette's button colour, whatever that is, so no fixed colour
    // is compared.
    EXPECT_EQ(dialog->palette().color(QPalette::Window), dialog->palette().color(QPalette::Button));
}

// The minimise, maximise and help hints are tested for absence one by one, because the presence of
// a close button says nothing about them.
TEST_P(DialogWindow, TitleBarOffersOnlyClosing) {
    auto dialog = MakeDialog(GetParam().kind);
    const Qt::WindowFlags flags = dialog->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
}

TEST_P(DialogWindow, OpensCentredOnTheScreenNotOverItsOwner) {
    QWidget owner;
    // Small and in the top left corner, with its centre near (109, 84). A dialog centred over its
    // owner would thus land far outside the slack allowed below.
    owner.setGeometry(10, 10, 200, 150);
    owner.show();
    auto dialog = MakeDialog(GetParam().kind, &owner);
    dialog->show();
    // The window frame is unknown until the dialog is shown, so the centring
    // may be off by about the frame's width; the owner's centre is far away.
    constexpr int kFrameSlack = 8;
    // Measured against the available area, which leaves out panels and task bars, on the screen
    // where the owner is. The difference can have either sign, hence the abs() in the checks.
    const QPoint offCentre = dialog->geometry().center() - owner.screen()->availableGeometry().center();
    EXPECT_LE(std::abs(offCentre.x()), kFrameSlack);
    EXPECT_LE(std::abs(offCentre.y()), kFrameSlack);
}

INSTANTIATE_TEST_SUITE_P(BothDialogs, DialogWindow,
                         ::testing::Values(WindowCase{DialogKind::About, "form2", "O programie", {403, 331}, 9},
                                           WindowCase{
                                               DialogKind::Description, "form3", "Opis programu", {432, 379}, 11}),
                         testsupport::PrintedName());

// One expected label. Empty braces for the colour give an invalid QColor, and the two flags at the
// end can be left out for plain text.
struct ControlCase {
    DialogKind kind;
    QString name;
    QRect geometry;
    QString text;  // empty: not a fixed text
    QString family;
    int pixelSize;
    QColor colour;  // invalid: the palette's own
    bool bold = false;
    bool underline = false;
};

// Both parts are needed: names such as Label3 and StaticText6 occur in both dialogs and would not
// identify a row alone.
void PrintTo(const ControlCase& c, std::ostream* out) { *out << c.kind << " " << c.name.toStdString(); }

// These two must stay above kControls. Objects with constructors in one source file are
// initialised in the order they are defined, and the table copies these strings.
const QString kWindowFace = "MS Sans Serif";
const QString kArial = "Arial";

// One control per row, even where a row is long.
// clang-format off
const ControlCase kControls[] = {
    // The about dialog.  Both headings ask for black weight, which reads as bold.
    {DialogKind::About, "Label2", {72, 8, 90, 37}, help_text::kSeriesHeading.toString(), "Arial Black", 26, {}, true},
    {DialogKind::About, "Label3", {72, 48, 177, 13}, help_text::kSeriesSubtitle.toString(), kWindowFace, 9, {}},
    {DialogKind::About, "StaticText6", {152, 80, 112, 28}, "Kolidar 2", kArial, 20, Qt::blue, true},
    {DialogKind::About, "StaticText8", {336, 88, 57, 20}, "Freeware", kArial, 13, Qt::red},
    {DialogKind::About, "Label1", {72, 288, 129, 14}, help_text::kCreditLine.toString(), kArial, 11, {}},
    {DialogKind::About, "Label4", {73, 305, 138, 14}, help_text::kAuthorWebAddress.toString(), kArial, 11, {}, false, true},
    // The description dialog.
    {DialogKind::Description, "Label3", {72, 8, 90, 37}, help_text::kSeriesHeading.toString(), "Arial Black", 26, {}, true},
    {DialogKind::Description, "Label4", {72, 48, 177, 13}, help_text::kSeriesSubtitle.toString(), kWindowFace, 11, {}},
    {DialogKind::Description, "StaticText6", {152, 72, 112, 28}, "Kolidar 2", kArial, 20, Qt::blue, true},
    {DialogKind::Description, "StaticText8", {336, 72, 57, 20}, "Freeware", kArial, 13, Qt::red},
    {DialogKind::Description, "Label1", {40, 344, 129, 14}, help_text::kCreditLine.toString(), kArial, 11, {}},
    {DialogKind::Description, "Label2", {41, 361, 138, 14}, help_text::kAuthorWebAddress.toString(), kArial, 11, {}, false, true},
};
// clang-format on

class DialogLabel : public ::testing::TestWithParam<ControlCase> {};

// The font checks compare what was requested of each label, so they do not depend on the fonts
// installed. Whether the drawn face fits is left to TextFitsItsBox.
TEST_P(DialogLabel, IsPlacedStyledAndWorded) {
    const ControlCase& expected = GetParam();
    auto dialog = MakeDialog(expected.kind);
    auto* label = testsupport::ControlNamed<QLabel>(*dialog, expected.name);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->geometry(), expected.geometry);
    EXPECT_EQ(label->text(), expected.text);
    EXPECT_EQ(label->font().family(), expected.family);
    EXPECT_EQ(label->font().pixelSize(), expected.pixelSize);
    EXPECT_EQ(label->font().bold(), expected.bold);
    EXPECT_EQ(label->font().underline(), expected.underline);
    // WindowText is the palette role a QLabel draws plain text with.
    const QColor shown = label->palette().color(QPalette::WindowText);
    // A row without a colour still has a firm expectation: the label must come out black.
    EXPECT_EQ(shown, expected.colour.isValid() ? expected.colour : QColor(Qt::black));
}

// Uses fontMetrics(), which measures the face really in use, so a substitute with wider letters
// than the requested face is noticed here.
TEST_P(DialogLabel, TextFitsItsBox) {
    // Our substitute faces must not clip the designed boxes.
    const ControlCase& expected = GetParam();
    auto dialog = MakeDialog(expected.kind);
    auto* label = testsupport::ControlNamed<QLabel>(*dialog, expected.name);
    ASSERT_NE(label, nullptr);
    // Without flags, size() honours line breaks but does not wrap, so the width is that of the
    // longest line as written.
    const QSize needed = label->fontMetrics().size(0, label->text());
    EXPECT_LE(needed.width(), expected.geometry.width());
    // One pixel of extra height is tolerated: a label 13 pixels high accepts a face whose ascent
    // and descent add up to 14.
    EXPECT_LE(label->fontMetrics().ascent() + label->fontMetrics().descent(), expected.geometry.height() + 1);
}

INSTANTIATE_TEST_SUITE_P(BothDialogs, DialogLabel, ::testing::ValuesIn(kControls), testsupport::PrintedName());

// For the controls where only the place is compared: pictures, text boxes and buttons. Their other
// properties have tests of their own.
struct FixedControlCase {
    DialogKind kind;
    QString name;
    QRect geometry;
};

void PrintTo(const FixedControlCase& c, std::ostream* out) { *out << c.kind << " " << c.name.toStdString(); }

class DialogControlPlace : public ::testing::TestWithParam<FixedControlCase> {};

// Looks the control up as a plain QWidget, so the one test serves labels, text boxes and buttons
// alike.
TEST_P(DialogControlPlace, IsWhereItWasLaidOut) {
    auto dialog = MakeDialog(GetParam().kind);
    auto* control = testsupport::ControlNamed<QWidget>(*dialog, GetParam().name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->geometry(), GetParam().geometry);
}

INSTANTIATE_TEST_SUITE_P(BothDialogs, DialogControlPlace,
                         ::testing::Values(FixedControlCase{DialogKind::About, "Image1", {8, 0, 57, 329}},
                                           FixedControlCase{DialogKind::About, "Memo1", {72, 128, 321, 153}},
                                           FixedControlCase{DialogKind::About, "OKButton", {231, 292, 75, 25}},
                                           FixedControlCase{DialogKind::Description, "Image2", {8, 8, 57, 329}},
                                           FixedControlCase{DialogKind::Description, "RichEdit1", {72, 104, 353, 233}},
                                           FixedControlCase{DialogKind::Description, "OKButton", {191, 344, 75, 25}}),
                         testsupport::PrintedName());

// The label that shows the web address has a different name in each dialog, so the name is part of
// the parameter.
class WebAddressLabel : public ::testing::TestWithParam<DialogControl> {};

// The address looks like a link, but it is only text with a hint. The checks cover the ways a
// QLabel could act on it: opening links itself, reading its text as markup, and reacting to the
// mouse.
TEST_P(WebAddressLabel, ShowsTheHintAndOpensNothing) {
    auto dialog = MakeDialog(GetParam().kind);
    auto* label = testsupport::ControlNamed<QLabel>(*dialog, GetParam().name);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->toolTip(), "Połącz się ze stroną internetową");
    EXPECT_FALSE(label->openExternalLinks());
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    // The flags are masked first, so other interactions, such as selecting the text, would not
    // fail this check.
    EXPECT_EQ(label->textInteractionFlags() & Qt::LinksAccessibleByMouse, Qt::NoTextInteraction);
}

INSTANTIATE_TEST_SUITE_P(BothDialogs, WebAddressLabel,
                         ::testing::Values(DialogControl{DialogKind::About, "Label4"},
                                           DialogControl{DialogKind::Description, "Label2"}),
                         testsupport::PrintedName());

// The notice is meant to look like part of the window rather than an input field, so its look is
// checked together with its being read-only.
TEST(AboutNotice, IsAReadOnlyWrappedBoxInButtonFaceWithoutScrollBars) {
    auto dialog = MakeDialog(DialogKind::About);
    auto* memo = testsupport::ControlNamed<QPlainTextEdit>(*dialog, "Memo1");
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_TRUE(memo->toPlainText().contains("freeware"));
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Base is the role a text box fills its background with. It is compared with the dialog's own
    // button colour so that the test holds under any palette.
    EXPECT_EQ(memo->palette().color(QPalette::Base), dialog->palette().color(QPalette::Button));
    EXPECT_EQ(memo->font().family(), "Arial");
    EXPECT_EQ(memo->font().pixelSize(), 12);
}

TEST(AboutNotice, FitsItsBoxWithoutScrolling) {
    // With no scroll bars, text below the box could never be read.
    auto dialog = MakeDialog(DialogKind::About);
    auto* memo = testsupport::ControlNamed<QPlainTextEdit>(*dialog, "Memo1");
    ASSERT_NE(memo, nullptr);
    dialog->show();
    // Lets the pending show and layout events run, so that the scroll range reflects the text
    // wrapped to the final width of the box.
    QCoreApplication::processEvents();
    // A QPlainTextEdit keeps its scroll range even when the bar is hidden. A maximum of 0 means
    // that there is nothing left to scroll to, so the whole notice is visible.
    EXPECT_EQ(memo->verticalScrollBar()->maximum(), 0);
}

}  // namespace
