// The description text as the user sees it, read back from the document:
// every run whose wording is fixed, with its colour and style, in order.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "dialog_fixtures.h"
#include "ui/translated_help_texts.h"

namespace {

namespace help_text = kolidar::help_text;

// The parts of a character format that the tests compare. The default flags mean plain text, so a
// constant spells out only what differs from that.
struct Look {
    QColor colour;
    bool italic = false;
    bool underline = false;
    bool bold = false;
};

// Used by GoogleTest when a comparison fails; red italic text prints as "#ff0000 italic".
std::ostream& operator<<(std::ostream& out, const Look& look) {
    return out << look.colour.name().toStdString() << (look.italic ? " italic" : "")
               << (look.underline ? " underline" : "") << (look.bold ? " bold" : "");
}

bool operator==(const Look& a, const Look& b) {
    return a.colour == b.colour && a.italic == b.italic && a.underline == b.underline && a.bold == b.bold;
}

// The flags are filled by position: the second value is italic and the third underline, hence the
// explicit false in kBlueUnderlined. Reordering the fields of Look would silently change these
// constants.
const Look kBlack{Qt::black};
const Look kRed{Qt::red};
const Look kBlueItalic{Qt::blue, true};
const Look kBlueUnderlined{Qt::blue, false, true};

struct ExactRun {
    QString text;
    Look look;
};

// In reading order.  Texts of our own wording are left out, except the web
// addresses, whose look is fixed.
const ExactRun kExactRuns[] = {
    {"Termin ", kBlack},
    {"zderzenia ", kBlueItalic},
    {" Jednak w przypadku zderzen ", kBlack},
    {"niecentralnych", kRed},
    {"parametr zderzenia b ", kRed},
    {"dwu kul w zależności od ", kBlack},
    {"parametru zderzenia b, ", kRed},
    {"suwaków ", kBlueItalic},
    {"Polecenie ", kBlack},
    {"Start, ", kBlueItalic},
    {"uruchamia program, a polecenie ", kBlack},
    {"Stop ", kBlueItalic},
    {"pozwala zatrzymać program w dowolnej chwili. ", kBlack},
    {"Polecenie ", kBlack},
    {"Start ", kBlueItalic},
    {"ponownie uruchamia animację. ", kBlack},
    {"Polecenie ", kBlack},
    {"Restart ", kBlueItalic},
    {"resetuje program do sytuacji początkowej. ", kBlack},
    {help_text::kAuthorWebAddress.toString(), kBlueUnderlined},
    {help_text::kLectureAddress.toString(), kBlueUnderlined},
    {"oraz ", kBlack},
    {help_text::kEnglishTextAddress.toString(), kBlueUnderlined},
    {" (po angielsku).", kBlack},
};

// Builds the description dialog without showing it, since the text and its formats can be read
// from the document alone. The one test that depends on layout shows the dialog itself.
class DescriptionText : public ::testing::Test {
protected:
    void SetUp() override {
        dialog = MakeDialog(DialogKind::Description);
        box = testsupport::ControlNamed<QTextEdit>(*dialog, "RichEdit1");
        ASSERT_NE(box, nullptr);
        document = box->document();
        // Each paragraph break takes one character here and one position in the document, so an
        // index found in `text` can be used directly as a cursor position in LookAt.
        text = document->toPlainText();
    }

    // The look of the character at `position`.  A run that never had its
    // colour set shows in the box's text colour.
    Look LookAt(int position) const {
        QTextCursor cursor(document);
        // A cursor stands between characters, and charFormat() describes the one before it. To
        // read the character at 0 the cursor must therefore stand at 1.
        cursor.setPosition(position + 1);
        const QTextCharFormat format = cursor.charFormat();
        const QColor colour = format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color()
                                                                               : box->palette().color(QPalette::Text);
        // Any weight above Normal counts as bold, so a semi-bold run would not pass as plain.
        return {colour, format.fontItalic(), format.fontUnderline(), format.fontWeight() > QFont::Normal};
    }

    std::unique_ptr<QDialog> dialog;
    // Owned by the dialog, as is the document below, so both pointers are valid only as long as
    // `dialog` is.
    QTextEdit* box = nullptr;
    QTextDocument* document = nullptr;
    QString text;  // paragraphs separated by '\n'
};

// Walks the table and the text together. Each search starts behind the previous run, so the
// repeated "Polecenie " entries match successive places, and a run that exists only earlier in the
// text counts as missing. Text between two runs is skipped unchecked.
TEST_F(DescriptionText, ExactRunsAppearInOrderWithTheirLook) {
    qsizetype from = 0;
    for (const ExactRun& run : kExactRuns) {
        SCOPED_TRACE("run \"" + run.text.toStdString() + "\"");
        const qsizetype at = text.indexOf(run.text, from);
        ASSERT_GE(at, 0) << "missing, or out of order";
        // Every character is compared, not just the first, so a format that changes in the middle
        // of a run is caught and its offset reported.
        for (qsizetype i = at; i < at + run.text.size(); ++i) {
            ASSERT_EQ(LookAt(int(i)), run.look) << "at character " << (i - at);
        }
        from = at + run.text.size();
    }
}

// Pins down a colour that carries over into text outside the exact runs, which the table walk
// would pass by without looking.
TEST_F(DescriptionText, TheRunAfterTheImpactParameterStaysRed) {
    // Nothing resets the colour between "parametru zderzenia b, " and the
    // plain run after it, so that run is red too; black comes back later.
    const QString impact = "parametru zderzenia b, ";
    const qsizetype next = text.indexOf(impact) + impact.size();
    // indexOf gives -1 when the phrase is missing. The phrase has 23 characters, so `next` would
    // then be 22 and fail this check instead of pointing at an unrelated character.
    ASSERT_GE(next, impact.size());
    EXPECT_EQ(LookAt(int(next)), kRed);
    const qsizetype sliders = text.indexOf("suwaków ");
    ASSERT_GT(sliders, next);
    // Looks just ahead of the blue italic word, still inside the preceding text, to show that
    // black has returned before that word starts.
    EXPECT_EQ(LookAt(int(sliders - 2)), kBlack);
}

// Block 0 is the empty line, so the four paragraphs are blocks 1 to 4 and the count is 5.
TEST_F(DescriptionText, FollowsOneEmptyLineInFourParagraphs) {
    ASSERT_EQ(document->blockCount(), 5);
    EXPECT_EQ(document->findBlockByNumber(0).text(), "");
    EXPECT_TRUE(document->findBlockByNumber(1).text().startsWith("Termin zderzenia "));
    EXPECT_TRUE(document->findBlockByNumber(2).text().endsWith("suwaków "));
    EXPECT_TRUE(
        document->findBlockByNumber(3).text().startsWith("Polecenie Start, uruchamia program, a polecenie Stop "));
    EXPECT_TRUE(document->findBlockByNumber(3).text().endsWith("resetuje program do sytuacji początkowej. "));
    EXPECT_TRUE(document->findBlockByNumber(4).text().endsWith(" (po angielsku)."));
}

// The table walk accepts any gap between two runs, so the spaces around the addresses are checked
// here as literal text.
TEST_F(DescriptionText, LinksKeepTheirTrailingSpacing) {
    EXPECT_TRUE(text.contains(help_text::kAuthorWebAddress.toString() + "   "));
    EXPECT_TRUE(text.contains(help_text::kLectureAddress.toString() + "  oraz "));
    EXPECT_TRUE(text.contains(": " + help_text::kLectureAddress.toString()));
    EXPECT_TRUE(text.contains(help_text::kEnglishTextAddress.toString() + " (po angielsku)."));
}

// A text box normally scrolls to keep its caret in view, so a caret at the end together with a
// view at the top is a deliberate combination that has to be tested as a pair.
TEST_F(DescriptionText, OpensAtTheTopWithTheCaretBehindTheText) {
    dialog->show();
    QCoreApplication::processEvents();
    // If the text fitted the box, the scroll value would be 0 in any case and the next check would
    // prove nothing.
    ASSERT_GT(box->verticalScrollBar()->maximum(), 0) << "the text should need scrolling";
    EXPECT_EQ(box->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(box->textCursor().atEnd());
}

TEST_F(DescriptionText, IsReadOnlyTimesAtThirteenPixels) {
    EXPECT_TRUE(box->isReadOnly());
    EXPECT_EQ(box->font().family(), "Times New Roman");
    // font() returns the face and size that were asked for, while QFontInfo reports what was
    // actually matched. The family is checked as requested, the size as shown.
    EXPECT_EQ(QFontInfo(box->font()).pixelSize(), 13);
    EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(box->lineWrapMode(), QTextEdit::WidgetWidth);
}

}  // namespace
