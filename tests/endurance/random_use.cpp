#include "tests/endurance/random_use.h"

#include <QDialog>

#include <memory>
#include <random>
#include <sstream>

#include "tests/endurance/state_bits.h"
#include "tests/window/form_fixture.h"
#include "tests/window/modal_dialog.h"

namespace endurance {
namespace {

constexpr const char* kSeparator = ".";

struct Weighted {
    Action action;
    int weight;  // per mille
};

// Mostly ticks, so that runs get far enough to collide and to end by
// themselves between the rarer commands; dialogs are the slowest events.
constexpr Weighted kMix[] = {
    {Action::Tick, 782},      {Action::Start, 50},          {Action::Stop, 30},
    {Action::Restart, 10},    {Action::MoveSpeed, 40},      {Action::MoveMass, 40},
    {Action::MoveImpact, 40}, {Action::OpenDescription, 4}, {Action::OpenAbout, 4},
};

const char* NameOf(Action action) {
    switch (action) {
        case Action::Start:
            return "Start";
        case Action::Stop:
            return "Stop";
        case Action::Restart:
            return "Restart";
        case Action::MoveSpeed:
            return "suwakv1";
        case Action::MoveMass:
            return "suwakm1";
        case Action::MoveImpact:
            return "suwakb";
        case Action::Tick:
            return "Tick";
        case Action::OpenDescription:
            return "Opis programu";
        case Action::OpenAbout:
            return "O programie";
    }
    return "?";
}

bool IsSliderMove(Action action) {
    return action == Action::MoveSpeed || action == Action::MoveMass || action == Action::MoveImpact;
}

std::string Text(const UserEvent& event) {
    std::string text = NameOf(event.action);
    if (IsSliderMove(event.action)) text += "=" + std::to_string(event.position);
    return text;
}

}  // namespace

std::vector<UserEvent> RandomEvents(uint64_t seed, int count) {
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<int> perMille(0, 999);
    std::vector<UserEvent> events;
    events.reserve(static_cast<size_t>(count));
    while (static_cast<int>(events.size()) < count) {
        int pick = perMille(random);
        Action action = Action::Tick;
        for (const Weighted& entry : kMix) {
            if (pick < entry.weight) {
                action = entry.action;
                break;
            }
            pick -= entry.weight;
        }
        UserEvent event{action};
        if (action == Action::MoveSpeed)
            event.position = std::uniform_int_distribution(sim::kSpeedMin, sim::kSpeedMax)(random);
        if (action == Action::MoveMass)
            event.position = std::uniform_int_distribution(sim::kMassMin, sim::kMassMax)(random);
        if (action == Action::MoveImpact)
            event.position = std::uniform_int_distribution(sim::kImpactMin, sim::kImpactMax)(random);
        events.push_back(event);
    }
    return events;
}

std::string Describe(std::span<const UserEvent> events) {
    std::ostringstream out;
    for (size_t i = 0; i < events.size();) {
        const std::string text = Text(events[i]);
        size_t repeats = 1;
        while (i + repeats < events.size() && Text(events[i + repeats]) == text) ++repeats;
        if (i > 0) out << ", ";
        out << text;
        if (repeats > 1) out << " x" << repeats;
        i += repeats;
    }
    return out.str();
}

WindowModel::WindowModel(const std::string& decimalSeparator)
    : separator_(decimalSeparator), status_(windowtest::kStatusAtStartUp) {
    sim::restart(state_, speed_, mass_, impact_);
    redraw();
}

void WindowModel::redraw() {
    const int hitBefore = state_.hit;
    frame_.Draw(state_, separator_, [this] {
        if (timerOn_) ++coverage_.runsEndedByThemselves;
        timerOn_ = false;
    });
    if (state_.hit && !hitBefore) ++coverage_.collisions;
}

void WindowModel::tick() {
    if (timerOn_) redraw();
}

void WindowModel::moveSlider(int& position, int to) {
    position = to;
    ++coverage_.sliderMovesWhileIdle;
}

std::optional<std::string> WindowModel::apply(const UserEvent& event, int ticksBehindDialog) {
    const bool idle = slidersEnabled_;
    const bool running = timerOn_;
    switch (event.action) {
        case Action::Start:
            if (idle)
                ++coverage_.startsFromIdle;
            else if (running)
                ++coverage_.startsWhileRunning;
            else
                ++coverage_.startsFromPaused;
            if (!running && state_.out1 && state_.out2) ++coverage_.startsAfterTheEnd;
            timerOn_ = true;
            state_.dt = sim::kRunningDt;
            slidersEnabled_ = false;
            status_ = windowtest::kStatusRunning;
            break;
        case Action::Stop:
            if (running) ++coverage_.stopsWhileRunning;
            timerOn_ = false;
            break;
        case Action::Restart:
            if (idle)
                ++coverage_.restartsFromIdle;
            else if (running)
                ++coverage_.restartsFromRunning;
            else
                ++coverage_.restartsFromPaused;
            timerOn_ = false;
            slidersEnabled_ = true;
            status_ = windowtest::kStatusAfterRestart;
            sim::restart(state_, speed_, mass_, impact_);
            redraw();
            break;
        case Action::MoveSpeed:
        case Action::MoveMass:
        case Action::MoveImpact:
            if (!slidersEnabled_) {
                ++coverage_.sliderMovesRefused;
                break;
            }
            if (event.action == Action::MoveSpeed) {
                moveSlider(speed_, event.position);
                state_.v1 = static_cast<double>(speed_ * state_.k);
                redraw();
            } else if (event.action == Action::MoveMass) {
                moveSlider(mass_, event.position);
                state_.m = sim::MassRatioFromPosition(mass_);
            } else {
                moveSlider(impact_, event.position);
                state_.b = sim::ImpactFromPosition(impact_);
                redraw();
            }
            break;
        case Action::Tick:
            tick();
            break;
        case Action::OpenDescription:
        case Action::OpenAbout:
            // The dialog is modal, but the timer goes on ticking behind it.
            if (running) ++coverage_.dialogsWhileRunning;
            coverage_.ticksBehindDialogs += ticksBehindDialog;
            for (int n = 0; n < ticksBehindDialog; ++n) {
                if (!timerOn_) return "the timer ticked behind the dialog although it should be off";
                tick();
            }
            break;
    }
    return std::nullopt;
}

namespace {

// The real window, driven the way a user and the timer would drive it.
class PlayedWindow {
public:
    PlayedWindow() : form_(std::make_unique<TForm1>(kSeparator)) {}

    // Carries out the event; returns the ticks the timer made behind a dialog.
    int apply(const UserEvent& event) {
        const int ticksBehindDialog = carryOut(event);
        // What the event posted would be delivered by the event loop, which
        // does not run here; timers stay out so that only the listed ticks count.
        QCoreApplication::sendPostedEvents();
        return ticksBehindDialog;
    }

    // Where the window differs from the model; empty if nowhere.
    std::string differencesFrom(const WindowModel& model);

private:
    int carryOut(const UserEvent& event) {
        switch (event.action) {
            case Action::Start:
                form_->Start1Click();
                break;
            case Action::Stop:
                form_->Stop11Click();
                break;
            case Action::Restart:
                form_->wyczysc1Click();
                break;
            case Action::MoveSpeed:
                move("suwakv1", event.position);
                break;
            case Action::MoveMass:
                move("suwakm1", event.position);
                break;
            case Action::MoveImpact:
                move("suwakb", event.position);
                break;
            case Action::Tick:
                // Only a running timer ticks.
                if (timer().isActive()) form_->Timer1Timer();
                break;
            case Action::OpenDescription:
                return openDialog(&TForm1::Opisprogramu1Click);
            case Action::OpenAbout:
                return openDialog(&TForm1::Oprogramie1Click);
        }
        return 0;
    }

    QTimer& timer() { return *windowtest::Control<QTimer>(*form_, "Timer1"); }
    QSlider& slider(const char* name) { return *windowtest::Control<QSlider>(*form_, name); }
    FramePicture& picture() { return *windowtest::Control<FramePicture>(*form_, "wykres1"); }

    // A user can drag only an enabled slider; on a locked one even the keys
    // do nothing.
    void move(const char* name, int position) {
        QSlider& target = slider(name);
        if (target.isEnabled()) {
            target.setValue(position);
        } else {
            QTest::keyClick(&target, Qt::Key_End);
        }
    }

    int openDialog(void (TForm1::*open)()) {
        int ticks = 0;
        const QMetaObject::Connection counting = QObject::connect(&timer(), &QTimer::timeout, [&ticks] { ++ticks; });
        {
            const windowtest::ModalDialogAccepter accepter;
            (form_.get()->*open)();
        }
        QObject::disconnect(counting);
        windowtest::DeleteClosedDialogs();
        return ticks;
    }

    std::unique_ptr<TForm1> form_;
};

std::string PlayedWindow::differencesFrom(const WindowModel& model) {
    std::ostringstream out;
    if (timer().isActive() != model.timerOn())
        out << "Timer1 " << (timer().isActive() ? "on" : "off") << ", expected " << (model.timerOn() ? "on" : "off")
            << "\n";
    if (Bits(form_->state().dt) != Bits(model.state().dt))
        out << "dt " << form_->state().dt << ", expected " << model.state().dt << "\n";
    for (const char* name : {"suwakv1", "suwakm1", "suwakb"}) {
        if (slider(name).isEnabled() != model.slidersEnabled())
            out << name << (slider(name).isEnabled() ? " enabled" : " disabled") << ", expected "
                << (model.slidersEnabled() ? "enabled" : "disabled") << "\n";
    }
    const QString status = windowtest::Control<QLabel>(*form_, "StaticText1")->text();
    if (status != model.status())
        out << "status \"" << status.toStdString() << "\", expected \"" << model.status().toStdString() << "\"\n";
    const std::string state = StateDifferences(form_->state(), model.state());
    if (!state.empty()) out << "SimState differs (window != model):\n" << state;
    if (windowtest::Shown(picture()) != model.picture()) out << "the picture differs from the model's frame\n";
    if (!form_->findChildren<QDialog*>().isEmpty()) out << "a closed dialog is still a child of the window\n";
    return out.str();
}

}  // namespace

std::optional<SequenceFailure> Play(std::span<const UserEvent> events, Coverage* coverage) {
    PlayedWindow window;
    WindowModel model(kSeparator);
    std::optional<SequenceFailure> failure;
    for (size_t i = 0; i < events.size() && !failure; ++i) {
        const int ticksBehindDialog = window.apply(events[i]);
        if (auto impossible = model.apply(events[i], ticksBehindDialog)) {
            failure = SequenceFailure{i, *impossible};
        } else if (std::string differences = window.differencesFrom(model); !differences.empty()) {
            failure = SequenceFailure{i, differences};
        }
    }
    if (coverage != nullptr) *coverage = model.coverage();
    return failure;
}

}  // namespace endurance
