// "Pomiary" through Qt's accessibility layer, as a screen reader's bridge
// reads it: the pictures' axis values, arrow names and scale are text in the
// tree, not pixels, and "?" is a named button that opens a named dialog.
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QPushButton>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "control/measurements_model.h"
#include "sim/simulation.h"
#include "tests/support/controls.h"
#include "ui/measurements_window.h"

namespace {

// Every (role, name) pair in the accessible tree under `face`.
void Collect(QAccessibleInterface* face, std::vector<std::pair<QAccessible::Role, QString>>& into) {
    if (face == nullptr) return;
    into.emplace_back(face->role(), face->text(QAccessible::Name));
    for (int i = 0; i < face->childCount(); ++i) Collect(face->child(i), into);
}

std::vector<std::pair<QAccessible::Role, QString>> TreeOf(QWidget& widget) {
    std::vector<std::pair<QAccessible::Role, QString>> tree;
    Collect(QAccessible::queryAccessibleInterface(&widget), tree);
    return tree;
}

bool Holds(const std::vector<std::pair<QAccessible::Role, QString>>& tree, QAccessible::Role role,
           const QString& name) {
    for (const auto& [r, n] : tree) {
        if (r == role && n == name) return true;
    }
    return false;
}

// The model after a run of these settings, left where the balls have stopped.
void RunTo(control::MeasurementsModel& model, int speed, int mass, int impact) {
    sim::SimState s;
    sim::Restart(s, speed, mass, impact);
    model.Update(s, speed, mass, impact);
    s.dt = sim::kRunningDt;
    for (int tick = 0; tick < 400 && !control::RunHasEnded(s); ++tick) sim::Step(s);
    model.Update(s, speed, mass, impact);
}

TEST(MeasurementsAccessibility, ThePicturesAxisValuesAndArrowNamesAreTextInTheTree) {
    control::MeasurementsModel model(",");
    RunTo(model, sim::kSpeedDefault, sim::kMassDefault, sim::kImpactDefault);
    MeasurementsWindow window(model);
    window.show();
    QApplication::processEvents();
    const auto tree = TreeOf(window);
    QStringList expected;
    for (int degrees = 0; degrees <= 180; degrees += 30) expected << QString::number(degrees) + QStringLiteral("°");
    expected << QStringLiteral("0") << QStringLiteral("0,5") << QStringLiteral("1") << QStringLiteral("1,5")
             << QStringLiteral("2") << QStringLiteral("b (w promieniach kuli)");
    expected << QStringLiteral("p1") << QStringLiteral("p1′") << QStringLiteral("p2′") << QStringLiteral("2 m2·r/jc");
    expected << QStringLiteral("przed") << QStringLiteral("po") << QStringLiteral("Ek (m2·r²/jc²)")
             << QStringLiteral("15");
    for (const QString& name : expected) {
        EXPECT_TRUE(Holds(tree, QAccessible::StaticText, name)) << name.toStdString();
    }
}

TEST(MeasurementsAccessibility, TheHelpButtonIsNamedAndOpensANamedDialog) {
    control::MeasurementsModel model(",");
    MeasurementsWindow window(model);
    window.show();
    QApplication::processEvents();
    auto* help = testsupport::ControlNamed<QPushButton>(window, QStringLiteral("PomocPomiary1"));
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(Holds(TreeOf(window), QAccessible::Button, QStringLiteral("Pomoc: co pokazują Pomiary")));
    help->click();
    QApplication::processEvents();
    auto* dialog = testsupport::ControlNamed<QDialog>(window, QStringLiteral("pomocPomiary"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    const auto tree = TreeOf(*dialog);
    ASSERT_FALSE(tree.empty());
    EXPECT_EQ(tree.front().first, QAccessible::Dialog);
    EXPECT_EQ(tree.front().second, QStringLiteral("Pomiary: pomoc"));
    // Its paragraphs are read out, the units among them.
    bool units = false;
    for (const auto& [role, name] : tree)
        units = units || (role == QAccessible::StaticText && name.contains("m2·r/jc"));
    EXPECT_TRUE(units);
    // A second click shows the same window again, not a second one.
    dialog->close();
    help->click();
    QApplication::processEvents();
    EXPECT_EQ(window.findChildren<QDialog*>().size(), 1);
    EXPECT_TRUE(dialog->isVisible());
}

}  // namespace
