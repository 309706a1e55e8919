// A freshly started main window and typed access to its controls.
#pragma once

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "appearance/status_texts.h"
#include "render/qt/qt_frame.h"
#include "sim/simulation.h"
#include "tests/support/controls.h"
#include "ui/frame_picture.h"
#include "ui/main_window.h"

namespace windowtest {

inline const QString kStatusAtStartUp = QStringLiteral("Ustaw parametry i nasiśnij Start");
inline const QString kStatusAfterRestart = QStringLiteral("Ustaw parametry i nasiśnij \"Start\"");
inline const QString kStatusRunning = QStringLiteral("Aby zmienić parametry wybierz \"Restart\"");

// What the picture shows, as the screen would get it.
inline QImage Shown(FramePicture& picture) { return picture.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// What the screen has received of the picture: the window's contents as
// the windowing system holds them, so parts that were painted but never
// repainted after a change show their old pixels.
inline QImage OnScreen(FramePicture& picture) {
    const QPoint origin = picture.mapTo(picture.window(), QPoint(0, 0));
    return picture.screen()
        ->grabWindow(picture.window()->winId(), origin.x(), origin.y(), picture.width(), picture.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The frame the window shows after one step from `before`, drawn
// independently of the window.
inline QImage ReferenceFrame(sim::SimState before, const std::string& separator) {
    render::QtFrame frame(1.0);
    sim::Step(before);
    frame.Draw(before, separator);
    return frame.image().convertToFormat(QImage::Format_RGB32);
}

class FormTest : public ::testing::Test {
protected:
    explicit FormTest(std::string separator = ".")
        : separator(std::move(separator)), form(std::make_unique<MainWindow>(this->separator)) {}

    QTimer& timer() { return *testsupport::ControlNamed<QTimer>(*form, "Timer1"); }
    QSlider& slider(const char* name) { return *testsupport::ControlNamed<QSlider>(*form, name); }
    QLabel& label(const char* name) { return *testsupport::ControlNamed<QLabel>(*form, name); }
    QAction& action(const char* name) { return *testsupport::ControlNamed<QAction>(*form, name); }
    FramePicture& picture() { return *testsupport::ControlNamed<FramePicture>(*form, "wykres1"); }
    const sim::SimState& state() const { return form->state(); }

    bool slidersEnabled() {
        const bool speed = slider("suwakv1").isEnabled();
        EXPECT_EQ(speed, slider("suwakm1").isEnabled());
        EXPECT_EQ(speed, slider("suwakb").isEnabled());
        return speed;
    }

    // Ticks through the timer's handler until the timer goes off; returns the
    // number of ticks, or 0 if it was still on after maxTicks.
    int tickUntilTimerOff(int maxTicks, sim::SimState* stateBeforeLastTick = nullptr) {
        for (int tick = 1; tick <= maxTicks; ++tick) {
            if (stateBeforeLastTick != nullptr) *stateBeforeLastTick = state();
            form->TimerTicked();
            if (!timer().isActive()) return tick;
        }
        return 0;
    }

    const std::string separator;
    std::unique_ptr<MainWindow> form;
};

}  // namespace windowtest
