// The window itself: geometry, fixed size, title, menu bar, quitting.
#include <QMenuBar>
#include <QToolButton>

#include "tests/window/form_fixture.h"
#include "ui/circle_shape.h"

namespace windowtest {
namespace {

using WindowTest = FormTest;

// Where a control belongs in its parent, as x, y, width and height; the name is the Qt object name
// by which the tests find it.
struct Placement {
    const char* name;
    QRect geometry;
};

// Controls whose size is fixed; the static texts fit their text instead and
// are checked for their top-left corner below.
const Placement kFixedControls[] = {
    {"Shape1", {8, 62, 17, 10}},    {"wykres1", {4, 104, 570, 250}}, {"suwakv1", {24, 60, 137, 25}},
    {"suwakm1", {192, 60, 89, 25}}, {"suwakb", {288, 60, 105, 25}},  {"StaticText1", {264, 360, 305, 17}},
};

// The zero sizes are placeholders: the test reads just the top-left corner from these rows, so
// {"opis1", {32, 24, 0, 0}} asks for position (32, 24).
const Placement kStaticTexts[] = {
    {"opis1", {32, 24, 0, 0}},   {"opis2", {208, 24, 0, 0}},  {"opis4", {288, 24, 0, 0}},
    {"opisb1", {318, 42, 0, 0}}, {"opisb2", {338, 42, 0, 0}}, {"opism", {220, 42, 0, 0}},
    {"opism2", {244, 42, 0, 0}}, {"opiv", {70, 42, 0, 0}},    {"opisv1", {96, 42, 0, 0}},
};

TEST_F(WindowTest, ControlsSitWhereTheLayoutPutsThem) {
    for (const Placement& p : kFixedControls) {
        const QWidget* control = testsupport::ControlNamed<QWidget>(*form, p.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), p.geometry) << p.name;
    }
    for (const Placement& p : kStaticTexts) {
        const QLabel* text = testsupport::ControlNamed<QLabel>(*form, p.name);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->pos(), p.geometry.topLeft()) << p.name;
        // The size follows from the text and font, so it is compared with the label's own hint and
        // not with fixed numbers that would change with the font.
        EXPECT_EQ(text->size(), text->sizeHint()) << p.name;
    }
    // alignment() holds the vertical flags too; the mask drops them so that the comparison is
    // about left and right alone.
    EXPECT_EQ(label("StaticText1").alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_TRUE(label("opis1").font().bold());
    EXPECT_FALSE(label("opisb1").font().bold());
}

// position is the value before the user moves anything. lineSize is compared with Qt's singleStep
// (arrow keys) and pageSize with its pageStep (Page Up and Page Down).
struct SliderSettings {
    const char* name;
    int minimum, maximum, position, tickInterval, lineSize, pageSize;
};

// Speed and mass start in the middle of their ranges, (2 + 10) / 2 = 6 and (1 + 9) / 2 = 5. An
// arrow key moves "suwakb" by 2, from 100 to 102.
const SliderSettings kSliders[] = {
    {"suwakv1", 2, 10, 6, 1, 1, 2},
    {"suwakm1", 1, 9, 5, 1, 1, 2},
    {"suwakb", 0, 199, 100, 25, 2, 2},
};

TEST_F(WindowTest, SlidersAreHorizontalWithTicksBelowAndTheirSteps) {
    for (const SliderSettings& s : kSliders) {
        const QSlider& control = slider(s.name);
        EXPECT_EQ(control.orientation(), Qt::Horizontal) << s.name;
        EXPECT_EQ(control.tickPosition(), QSlider::TicksBelow) << s.name;
        EXPECT_EQ(control.minimum(), s.minimum) << s.name;
        EXPECT_EQ(control.maximum(), s.maximum) << s.name;
        EXPECT_EQ(control.value(), s.position) << s.name;
        EXPECT_EQ(control.tickInterval(), s.tickInterval) << s.name;
        EXPECT_EQ(control.singleStep(), s.lineSize) << s.name;
        EXPECT_EQ(control.pageStep(), s.pageSize) << s.name;
    }
}

TEST_F(WindowTest, WindowHasAFixedSizeTitleAndNoMaximizeButton) {
    EXPECT_EQ(form->windowTitle(), "Kolidar 2D");
    EXPECT_EQ(form->objectName(), "Form1");
    // The central widget is the area below the menu bar, so its size is pinned in numbers, while
    // the outer size, which includes the bar, is compared with its own limits.
    EXPECT_EQ(form->centralWidget()->size(), QSize(578, 383));
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_EQ(form->size(), form->minimumSize());
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form->windowIcon().isNull());

    // Equal minimum and maximum sizes make Qt clamp a resize from code as well: asking for 100
    // more each way changes nothing.
    const QSize before = form->size();
    form->resize(before + QSize(100, 100));
    EXPECT_EQ(form->size(), before);
    EXPECT_EQ(form->centralWidget()->size(), QSize(578, 383));
}

// The box is 17 by 10, so (8, 5) is its middle. On the same row, x = 1 and x = 15 must show the
// window's background, which a shape stretched to the full width would cover. The coordinates hold
// for a device pixel ratio of 1.
TEST_F(WindowTest, ShapeIsARedDotCentredInItsBox) {
    const QImage shape = testsupport::ControlNamed<CircleShape>(*form, "Shape1")->grab().toImage();
    EXPECT_EQ(shape.pixelColor(8, 5), QColor(Qt::red));
    EXPECT_EQ(shape.pixelColor(1, 5), form->palette().color(QPalette::Window));
    EXPECT_EQ(shape.pixelColor(15, 5), form->palette().color(QPalette::Window));
}

// The caption includes the "&" that marks the mnemonic, as QAction::text() returns it.
struct MenuItem {
    const char* name;
    const char* caption;
};

// The order is the order on the bar. The marked letters, S, T, R, K, M, L, Z and P, all differ, so
// each Alt shortcut belongs to one item; a new item needs a free letter.
const MenuItem kBarItems[] = {
    {"Start1", "&Start"}, {"Stop11", "S&top"}, {"wyczysc1", "&Restart"}, {"Koniec1", "&Koniec"}, {"Pomiary1", "Po&miary"},
    {"Laboratorium1", "&Laboratorium"}, {"Zadania1", "&Zadania"}, {"Pomoc1", "&Pomoc"},
};

TEST_F(WindowTest, MenuBarShowsEveryItemInOrderWithItsMnemonic) {
    QMenuBar& bar = *testsupport::ControlNamed<QMenuBar>(*form, "MainMenu1");
    EXPECT_FALSE(bar.isNativeMenuBar());
    const QList<QAction*> actions = bar.actions();
    // Must stop the test on a mismatch, because the loop indexes kBarItems by the bar's own count.
    ASSERT_EQ(actions.size(), std::size(kBarItems));
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const MenuItem& item = kBarItems[i];
        QAction* barAction = actions[i];
        // For an item that opens a submenu, the expected object name is on the QMenu, not on the
        // action that stands for it in the bar.
        if (auto* menu = barAction->menu()) {
            EXPECT_EQ(menu->objectName(), item.name);
        } else {
            EXPECT_EQ(barAction->objectName(), item.name);
        }
        EXPECT_EQ(barAction->text(), item.caption);
        const QRect itemRect = bar.actionGeometry(barAction);
        EXPECT_FALSE(itemRect.isEmpty()) << item.name;
        EXPECT_TRUE(bar.rect().contains(itemRect)) << item.name;
    }
    // Items that do not fit are moved into Qt's "»" extension button.
    const auto* extension = bar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    EXPECT_TRUE(extension == nullptr || !extension->isVisible());

    // List equality checks content and order together, so an added, missing or swapped help entry
    // fails here.
    EXPECT_EQ(testsupport::ControlNamed<QMenu>(*form, "Pomoc1")->actions(),
              (QList<QAction*>{&action("Opisprogramu1"), &action("Oprogramie1")}));
    EXPECT_EQ(action("Opisprogramu1").text(), "&Opis programu");
    EXPECT_EQ(action("Oprogramie1").text(), "O &programie");
}

// Both ways out leave the event loop; a guard ends the loop after a while
// with a different code should neither work.
class QuitTest : public FormTest, public ::testing::WithParamInterface<bool> {};

TEST_P(QuitTest, LeavesTheEventLoop) {
    const bool byMenu = GetParam();
    // The zero delay puts the action off until exec() is running; a request to quit made before
    // that would not end a loop that starts later.
    QTimer::singleShot(0, form.get(), [this, byMenu] {
        if (byMenu) {
            action("Koniec1").trigger();
        } else {
            form->close();
        }
    });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QApplication::exec(), 0);
}

// The generator names the cases after the way out, true as "Koniec" and false as "Close", in place
// of the default 0 and 1.
INSTANTIATE_TEST_SUITE_P(KoniecAndClose, QuitTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Koniec" : "Close"; });

}  // namespace
}  // namespace windowtest
