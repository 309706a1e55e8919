// A Qt plugin that drives the real program through one default run, for the
// test that starts it on a Wayland desktop, where no X tool can press its
// keys.  Loaded through Qt's own mechanism for generic plugins
// (QT_QPA_GENERIC_PLUGINS with QT_PLUGIN_PATH), it needs nothing from the
// program but its widgets' names: once the main window is shown on screen it
// chooses Start, counts the animation timer's ticks until the timer stops
// (both balls have stopped), reports what it saw on stderr, and chooses
// Koniec, which ends the program with its own exit status.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QGenericPlugin>
#include <QGuiApplication>
#include <QSlider>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>

namespace {

// Far longer than the window takes to show, even on a busy machine.
constexpr int kWindowWaitMs = 30000;
constexpr int kPollMs = 20;

class RunDriver : public QObject {
public:
    RunDriver() {
        elapsed_.start();
        poll_.setInterval(kPollMs);
        connect(&poll_, &QTimer::timeout, this, &RunDriver::lookForWindow);
        poll_.start();
    }

private:
    static QWidget* mainWindow() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String("Form1")) return widget;
        }
        return nullptr;
    }

    static void fail(const char* what) {
        std::fprintf(stderr, "run driver: %s\n", what);
        QCoreApplication::exit(3);
    }

    void lookForWindow() {
        QWidget* window = mainWindow();
        const bool shown = window != nullptr && window->isVisible() && window->windowHandle() != nullptr &&
                           window->windowHandle()->isExposed();
        if (!shown) {
            if (elapsed_.elapsed() > kWindowWaitMs) {
                poll_.stop();
                fail("the main window was not shown on screen");
            }
            return;
        }
        poll_.stop();
        start(*window);
    }

    void start(QWidget& window) {
        auto* start = window.findChild<QAction*>(QStringLiteral("Start1"));
        quit_ = window.findChild<QAction*>(QStringLiteral("Koniec1"));
        timer_ = window.findChild<QTimer*>(QStringLiteral("Timer1"));
        if (start == nullptr || quit_ == nullptr || timer_ == nullptr) return fail("a command or the timer is missing");
        const auto* speed = window.findChild<QSlider*>(QStringLiteral("suwakv1"));
        const auto* mass = window.findChild<QSlider*>(QStringLiteral("suwakm1"));
        const auto* impact = window.findChild<QSlider*>(QStringLiteral("suwakb"));
        if (speed == nullptr || mass == nullptr || impact == nullptr) return fail("a slider is missing");
        std::fprintf(stderr, "run driver: platform %s, window shown, sliders %d %d %d\n",
                     qPrintable(QGuiApplication::platformName()), speed->value(), mass->value(), impact->value());
        // Connected after the window's own handler, so it sees each tick
        // after the window has drawn it, and the timer stopped by the last.
        connect(timer_, &QTimer::timeout, this, &RunDriver::tick);
        start->trigger();
        if (!timer_->isActive()) fail("Start did not start the animation");
    }

    void tick() {
        ++ticks_;
        if (timer_->isActive()) return;
        std::fprintf(stderr, "run driver: the balls stopped after %d ticks\n", ticks_);
        // Queued, as a click would come: not from inside the timer's signal.
        QTimer::singleShot(0, quit_, &QAction::trigger);
    }

    QTimer poll_;
    QElapsedTimer elapsed_;
    QAction* quit_ = nullptr;
    QTimer* timer_ = nullptr;
    int ticks_ = 0;
};

}  // namespace

class RunDriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "run_driver.json")

public:
    QObject* create(const QString& key, const QString& /*parameters*/) override {
        if (key.compare(QLatin1String("kolidar_run_driver"), Qt::CaseInsensitive) != 0) return nullptr;
        // The driver is the application's child, deleted with its other
        // children.  Qt deletes the object returned here itself, in the
        // application's last destructor, where deleting the driver with its
        // timer crashed the program.
        (new RunDriver)->setParent(QCoreApplication::instance());
        return new QObject;
    }
};

#include "run_driver.moc"
