// The faces the layouts name are replaced by installed ones that show Polish,
// and the banner picture decodes and is drawn unscaled and clipped.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImageReader>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

#include "dialog_fixtures.h"
#include "ui/banner_picture.h"
#include "ui/dialog_controls.h"

namespace {

// A face named by the layouts and the families that may appear in its place. Listing both the
// original and its replacement lets the test pass whether or not the original is installed.
struct SubstituteCase {
    QString requested;
    QFont::Weight weight;
    QStringList acceptable;  // the face itself, where installed, comes first
};

void PrintTo(const SubstituteCase& c, std::ostream* out) { *out << c.requested.toStdString(); }

class FontSubstitute : public ::testing::TestWithParam<SubstituteCase> {};

// Depends on the test program's main() having called InstallFontSubstitutes() before the tests
// run.
TEST_P(FontSubstitute, ResolvesToAnInstalledSimilarFace) {
    const SubstituteCase& c = GetParam();
    // A QFont only repeats the request, so its family would match even if the face were absent.
    // QFontInfo reports the font that was really chosen.
    const QFontInfo shown(kolidar::PixelFont(c.requested, 13, c.weight));
    EXPECT_TRUE(c.acceptable.contains(shown.family())) << "got " << shown.family().toStdString();
    EXPECT_EQ(shown.pixelSize(), 13);
}

INSTANTIATE_TEST_SUITE_P(
    LayoutFaces, FontSubstitute,
    ::testing::Values(SubstituteCase{"Arial", QFont::Normal, {"Arial", "Liberation Sans"}},
                      SubstituteCase{"Times New Roman", QFont::Normal, {"Times New Roman", "Liberation Serif"}},
                      SubstituteCase{"MS Sans Serif", QFont::Normal, {"MS Sans Serif", "Liberation Sans"}},
                      SubstituteCase{"Arial Black", QFont::Black, {"Arial Black", "Lato"}}),
    testsupport::PrintedName());

// The series heading is drawn in a face that really has a black weight, not
// in a bold face standing in for it.
class SeriesHeading : public ::testing::TestWithParam<DialogControl> {};

// Checks the matched family, style and weight first and then measures the text, because a reported
// weight alone does not prove that heavier letters are drawn.
TEST_P(SeriesHeading, IsDrawnInABlackWeightFace) {
    auto dialog = MakeDialog(GetParam().kind);
    auto* heading = testsupport::ControlNamed<QLabel>(*dialog, GetParam().name);
    ASSERT_NE(heading, nullptr);
    const QFontInfo shown(heading->font());
    EXPECT_TRUE(shown.family() == "Arial Black" || shown.family() == "Lato") << shown.family().toStdString();
    EXPECT_EQ(shown.styleName().toStdString(), "Black");
    EXPECT_GE(shown.weight(), QFont::Black);
    // A bold face asked for black weight is no heavier than bold: the black
    // face's letters are wider.
    QFont bold = heading->font();
    // A copy of the heading's font with just the weight changed, so that the same text at the same
    // size can be measured in both. If black weight fell back to the bold face, the two widths
    // would be equal and the check below would fail.
    bold.setWeight(QFont::Bold);
    EXPECT_GT(heading->fontMetrics().horizontalAdvance(heading->text()),
              QFontMetrics(bold).horizontalAdvance(heading->text()));
}

INSTANTIATE_TEST_SUITE_P(BothDialogs, SeriesHeading,
                         ::testing::Values(DialogControl{DialogKind::About, "Label2"},
                                           DialogControl{DialogKind::Description, "Label3"}),
                         testsupport::PrintedName());

// Nine small and nine capital letters. Each fits in one QChar, so the loop below can take the
// string apart unit by unit.
const QString kPolishLetters = "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ";

class PolishLetters : public ::testing::TestWithParam<DialogKind> {};

// Looks at the font of each text control in turn, so one control with an unsuitable face is named
// in the failure even when the others are fine.
TEST_P(PolishLetters, HaveGlyphsInEveryTextControl) {
    auto dialog = MakeDialog(GetParam());
    // Direct children only: the inner widgets of a text box, such as its viewport and scroll bars,
    // are not controls of the layout.
    const QList<QWidget*> controls = dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    int checked = 0;
    for (QWidget* control : controls) {
        if (!qobject_cast<QLabel*>(control) && !qobject_cast<QTextEdit*>(control) &&
            !qobject_cast<QPlainTextEdit*>(control) && !qobject_cast<QPushButton*>(control)) {
            continue;
        }
        if (auto* label = qobject_cast<QLabel*>(control); label && label->text().isEmpty()) continue;  // the banner
        ++checked;
        const QFontMetrics metrics(control->font());
        for (const QChar letter : kPolishLetters) {
            EXPECT_TRUE(metrics.inFont(letter))
                << control->objectName().toStdString() << " lacks " << QString(letter).toStdString() << " in "
                << QFontInfo(control->font()).family().toStdString();
        }
    }
    // Without a lower bound the test would pass with nothing examined, for instance if the
    // controls were moved into a container and were no longer direct children.
    EXPECT_GE(checked, 7);
}

INSTANTIATE_TEST_SUITE_P(BothDialogs, PolishLetters, ::testing::Values(DialogKind::About, DialogKind::Description),
                         testsupport::PrintedName());

// The plugin is checked separately so that a missing decoder can be told from bad picture data.
// That check does not stop the test, so both problems show in one run.
TEST(Banner, DecodesThroughTheJpegPlugin) {
    EXPECT_TRUE(QImageReader::supportedImageFormats().contains("jpeg"))
        << "Qt's JPEG image plugin (libqt6gui6) is missing";
    const QPixmap banner = kolidar::BannerPicture();
    ASSERT_FALSE(banner.isNull());
    // Larger than the 57 by 329 label that shows it, so three columns and one row do not fit.
    EXPECT_EQ(banner.size(), QSize(60, 330));
}

class BannerBox : public ::testing::TestWithParam<DialogControl> {};

// Comparing pixels at the same coordinates in picture and label shows both that there is no offset
// and that there is no scaling; either would move the points away from each other.
TEST_P(BannerBox, DrawsThePictureUnscaledFromItsTopLeftCorner) {
    auto dialog = MakeDialog(GetParam().kind);
    auto* box = testsupport::ControlNamed<QLabel>(*dialog, GetParam().name);
    ASSERT_NE(box, nullptr);
    // Stops the test on a wrong size, since the last sample point (56, 328) is valid only for
    // exactly this box.
    ASSERT_EQ(box->size(), QSize(57, 329));
    const QImage picture = kolidar::BannerPicture().toImage();
    // grab() renders the label into a pixmap without the dialog being shown.
    const QImage shown = box->grab().toImage();
    // Also demands one image pixel per widget pixel; on a scaled display the grabbed image would
    // be larger and the coordinates would not correspond.
    ASSERT_EQ(shown.size(), box->size());
    // Points across the box, including its last pixel, where the picture's
    // last column and row are clipped away.
    for (const QPoint at : {QPoint(0, 0), QPoint(24, 148), QPoint(38, 164), QPoint(56, 328)}) {
        EXPECT_EQ(shown.pixel(at), picture.pixel(at)) << "at " << at.x() << "," << at.y();
    }
}

INSTANTIATE_TEST_SUITE_P(BothDialogs, BannerBox,
                         ::testing::Values(DialogControl{DialogKind::About, "Image1"},
                                           DialogControl{DialogKind::Description, "Image2"}),
                         testsupport::PrintedName());

}  // namespace
