// Setup links in the window: a link's setup opened as the user would set
// it, and "Kopiuj link" in "Pomiary" copying the sliders as they stand.
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>

#include "control/setup_link.h"
#include "tests/window/form_fixture.h"
#include "ui/command_line.h"
#include "ui/measurements_window.h"

namespace windowtest {
namespace {

class SetupLinkTest : public FormTest {};

TEST_F(SetupLinkTest, ALinksSetupMovesTheSlidersAndLabelsAndLeavesTheRunIdle) {
    const kolidar::CommandLine commandLine = kolidar::ParseCommandLine({"--setup", "https://example.org/#s=1.9.2.37"});
    ASSERT_TRUE(commandLine.setup.has_value()) << commandLine.refusal;
    form->OpenSetup(*commandLine.setup);
    EXPECT_EQ(slider("suwakv1").value(), 9);
    EXPECT_EQ(slider("suwakm1").value(), 2);
    EXPECT_EQ(slider("suwakb").value(), 37);
    EXPECT_EQ(label("opisv1").text(), QStringLiteral("9"));
    EXPECT_EQ(label("opisb2").text(), QStringLiteral("0.37"));
    EXPECT_FALSE(timer().isActive()) << "not started";
    EXPECT_TRUE(slidersEnabled());
    // The experiment follows the sliders, as after a user's moves.
    EXPECT_EQ(state().v1, sim::SpeedFromPosition(9));
}

TEST_F(SetupLinkTest, KopiujLinkCopiesTheSlidersAsTheyStand) {
    slider("suwakv1").setValue(3);
    slider("suwakb").setValue(150);
    action("Pomiary1").trigger();
    auto* window = form->findChild<MeasurementsWindow*>(QStringLiteral("formPomiary"));
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(testsupport::ControlNamed<QPushButton>(*window, "KopiujLink1"), Qt::LeftButton);
    // No page address is configured in the tests' build: the fragment alone.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral(KOLIDAR_PAGE_URL "#s=1.3.5.150"));
}

}  // namespace
}  // namespace windowtest
