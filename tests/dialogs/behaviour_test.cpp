// How the dialogs answer the keyboard and the mouse, and how they live and
// die when opened modally from a window whose animation keeps running.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "dialog_fixtures.h"

namespace {

// Pairs a dialog with the object name of its text box. The two boxes differ in type as well as
// name: Memo1 is a QPlainTextEdit and RichEdit1 a QTextEdit.
struct DialogCase {
    DialogKind kind;
    QString textBoxName;
};

// GoogleTest finds this through argument-dependent lookup, so a failure names the dialog instead
// of dumping the struct's bytes.
void PrintTo(const DialogCase& c, std::ostream* out) { *out << c.kind; }

// QTextEdit and QPlainTextEdit have no common base class that offers toPlainText, so the type is
// tried at run time. The box must be one of the two: when it is no QTextEdit, the second cast is
// used without a null check.
QString TextOf(const QWidget* box) {
    if (const auto* rich = qobject_cast<const QTextEdit*>(box)) return rich->toPlainText();
    return qobject_cast<const QPlainTextEdit*>(box)->toPlainText();
}

class DialogKeys : public ::testing::TestWithParam<DialogCase> {
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so the tests can use `ok` and the
    // focus widget without checking them again.
    void SetUp() override {
        dialog = MakeDialog(GetParam().kind, &owner);
        ok = testsupport::ControlNamed<QPushButton>(*dialog, "OKButton");
        ASSERT_NE(ok, nullptr);
        dialog->show();
        dialog->activateWindow();
        // Only the active window holds the keyboard focus. Without this wait
        // QApplication::focusWidget() could still be null when Press sends its key.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }

    // Keys go where the user's keys would: to the widget with the focus.
    static void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    // Must stay declared before `dialog`. Members are destroyed in reverse order, so the
    // unique_ptr deletes the dialog first and it leaves its owner's child list; the other way
    // round the owner would delete it and the unique_ptr would delete it again.
    QWidget owner;
    std::unique_ptr<QDialog> dialog;
    QPushButton* ok = nullptr;
};

TEST_P(DialogKeys, OkIsTheDefaultButtonAndHasTheFocus) {
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(QApplication::focusWidget(), ok);
}

// Relies on the focus starting on OK, so that a single Tab shows that the text box comes next in
// the tab order.
TEST_P(DialogKeys, TabMovesFromOkToTheTextBox) {
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), testsupport::ControlNamed<QWidget>(*dialog, GetParam().textBoxName));
}

// A plain QDialog rejects itself on Escape. These dialogs must swallow the key: they stay visible
// and `finished` is not emitted.
TEST_P(DialogKeys, EscapePressesNoButton) {
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    Press(Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(finished.count(), 0);
}

// Here the text box receives the key first, and the dialog sees it only if the box ignores it, so
// this is a different path from Escape on the OK button.
TEST_P(DialogKeys, EscapeInTheTextBoxPressesNoButtonEither) {
    Press(Qt::Key_Tab);
    Press(Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
}

// The key goes to OK, which has the focus. Checking the result as well as the visibility tells
// accepting from merely closing, which would leave Rejected.
TEST_P(DialogKeys, ReturnAcceptsThroughOk) {
    Press(Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_P(DialogKeys, ClickingOkAccepts) {
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

// Ignoring Escape must not block the window's own way out: close() has to report success and end
// as Rejected, unlike OK.
TEST_P(DialogKeys, TheCloseButtonStillCloses) {
    EXPECT_TRUE(dialog->close());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

const DialogCase kBothDialogs[] = {{DialogKind::About, "Memo1"}, {DialogKind::Description, "RichEdit1"}};

INSTANTIATE_TEST_SUITE_P(BothDialogs, DialogKeys, ::testing::ValuesIn(kBothDialogs), testsupport::PrintedName());

// Opens the dialogs through a modal loop, so unlike DialogKeys it keeps no dialog in a fixture;
// each test builds its own owner and dialog.
class ModalOpening : public ::testing::TestWithParam<DialogCase> {};

// Two rounds are needed to catch state carried from one opening to the next, such as text that is
// appended again to what is already there.
TEST_P(ModalOpening, EachOpeningIsFreshAndGoneAfterClosing) {
    QWidget owner;
    owner.show();
    QStringList textsShown;
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening == 0 ? "first opening" : "second opening");
        // The QPointer only watches and does not own. It turns null when the dialog is destroyed,
        // which is how the test sees that closing also deleted it; nothing in this test deletes
        // it.
        QPointer<QDialog> dialog = NewDialog(GetParam().kind, &owner);
        const testsupport::ModalRun run = testsupport::ExecAndCloseWithOk(dialog, [&](QDialog& open) {
            // Read while the dialog is open, because it is gone once the call returns. The size
            // check after the loop also fails if this ran more than once per opening.
            textsShown << TextOf(testsupport::ControlNamed<QWidget>(open, GetParam().textBoxName));
            return true;
        });
        EXPECT_FALSE(run.timedOut);
        EXPECT_EQ(run.result, QDialog::Accepted);
        EXPECT_TRUE(dialog.isNull()) << "the dialog outlived its closing";
        EXPECT_TRUE(owner.findChildren<QDialog*>().isEmpty());
    }
    ASSERT_EQ(textsShown.size(), 2);
    EXPECT_EQ(textsShown[0], textsShown[1]);
    // The first 16 characters serve as a marker; for the description they are "Termin zderzenia".
    // Trimming drops the empty first line. Both texts are equal by now, so counting in the second
    // one is enough, and a doubled text would give 2.
    const QString opening = textsShown[0].trimmed().left(16);
    EXPECT_EQ(textsShown[1].count(opening), 1) << "text shown more than once";
}

TEST_P(ModalOpening, TheOwnersTimerKeepsTickingBehindIt) {
    // The main window animates with a 30 ms timer; a modal dialog must not
    // pause the animation.
    QWidget owner;
    owner.show();
    // Declared after its parent, so it is destroyed first and removes itself from the owner before
    // the owner deletes its children.
    QTimer animation(&owner);
    animation.setInterval(30);
    int ticks = 0;
    QObject::connect(&animation, &QTimer::timeout, [&] { ++ticks; });
    animation.start();

    constexpr int kTicksWanted = 5;
    // -1 means that the dialog has not been looked at yet. The first look stores the current
    // count, so earlier ticks do not help: with 2 ticks at the opening, the dialog stays open
    // until the count is 7.
    int ticksAtOpening = -1;
    const testsupport::ModalRun run =
        testsupport::ExecAndCloseWithOk(NewDialog(GetParam().kind, &owner), [&](QDialog&) {
            if (ticksAtOpening < 0) ticksAtOpening = ticks;
            return ticks >= ticksAtOpening + kTicksWanted;
        });
    EXPECT_FALSE(run.timedOut) << "only " << (ticks - ticksAtOpening) << " ticks while open";
    EXPECT_EQ(run.result, QDialog::Accepted);
    EXPECT_GE(ticks - ticksAtOpening, kTicksWanted);
}

INSTANTIATE_TEST_SUITE_P(BothDialogs, ModalOpening, ::testing::ValuesIn(kBothDialogs), testsupport::PrintedName());

}  // namespace
