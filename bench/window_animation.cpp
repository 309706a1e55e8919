// One animation in a real window, for scripts/measure-lab-window: the main
// window's default run, or "Laboratorium" with five balls ("Rozbicie") and
// everything shown (momentum arrows, paths, the centre of mass), set up and
// started through its own controls as a user would.  After a second to
// settle it runs for as long as the default run lasts and prints the
// process's CPU time over that time as a share of one core; the script runs
// both side by side on the same display.
//   window_animation main|lab
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "ui/lab_window.h"
#include "ui/main_window.h"

namespace {

// The default run: 217 ticks of 30 ms.
constexpr int kAnimationMs = 6600;
constexpr int kSettleMs = 1000;

double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

template <typename T>
T& Named(QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr) {
        std::fprintf(stderr, "no %s in the window\n", name);
        std::exit(2);
    }
    return *found;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::string which = argc > 1 ? argv[1] : "";
    if (which != "main" && which != "lab") {
        std::fprintf(stderr, "usage: window_animation main|lab\n");
        return 2;
    }
    std::unique_ptr<QWidget> window;
    std::function<void()> start;
    if (which == "main") {
        auto main = std::make_unique<MainWindow>(".");
        QAction& startAction = Named<QAction>(*main, "Start1");
        start = [&startAction] { startAction.trigger(); };
        window = std::move(main);
    } else {
        auto lab = std::make_unique<LabWindow>(".");
        QComboBox& presets = Named<QComboBox>(*lab, "labPresets");
        presets.setCurrentIndex(7);  // "Rozbicie", as a user picks it
        Q_EMIT presets.activated(7);
        for (const char* option : {"labMomenta", "labPaths", "labCentreOfMass"}) {
            Named<QCheckBox>(*lab, option).setChecked(true);
        }
        QPushButton& startButton = Named<QPushButton>(*lab, "labStart");
        start = [&startButton] { startButton.click(); };
        window = std::move(lab);
    }
    window->show();
    double cpu0 = 0.0;
    QElapsedTimer wall;
    QTimer::singleShot(kSettleMs, [&] {
        cpu0 = CpuSeconds();
        wall.start();
        start();
        QTimer::singleShot(kAnimationMs, [&] {
            const double cpu = CpuSeconds() - cpu0;
            std::printf("%.3f\n", 100.0 * cpu / (static_cast<double>(wall.nsecsElapsed()) / 1e9));
            std::fflush(stdout);
            app.quit();
        });
    });
    return QApplication::exec();
}
