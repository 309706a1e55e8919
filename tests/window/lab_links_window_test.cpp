// The lab's setup at start and its links and printout in the window:
// `kolidar SETUP.json` and `kolidar --setup '#lab=1.…'` open the lab
// beside the main window with that setup, a refused file says so and
// leaves the first setup; "Kopiuj link" copies a link the command line
// opens again; "Drukuj / PDF" writes one A4 page whose text holds the
// setup, the ball table and the collision log.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <string>
#include <variant>
#include <vector>

#include "lab/setup_file.h"
#include "lab_control/lab_presets.h"
#include "lab_control/lab_printout.h"
#include "lab_control/lab_setup_link.h"
#include "tests/window/form_fixture.h"
#include "ui/command_line.h"
#include "ui/lab_at_start.h"
#include "ui/lab_printout.h"
#include "ui/lab_window.h"
#include "ui/main_window.h"

namespace windowtest {
namespace {

// Not a preset: odd numbers, each of which a reader could round.
lab::Setup OddSetup() {
    lab::Setup setup;
    setup.e = 0.7300000000000001;
    setup.walls = true;
    // The values go beyond what a short decimal holds. A link that kept six digits would bring
    // 0.30000000000000004 back as 0.3 and -1.0 / 3.0 as -0.333333, and the files written from the
    // two setups would then differ. The tiny 2.5e-7 and 1e-300 also make the notation carry
    // exponents.
    setup.balls = {{1.1, 0.1, 0.30000000000000004, 1.7, 2.5e-7, -0.1},
                   {3.3, 0.25, 2.9, 0.6, -1.0 / 3.0, 1e-300},
                   {0.1, 0.05, 3.5, 1.9, 9.999999999999998, 0}};
    return setup;
}

// Runs the tool to its end and returns its standard output as text. A tool that cannot be started,
// takes over a minute or exits with an error is recorded as a failure without ending the test, and
// gives an empty string, so the caller's own checks on the text then fail too.
QString Poppler(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Whether one line of the text holds these cells in this order, with only
// space between them: a table's row as printed.
bool HoldsRow(const QString& text, const std::vector<std::string>& cells) {
    QStringList parts;
    for (const std::string& cell : cells) {
        // An empty cell leaves nothing on the page to match, so it is skipped. The others are
        // escaped, since a dot or a bracket in a cell would otherwise act as part of the pattern.
        if (!cell.empty()) parts << QRegularExpression::escape(QString::fromStdString(cell));
    }
    // Between cells only spaces and tabs may stand, not \s, which would let a row match across a
    // line break. The ends must be space or a line's edge: the cells "1", "" and "2,50" match "  1
    // 2,50" but not "11  2,50" or "1  2,505".
    const QRegularExpression row(
        QStringLiteral("(^|\\s)") + parts.join(QStringLiteral("[ \\t]+")) + QStringLiteral("(\\s|$)"),
        QRegularExpression::MultilineOption);
    return row.match(text).hasMatch();
}

// A main window with a decimal comma, which the texts expected of the printout rely on, and a
// temporary folder for each test. The lab is looked up anew on each call of lab(), which gives
// null until the lab has been opened.
class LabLinksTest : public FormTest {
protected:
    LabLinksTest() : FormTest(",") {}
    LabWindow* lab() { return form->findChild<LabWindow*>(QStringLiteral("Laboratorium")); }
    QString writeFile(const QString& name, const std::string& text) {
        const QString path = dir.filePath(name);
        QFile file(path);
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value. The
        // file is opened without text translation, so the bytes land as given, and it is closed on
        // return, before the caller hands the path on.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
        return path;
    }
    // The text of the message box the next step shows, closed at once.
    QString closeNextMessage() {
        // Shared with the callback, which runs after this function has returned.
        auto text = std::make_shared<QString>();
        // Must be set up before the step that shows the box, because a modal box holds the caller
        // until it is closed. The timer fires in the box's own event loop, notes the text and
        // accepts it. If no message box is active at that moment, the text stays empty.
        QTimer::singleShot(0, [text] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                *text = box->text();
                box->accept();
            }
        });
        messages_.push_back(text);
        return {};
    }
    // Meaningful only after the step that showed the box; before that the latest text is still
    // empty.
    QString lastMessage() const { return messages_.empty() ? QString() : *messages_.back(); }
    QTemporaryDir dir;

private:
    std::vector<std::shared_ptr<QString>> messages_;
};

TEST_F(LabLinksTest, TheCommandLinesSetupOpensInTheLabBesideTheMainWindowNotYetStarted) {
    const lab::Setup setup = OddSetup();
    const std::string fragment = lab_control::LabLinkFragment(setup);
    const QString file = writeFile(QStringLiteral("lekcja 1.JSON"), lab::WriteSetupFile(setup));
    // The same setup by each route: a file whose name has a space and a capital extension, the
    // file among other options, a link's fragment, a whole address, and a slider setup followed by
    // a lab setup without the fragment's first character, where the later one has to win.
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{file.toStdString()},
                                               {"--lang", "pl", file.toStdString(), "-reverse"},
                                               {"--setup", fragment},
                                               {"--setup=https://example.org/kolidar/" + fragment},
                                               {"--setup", "#s=1.9.2.37", "--setup", fragment.substr(1)}}) {
        const kolidar::CommandLine commandLine = kolidar::ParseCommandLine(arguments);
        ASSERT_EQ(commandLine.action, kolidar::CommandLine::Action::Run) << commandLine.refusal;
        // A new window each round, so the lab found among its children can only be the one this
        // command line opened.
        MainWindow window(",");
        LabWindow* opened = OpenLabAtStart(window, commandLine);
        ASSERT_NE(opened, nullptr) << arguments.back();
        EXPECT_EQ(opened, window.findChild<LabWindow*>());
        EXPECT_TRUE(opened->isVisible());
        // Compared as written files, so a mismatch is reported as readable text.
        EXPECT_EQ(lab::WriteSetupFile(opened->control().setup()), lab::WriteSetupFile(setup)) << arguments.back();
        EXPECT_EQ(opened->control().runState(), lab_control::LabRunState::Idle);
        EXPECT_TRUE(opened->control().refusal().message.empty()) << opened->control().refusal().message;
    }
    // No lab setup, no lab.
    const kolidar::CommandLine sliders = kolidar::ParseCommandLine({"--setup", "#s=1.9.2.37"});
    // The fixture's own window has had no lab opened in it, so null here means that a slider setup
    // did not create one.
    EXPECT_EQ(OpenLabAtStart(*form, sliders), nullptr);
    EXPECT_EQ(lab(), nullptr);
}

TEST_F(LabLinksTest, ARefusedFileSaysWhyAndTheLabKeepsItsFirstSetup) {
    lab::Setup overlapping = OddSetup();
    // At the same height and 0.2 apart, the two balls reach into each other: the file is
    // well-formed JSON, and only the check of its contents can refuse it.
    overlapping.balls[1].x = overlapping.balls[0].x + 0.2;
    overlapping.balls[1].y = overlapping.balls[0].y;
    // Three stages of refusal: contents that make no sense, text cut off after 60 characters, and
    // a file that does not exist. For the last, only the name is expected, so the wording of the
    // reason is left open.
    for (const auto& [path, why] : std::vector<std::pair<QString, QString>>{
             {writeFile(QStringLiteral("nachodzą.json"), lab::WriteSetupFile(overlapping)), QStringLiteral("overlap")},
             {writeFile(QStringLiteral("obcięty.json"), lab::WriteSetupFile(OddSetup()).substr(0, 60)),
              QStringLiteral("not valid JSON")},
             {dir.filePath(QStringLiteral("nie-ma.json")), QStringLiteral("nie-ma.json")}}) {
        MainWindow window(",");
        closeNextMessage();
        LabWindow* opened = OpenLabAtStart(window, kolidar::ParseCommandLine({path.toStdString()}));
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(lastMessage().contains(why)) << lastMessage().toStdString();
        EXPECT_TRUE(lastMessage().contains(QFileInfo(path).fileName())) << lastMessage().toStdString();
        EXPECT_EQ(opened->control().setup(), lab_control::PresetSetup(0));
    }
}

TEST_F(LabLinksTest, KopiujLinkCopiesALinkThatOpensTheSameSetupAgain) {
    action("Laboratorium1").trigger();
    ASSERT_NE(lab(), nullptr);
    ASSERT_TRUE(lab()->openSetupText(lab::WriteSetupFile(OddSetup())));
    QTest::mouseClick(testsupport::ControlNamed<QPushButton>(*lab(), "labCopyLink"), Qt::LeftButton);
    const std::string copied = QGuiApplication::clipboard()->text().toStdString();
    // No page address is configured in the tests' build: the fragment alone.
    EXPECT_EQ(copied, KOLIDAR_PAGE_URL + lab_control::LabLinkFragment(OddSetup()));
    // The copied text goes back through the command line's parser, closing the circle from setup
    // to link to setup.
    const kolidar::CommandLine again = kolidar::ParseCommandLine({"--setup", copied});
    ASSERT_TRUE(again.labLinkSetup.has_value()) << again.refusal;
    EXPECT_EQ(lab::WriteSetupFile(*again.labLinkSetup), lab::WriteSetupFile(OddSetup()));
    // A refused text leaves the setup, and says why beside it.
    EXPECT_FALSE(lab()->openSetupText("{\"kolidar\": 1}"));
    EXPECT_EQ(lab()->control().setup(), OddSetup());
    EXPECT_FALSE(lab()->control().refusal().message.empty());
}

TEST_F(LabLinksTest, ThePrintoutIsOneA4PageWithTheSetupBallTableAndCollisionLog) {
    action("Laboratorium1").trigger();
    ASSERT_NE(lab(), nullptr);
    // The cradle: five balls and a log of collisions between them and the walls.
    ASSERT_TRUE(lab()->openSetupText(lab::WriteSetupFile(lab_control::PresetSetup(6))));
    for (int i = 0; i < 6; ++i) {
        QTest::mouseClick(testsupport::ControlNamed<QPushButton>(*lab(), "labNext"), Qt::LeftButton);
    }
    const lab_control::LabScreenControl& control = lab()->control();
    // Enough rows for the comparison with the printed log below to mean something.
    ASSERT_GE(control.CollisionTableNow().rows.size(), 6U);
    const QString pdf = dir.filePath(QStringLiteral("laboratorium.pdf"));
    // The date is passed in, so the page's date line does not depend on the day the test runs.
    ASSERT_TRUE(WriteLabPrintoutPdf(pdf, control, QDate(2027, 1, 2)));
    // KOLIDAR_KEEP_PDF=FOLDER keeps a copy to look at.
    if (const QString keep = qEnvironmentVariable("KOLIDAR_KEEP_PDF"); !keep.isEmpty()) {
        // QFile::copy does not overwrite, so an earlier copy has to go first.
        QFile::remove(QDir(keep).filePath(QStringLiteral("laboratorium.pdf")));
        QFile::copy(pdf, QDir(keep).filePath(QStringLiteral("laboratorium.pdf")));
    }
    const QString info = Poppler(QStringLiteral("pdfinfo"), {pdf});
    // The line break after the 1 keeps "10" or "12" pages from passing.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    // A4 is 210 x 297 mm; at 72 points to 25.4 mm that is 595.28 x 841.89, so the height may be
    // shown as 841 or 842, with or without decimals.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts"))))
        << info.toStdString();
    // With -layout, cells printed side by side stay on one line of text, which HoldsRow needs.
    const QString text = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Data: 2027-01-02"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("e = 1, ściany: tak, wymiary: 1D"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("kula 2: m = 1 kg, r = 0,125 m, x = 1,75 m"))) << text.toStdString();
    // The pictures' figures in their captions, as the window shows them beside the pictures.
    // Wrapped to the pictures' width: read in reading order, spaces for the breaks.
    const QString read = Poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
    EXPECT_TRUE(read.contains(QString::fromUtf8("suma: px = -1,50, py = 0,00 kg·m/s"))) << read.toStdString();
    // The two captions agree for a single moving mass of 1 kg: momentum 1.5 means 1.5 m/s, and
    // 1.5² / 2 = 1.125 J, shown as 1,13.
    EXPECT_TRUE(read.contains(QString::fromUtf8("kinetyczna = 1,13 J, ciepło = 0,00 J"))) << read.toStdString();
    const lab_control::TextTable balls = control.BallTableNow();
    // Without rows the loop below would pass having checked nothing.
    ASSERT_FALSE(balls.rows.empty());
    EXPECT_TRUE(HoldsRow(text, balls.headings)) << text.toStdString();
    for (const auto& row : balls.rows) EXPECT_TRUE(HoldsRow(text, row)) << row.front() << "\n" << text.toStdString();
    const lab_control::TextTable log = control.CollisionTableNow();
    for (const auto& row : log.rows) EXPECT_TRUE(HoldsRow(text, row)) << row.front() << "\n" << text.toStdString();
}

TEST_F(LabLinksTest, ALongLogPrintsItsLatestCollisionsOnOnePage) {
    action("Laboratorium1").trigger();
    ASSERT_NE(lab(), nullptr);
    ASSERT_TRUE(lab()->openSetupText(lab::WriteSetupFile(lab_control::PresetSetup(6))));
    // Ten more than one page prints, so that some collisions have to be left out.
    const int collisions = lab_control::kPrintedCollisionsAtMost + 10;
    auto* next = testsupport::ControlNamed<QPushButton>(*lab(), "labNext");
    // A disabled button also ends the loop, which could otherwise click forever; the check after
    // it then reports a log that is too short.
    while (static_cast<int>(lab()->control().CollisionTableNow().rows.size()) < collisions && next->isEnabled()) {
        QTest::mouseClick(next, Qt::LeftButton);
    }
    const lab_control::TextTable log = lab()->control().CollisionTableNow();
    ASSERT_GE(static_cast<int>(log.rows.size()), collisions);
    const QString pdf = dir.filePath(QStringLiteral("dlugi.pdf"));
    ASSERT_TRUE(WriteLabPrintoutPdf(pdf, lab()->control(), QDate(2027, 1, 2)));
    EXPECT_TRUE(
        Poppler(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    const QString text = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QString::fromUtf8("Wydrukowano ostatnie %1 z %2 zderzeń.")
                                  .arg(lab_control::kPrintedCollisionsAtMost)
                                  .arg(log.rows.size())))
        << text.toStdString();
    // The index of the oldest printed row. With exactly ten rows too many it is 10: rows 10 to the
    // last must be on the page, and row 9 must not. The length asserted above keeps the
    // subtraction, and first - 1, from going below zero.
    const size_t first = log.rows.size() - lab_control::kPrintedCollisionsAtMost;
    for (size_t i = first; i < log.rows.size(); ++i) EXPECT_TRUE(HoldsRow(text, log.rows[i])) << i;
    EXPECT_FALSE(HoldsRow(text, log.rows[first - 1]));
    // The folder does not exist, so the file cannot be created, and the function has to report
    // that by returning false.
    EXPECT_FALSE(WriteLabPrintoutPdf(dir.filePath(QStringLiteral("no-such-folder/l.pdf")), lab()->control(), {}));
}

}  // namespace
}  // namespace windowtest
