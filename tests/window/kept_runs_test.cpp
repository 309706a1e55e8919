// The runs list as a lesson's record on the desktop: kept in the user's
// data folder across a restart, a damaged file refused with a message,
// "Wyczyść" taken back with "Cofnij", and "Pauza przy zderzeniu".
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>

#include <optional>

#include "control/run_store.h"
#include "tests/window/form_fixture.h"
#include "ui/kept_runs_file.h"
#include "ui/measurements_window.h"

namespace windowtest {
namespace {

// A data folder of the test's own, for the program's lifetime in it.
class DataFolder {
public:
    DataFolder() : before_(qEnvironmentVariable("XDG_DATA_HOME")), had_(qEnvironmentVariableIsSet("XDG_DATA_HOME")) {
        qputenv("XDG_DATA_HOME", folder_.path().toUtf8());
    }
    ~DataFolder() {
        if (had_) {
            qputenv("XDG_DATA_HOME", before_.toUtf8());
        } else {
            qunsetenv("XDG_DATA_HOME");
        }
    }
    QString path() const { return folder_.path(); }
    QString store() const { return folder_.path() + QStringLiteral("/Kolidar/runs.txt"); }

private:
    QTemporaryDir folder_;
    QString before_;
    bool had_;
};

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class KeptRunsTest : public FormTest {
protected:
    KeptRunsTest() { form->KeepRunsIn(KeptRunsFile::DefaultPath()); }

    MeasurementsWindow& window() {
        auto* window = form->findChild<MeasurementsWindow*>(QStringLiteral("formPomiary"));
        if (window == nullptr || !window->isVisible()) action("Pomiary1").trigger();
        return *form->findChild<MeasurementsWindow*>(QStringLiteral("formPomiary"));
    }
    template <typename Control>
    Control& control(const char* name) {
        return *testsupport::ControlNamed<Control>(window(), name);
    }
    QTableWidget& runsList() { return control<QTableWidget>("listaPrzebiegow"); }
    QLabel& message() { return control<QLabel>("komunikatPrzebiegi"); }
    std::vector<QString> row(int r) {
        std::vector<QString> cells;
        cells.reserve(static_cast<size_t>(runsList().columnCount()));
        for (int c = 0; c < runsList().columnCount(); ++c) cells.push_back(runsList().item(r, c)->text());
        return cells;
    }
    // A run from Restart to its listing, with the impact slider at `impact`.
    void makeRun(int impact) {
        action("wyczysc1").trigger();
        slider("suwakb").setValue(impact);
        action("Start1").trigger();
        const int rows = runsList().rowCount();
        for (int tick = 0; tick < 1000 && runsList().rowCount() == rows; ++tick) form->TimerTicked();
        ASSERT_EQ(runsList().rowCount(), rows + 1);
    }
    // The program started anew in the same data folder.
    void restart() {
        form.reset();
        form = std::make_unique<MainWindow>(separator);
        form->KeepRunsIn(KeptRunsFile::DefaultPath());
    }

    DataFolder data;  // made before the window, which reads from it
};

TEST_F(KeptRunsTest, TheListSurvivesARestartInTheUsersDataFolder) {
    EXPECT_EQ(KeptRunsFile::DefaultPath(), data.store());
    EXPECT_FALSE(QFile::exists(data.store())) << "nothing kept before the first run";
    makeRun(100);
    makeRun(2);
    EXPECT_EQ(Contents(data.store()), QByteArray("kolidar-runs 1 2\n6 5 100\n6 5 2\n"));
    const std::vector<QString> first = row(0);
    const std::vector<QString> second = row(1);
    EXPECT_EQ(second[3], QStringLiteral("0.06")) << "b = 0,02: v1′ = v1 · b / 2, listed at its contact";

    restart();
    ASSERT_EQ(runsList().rowCount(), 2);
    EXPECT_EQ(row(0), first);
    EXPECT_EQ(row(1), second);
    EXPECT_TRUE(message().isHidden());
    // The list goes on from there, and is kept again.
    makeRun(0);
    EXPECT_EQ(Contents(data.store()), QByteArray("kolidar-runs 1 3\n6 5 100\n6 5 2\n6 5 0\n"));

    // Emptied is kept too.
    QTest::mouseClick(&control<QPushButton>("Wyczysc2"), Qt::LeftButton);
    EXPECT_EQ(Contents(data.store()), QByteArray("kolidar-runs 1 0\n"));
    restart();
    EXPECT_EQ(runsList().rowCount(), 0);
}

// A store that cannot be taken: an empty list, the reason in the window,
// and the file kept aside; the next run starts a sound store.
TEST_F(KeptRunsTest, ADamagedStoreGivesAMessageAndAnEmptyList) {
    for (const QByteArray& damaged : {QByteArray("kolidar-runs 1 2\n6 5 100\n6 5"), QByteArray("kolidar-runs 7 0\n"),
                                      QByteArray("\x89PNG\r\n\x1a\n", 8), QByteArray(2 << 20, '6')}) {
        SCOPED_TRACE(damaged.left(20).toStdString());
        Write(data.store(), damaged);
        restart();
        EXPECT_EQ(runsList().rowCount(), 0);
        EXPECT_TRUE(message().isVisible());
        EXPECT_EQ(message().text(),
                  QStringLiteral("Zachowanej listy przebiegów nie dało się odczytać; lista jest pusta."));
        EXPECT_EQ(Contents(data.store() + QStringLiteral(".damaged")), damaged);
        EXPECT_FALSE(QFile::exists(data.store()));

        makeRun(100);
        EXPECT_EQ(Contents(data.store()), QByteArray("kolidar-runs 1 1\n6 5 100\n"));
        EXPECT_TRUE(message().isHidden()) << "the list is kept again";
    }
}

// Where the list cannot be written, the window says why, and the runs stay listed.
TEST_F(KeptRunsTest, AStoreThatCannotBeWrittenIsSaidSo) {
    // A folder where the file should be: no file can replace it.
    ASSERT_TRUE(QDir().mkpath(data.store()));
    makeRun(100);
    EXPECT_EQ(runsList().rowCount(), 1);
    EXPECT_TRUE(message().isVisible());
    EXPECT_TRUE(message().text().startsWith(QStringLiteral("Nie udało się zachować listy przebiegów: ")))
        << message().text().toStdString();
}

TEST_F(KeptRunsTest, CofnijTakesWyczyscBackUntilTheNextRun) {
    makeRun(100);
    makeRun(0);
    auto& clear = control<QPushButton>("Wyczysc2");
    auto& undo = control<QPushButton>("Cofnij2");
    EXPECT_EQ(undo.text(), QStringLiteral("Cofnij"));
    EXPECT_EQ(undo.accessibleName(), QStringLiteral("Cofnij wyczyszczenie listy"));
    EXPECT_FALSE(undo.isEnabled());
    const std::vector<QString> first = row(0);
    const std::vector<QString> second = row(1);

    QTest::mouseClick(&clear, Qt::LeftButton);
    EXPECT_EQ(runsList().rowCount(), 0);
    EXPECT_TRUE(undo.isEnabled());
    QTest::mouseClick(&undo, Qt::LeftButton);
    ASSERT_EQ(runsList().rowCount(), 2);
    EXPECT_EQ(row(0), first);
    EXPECT_EQ(row(1), second);
    EXPECT_FALSE(undo.isEnabled());
    EXPECT_EQ(Contents(data.store()), QByteArray("kolidar-runs 1 2\n6 5 100\n6 5 0\n")) << "kept as taken back";

    QTest::mouseClick(&clear, Qt::LeftButton);
    makeRun(50);
    EXPECT_FALSE(undo.isEnabled()) << "a run listed since";
    EXPECT_EQ(runsList().rowCount(), 1);
}

// The box ticked, the timer stops on the contact tick; Start goes on.
TEST_F(KeptRunsTest, PauzaPrzyZderzeniuStopsTheTimerAtTheContact) {
    auto& pause = control<QCheckBox>("PauzaPrzyZderzeniu1");
    EXPECT_EQ(pause.text(), QStringLiteral("Pauza przy zderzeniu"));
    EXPECT_FALSE(pause.isChecked());
    QTest::keyClick(&pause, Qt::Key_Space);
    ASSERT_TRUE(pause.isChecked());
    action("Start1").trigger();
    const int ticks = tickUntilTimerOff(300);
    EXPECT_EQ(ticks, 90) << "the default run's balls touch at tick 90";
    EXPECT_EQ(state().hit, 1);
    EXPECT_EQ(runsList().rowCount(), 1);
    EXPECT_EQ(control<QLabel>("opisCzasu").text(), QStringLiteral("krok 90 z 90"));
    action("Start1").trigger();
    EXPECT_TRUE(timer().isActive());
    EXPECT_EQ(tickUntilTimerOff(300), 217 - 90);
}

// The program itself reads its store from the data folder at start-up: a
// damaged one is set aside before the window waits for its first event.
TEST(KeptRunsProgram, TheProgramReadsItsStoreFromTheDataFolder) {
    QTemporaryDir folder;
    const QString store = folder.path() + QStringLiteral("/Kolidar/runs.txt");
    Write(store, "kolidar-runs 1 1\n6 5 1000\n");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), folder.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KOLIDAR_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted());
    const QDeadlineTimer patience(60000);
    while (!QFile::exists(store + QStringLiteral(".damaged")) && !patience.hasExpired() &&
           program.state() == QProcess::Running) {
        QThread::msleep(20);
    }
    EXPECT_TRUE(QFile::exists(store + QStringLiteral(".damaged")));
    EXPECT_EQ(program.state(), QProcess::Running) << "no crash";
    program.terminate();
    program.waitForFinished(10000);
}

}  // namespace
}  // namespace windowtest
