// The help dialogs opened and closed many times through the main window's
// own menu handlers, which create each dialog, exec() it and leave its
// deletion to WA_DeleteOnClose.
#include <QDialog>

#include <ostream>

#include "tests/support/modal_dialogs.h"
#include "tests/window/form_fixture.h"

namespace endurance {
namespace {

constexpr int kOpenings = 1'000;

struct HelpMenuItem {
    const char* name;
    void (MainWindow::*open)();
};

void PrintTo(const HelpMenuItem& item, std::ostream* out) { *out << item.name; }

const HelpMenuItem kHelpMenu[] = {
    {"Opisprogramu1", &MainWindow::DescriptionClicked},
    {"Oprogramie1", &MainWindow::AboutClicked},
};

class RepeatedDialogTest : public windowtest::FormTest, public ::testing::WithParamInterface<HelpMenuItem> {};

TEST_P(RepeatedDialogTest, EveryDialogIsDeletedOnClose) {
    const testsupport::ModalDialogCloser closer;
    for (int opening = 1; opening <= kOpenings; ++opening) {
        (form.get()->*GetParam().open)();
        ASSERT_EQ(closer.closed(), opening);
        testsupport::DeleteClosedDialogs();
        ASSERT_TRUE(closer.lastClosed().isNull()) << "dialog " << opening << " outlived its closing";
    }
    EXPECT_TRUE(form->findChildren<QDialog*>().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(HelpMenu, RepeatedDialogTest, ::testing::ValuesIn(kHelpMenu),
                         [](const ::testing::TestParamInfo<HelpMenuItem>& info) { return info.param.name; });

}  // namespace
}  // namespace endurance
