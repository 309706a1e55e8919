#include "tests/desktop/x_desktop.h"

#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QThread>

#include <chrono>
#include <cstdio>

namespace {

using namespace std::chrono_literals;

// How long anything here is waited for, on the clock: only something that
// never comes waits it out, so it is set for the busiest machine, where a
// program's start alone can take many seconds.
constexpr auto kPatience = 90s;
// How many times a desktop is begun before the test is told it has none.
constexpr int kDesktopAttempts = 3;
constexpr auto kPoll = 50ms;
// A window is at rest when it has not moved for this long.
constexpr auto kRest = 300ms;
// The root window's property that openbox's start-up command sets.
const QString kReadyMark = QStringLiteral("_KOLIDAR_TEST_DESKTOP_READY");

using Clock = std::chrono::steady_clock;

// Polls until `ready` holds or `patience` has passed since the call.
template <typename Ready>
bool WaitFor(Ready ready, Clock::duration patience = kPatience) {
    const Clock::time_point deadline = Clock::now() + patience;
    while (!ready()) {
        if (Clock::now() >= deadline) return false;
        QThread::msleep(kPoll.count());
    }
    return true;
}

// The numbers after "label:" in xwininfo's report, or -1.
int Field(const QString& report, const QString& label) {
    const QRegularExpression pattern(QRegularExpression::escape(label) + QStringLiteral(":\\s*(-?\\d+)"));
    const QRegularExpressionMatch match = pattern.match(report);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// "NAME = 1, 2, 3, 4" or "NAME(CARDINAL) = 1, 2, 3, 4" as printed by xprop.
std::vector<int> Cardinals(const QString& report) {
    std::vector<int> values;
    const qsizetype equals = report.indexOf(QLatin1Char('='));
    if (equals < 0) return values;
    for (const QString& value : report.mid(equals + 1).split(QLatin1Char(','))) {
        bool ok = false;
        const int number = value.trimmed().toInt(&ok);
        if (!ok) return {};
        values.push_back(number);
    }
    return values;
}

}  // namespace

XDesktop::XDesktop(QSize screen) {
    // The server's and the window manager's messages go straight to the
    // test's own: nothing here runs an event loop that would read them, and
    // a program whose unread pipe fills up stops in its next write.
    server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    windowManager_.setProcessChannelMode(QProcess::ForwardedChannels);
    // A desktop that has not come up in its time is begun again on a new
    // server, in case a server or openbox stops on its way up.  The whole
    // wait stays within the patience.
    const Clock::time_point deadline = Clock::now() + kPatience;
    for (int attempt = 0; attempt < kDesktopAttempts; ++attempt) {
        failure_.clear();
        if (startDesktop(screen, (deadline - Clock::now()) / (kDesktopAttempts - attempt))) return;
        std::fprintf(stderr, "XDesktop: %s; beginning again\n", qPrintable(failure_));
        stopDesktop();
    }
}

bool XDesktop::startDesktop(QSize screen, Clock::duration patience) {
    // The server picks a free display and writes its number to stdout.
    server_.start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                   QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp")});
    const bool numbered = server_.waitForStarted() && WaitFor(
                                                          [this] {
                                                              server_.waitForReadyRead(0);
                                                              return server_.canReadLine();
                                                          },
                                                          patience);
    if (!numbered) {
        failure_ = QStringLiteral("Xvfb did not start (its messages are above)");
        return false;
    }
    display_ = QLatin1Char(':') + QString::fromLatin1(server_.readLine()).trimmed();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    windowManager_.setProcessEnvironment(environment);
    // Openbox names itself the screen's window manager (_NET_SUPPORTING_WM_CHECK)
    // as soon as it has taken the screen, well before it has finished
    // starting; a window mapped in between is never framed.  On a loaded
    // machine that happened to most windows started at the first sight of
    // the name.  Openbox runs its start-up command only once it is running,
    // so that command marks the desktop ready.
    windowManager_.start(QStringLiteral("openbox"),
                         {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                          QStringLiteral("xprop -root -f %1 8s -set %1 yes").arg(kReadyMark)});
    // Without an event loop, only a wait notices that a process ended; an
    // openbox that has ended is not waited for any longer.
    const auto ended = [](QProcess& process) {
        process.waitForFinished(0);
        return process.state() == QProcess::NotRunning;
    };
    bool ready = false;
    if (windowManager_.waitForStarted()) {
        WaitFor(
            [&] {
                ready = run(QStringLiteral("xprop"), {QStringLiteral("-root"), kReadyMark}).contains("= \"yes\"");
                return ready || ended(windowManager_);
            },
            patience);
    }
    if (!ready) {
        failure_ = QStringLiteral("openbox did not start on ") + display_ +
                   (ended(windowManager_) ? QStringLiteral(": it ended with status %1").arg(windowManager_.exitCode())
                                          : QStringLiteral(": it runs, but has not finished starting")) +
                   (ended(server_) ? QStringLiteral(", and Xvfb has ended") : QStringLiteral(", and Xvfb runs")) +
                   QStringLiteral(" (their messages are above)");
    }
    return ready;
}

void XDesktop::stopDesktop() {
    for (QProcess* process : {&windowManager_, &server_}) {
        if (process->state() == QProcess::NotRunning) continue;
        process->terminate();
        if (!process->waitForFinished()) process->kill();
    }
}

XDesktop::~XDesktop() {
    // Clients first, so that none dies of a lost display.
    endPrograms();
    stopDesktop();
}

void XDesktop::start(const QString& program, const QStringList& arguments, const QStringList& environment) {
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    variables.remove(QStringLiteral("WAYLAND_DISPLAY"));
    variables.insert(QStringLiteral("DISPLAY"), display_);
    variables.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    for (const QString& variable : environment) {
        variables.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    }
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(variables);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(program, arguments);
    process->waitForStarted();
    programs_.push_back(std::move(process));
}

void XDesktop::endPrograms() {
    for (auto& program : programs_) {
        program->terminate();
        if (!program->waitForFinished()) program->kill();
    }
    programs_.clear();
}

std::optional<XDesktop::Window> XDesktop::framedWindow(const QString& title) {
    const auto look = [&]() -> std::optional<Window> {
        const QString report =
            QString::fromLocal8Bit(run(QStringLiteral("xwininfo"), {QStringLiteral("-name"), title}));
        if (!report.contains(QStringLiteral("IsViewable"))) return std::nullopt;
        const QRegularExpressionMatch id = QRegularExpression(QStringLiteral("Window id: (0x[0-9a-f]+)")).match(report);
        Window window{id.captured(1),
                      QRect(Field(report, QStringLiteral("Absolute upper-left X")),
                            Field(report, QStringLiteral("Absolute upper-left Y")),
                            Field(report, QStringLiteral("Width")), Field(report, QStringLiteral("Height"))),
                      {}};
        const std::vector<int> extents = Cardinals(QString::fromLocal8Bit(
            run(QStringLiteral("xprop"), {QStringLiteral("-id"), window.id, QStringLiteral("_NET_FRAME_EXTENTS")})));
        if (extents.size() != 4) return std::nullopt;                             // not framed yet
        window.frame = QMargins(extents[0], extents[2], extents[1], extents[3]);  // left, right, top, bottom
        return window;
    };
    std::optional<Window> seen;
    if (!WaitFor([&] { return (seen = look()).has_value(); })) {
        Report(QStringLiteral("no framed window titled \"%1\"").arg(title));
        return std::nullopt;
    }
    // The program may move the window once more when it learns the frame.
    std::optional<Window> rested;
    const bool atRest = WaitFor([&] {
        QThread::msleep(kRest.count());
        std::optional<Window> now = look();
        if (now && now->client == seen->client) rested = now;
        seen = now ? now : seen;
        return rested.has_value();
    });
    if (!atRest) Report(QStringLiteral("the window titled \"%1\" never came to rest").arg(title));
    return rested;
}

void XDesktop::Report(const QString& what) {
    // Why a test found no window, for whoever reads its log: whether the
    // programs still run, and what the server lists.
    QString report = what + QStringLiteral(" on ") + display_ + QStringLiteral(" after %1 s; ").arg(kPatience.count());
    for (const auto& program : programs_) {
        report += program->program() + (program->state() == QProcess::NotRunning
                                             ? QStringLiteral(" ended with %1; ").arg(program->exitCode())
                                             : QStringLiteral(" runs; "));
    }
    report += QStringLiteral("the windows: ") +
              QString::fromLocal8Bit(run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")}));
    std::fprintf(stderr, "%s\n", report.toLocal8Bit().constData());
}

QRect XDesktop::workArea() {
    const std::vector<int> area = Cardinals(QString::fromLocal8Bit(
        run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")})));
    if (area.size() < 4) return {};
    return {area[0], area[1], area[2], area[3]};
}

QByteArray XDesktop::pixels(const Window& window) {
    // A window that has just been framed may still be painting, more so on a
    // busy machine: its pixels count once two looks a rest apart agree.
    QByteArray last = look(window);
    WaitFor([&] {
        QThread::msleep(kRest.count());
        QByteArray now = look(window);
        const bool same = now == last;
        last = std::move(now);
        return same;
    });
    return last;
}

QByteArray XDesktop::look(const Window& window) {
    const QByteArray dump = run(QStringLiteral("xwd"), {QStringLiteral("-silent"), QStringLiteral("-id"), window.id});
    if (dump.size() < 4) return {};
    // The header (its size is the first big-endian word) holds the window's
    // name and position; the colour map and the pixels follow it.
    const auto byte = [&](int i) { return static_cast<quint32>(static_cast<unsigned char>(dump[i])); };
    const quint32 headerSize = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
    return dump.mid(headerSize);
}

QByteArray XDesktop::run(const QString& tool, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    process.setProcessEnvironment(environment);
    process.start(tool, arguments);
    if (!process.waitForFinished()) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return process.readAllStandardOutput();
}
