/*
 * Draws a seeded list of user events, plays it in step on a real MainWindow and on a WindowModel,
 * and reports the first event after which the two differ. Play is where they meet: the window
 * takes the event first and returns how many timer ticks ran behind a dialog, and the model is
 * then given that count, because it cannot be worked out from the event. The model keeps its own
 * SimState and frame, and its run state follows from two flags, timer on and sliders enabled. The
 * kSliders table serves drawing, describing and playing slider moves alike.
 */
#include "tests/endurance/random_use.h"

#include <QDialog>

#include <memory>
#include <random>
#include <sstream>
#include <utility>

#include "tests/support/state_bits.h"
#include "tests/support/modal_dialogs.h"
#include "tests/window/form_fixture.h"

namespace endurance {
namespace {

// Play hands this to both the window and the model; with different separators their readouts, and
// so their pictures, could differ.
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

struct SliderRange {
    Action move;
    const char* name;
    int minimum, maximum;
};

// Text takes the name from here, RandomEvents the limits and PlayedWindow the control to move, so
// a new slider action needs a row here besides its cases in the switches.
constexpr SliderRange kSliders[] = {
    {Action::MoveSpeed, "suwakv1", sim::kSpeedMin, sim::kSpeedMax},
    {Action::MoveMass, "suwakm1", sim::kMassMin, sim::kMassMax},
    {Action::MoveImpact, "suwakb", sim::kImpactMin, sim::kImpactMax},
};

// Null means the action is not a slider move, which Text and RandomEvents use as their test.
const SliderRange* SliderMovedBy(Action action) {
    for (const SliderRange& slider : kSliders) {
        if (slider.move == action) return &slider;
    }
    return nullptr;
}

std::string Text(const UserEvent& event) {
    if (const SliderRange* slider = SliderMovedBy(event.action)) {
        return std::string(slider->name) + "=" + std::to_string(event.position);
    }
    switch (event.action) {
        case Action::Start: return "Start";
        case Action::Stop: return "Stop";
        case Action::Restart: return "Restart";
        case Action::Tick: return "Tick";
        case Action::OpenDescription: return "Opis programu";
        case Action::OpenAbout: return "O programie";
        default: return "?";
    }
}

// Takes weights off the pick until it falls inside an entry: 840 leaves 58 after Tick and 8 after
// Start, which is below 30 and gives Stop. The weights add up to 1000, so the final return is a
// fallback for a table that sums to less. Changing or reordering the weights changes what a given
// seed plays.
Action PickAction(std::mt19937_64& random) {
    int pick = std::uniform_int_distribution(0, 999)(random);
    for (const Weighted& entry : kMix) {
        if (pick < entry.weight) return entry.action;
        pick -= entry.weight;
    }
    return Action::Tick;
}

}  // namespace

// Events are drawn one after another from a single generator, so a larger count extends the same
// sequence. The standard leaves the distribution's algorithm open, so a seed may give other events
// with another standard library. The count must not be negative, as reserve would receive a huge
// size.
std::vector<UserEvent> RandomEvents(uint64_t seed, int count) {
    std::mt19937_64 random(seed);
    std::vector<UserEvent> events;
    events.reserve(static_cast<size_t>(count));
    while (static_cast<int>(events.size()) < count) {
        UserEvent event{PickAction(random)};
        if (const SliderRange* slider = SliderMovedBy(event.action)) {
            // This extra draw is made for slider moves alone, and both limits can come up.
            event.position = std::uniform_int_distribution(slider->minimum, slider->maximum)(random);
        }
        events.push_back(event);
    }
    return events;
}

// Merges neighbours whose texts are equal: Start, Tick, Tick becomes "Start, Tick x2". Moves of
// one slider merge only when they aim at the same position.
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

// Begins like a restart with the default slider positions, including the one step and frame that
// redraw makes while the timer is off.
WindowModel::WindowModel(std::string decimalSeparator)
    : separator_(std::move(decimalSeparator)), status_(windowtest::kStatusAtStartUp) {
    sim::Restart(state_, speed_, mass_, impact_);
    redraw();
}

std::optional<std::string> WindowModel::apply(const UserEvent& event, int ticksBehindDialog) {
    switch (event.action) {
        case Action::Start: start(); break;
        case Action::Stop: stop(); break;
        case Action::Restart: restartExperiment(); break;
        case Action::MoveSpeed:
        case Action::MoveMass:
        case Action::MoveImpact: moveSlider(event); break;
        case Action::Tick: tick(); break;
        case Action::OpenDescription:
        case Action::OpenAbout: return tickBehindDialog(ticksBehindDialog);
    }
    return std::nullopt;
}

// Sliders enabled means idle; otherwise the timer tells running from paused. Callers must count
// before they change either flag, or the command is booked under the state it leads to.
int& WindowModel::countIn(ByRunState& counts) const {
    if (slidersEnabled_) return counts.idle;
    return timerOn_ ? counts.running : counts.paused;
}

void WindowModel::redraw() {
    // Every new frame follows one step of the experiment.
    const int hitBefore = state_.hit;
    if (sim::Step(state_)) {
        // Restart and slider moves also come through here with the timer off, and a stop reported
        // then is not the end of a run.
        if (timerOn_) ++coverage_.runsEndedByThemselves;
        timerOn_ = false;
    }
    frame_.Draw(state_, separator_);
    if (state_.hit && !hitBefore) ++coverage_.collisions;
}

void WindowModel::tick() {
    if (timerOn_) redraw();
}

// Leaves the experiment where it stands, so it also resumes a paused run. Nothing is drawn until
// the next tick.
void WindowModel::start() {
    ++countIn(coverage_.starts);
    if (!timerOn_ && state_.out1 && state_.out2) ++coverage_.startsAfterTheEnd;
    timerOn_ = true;
    state_.dt = sim::kRunningDt;
    slidersEnabled_ = false;
    status_ = windowtest::kStatusRunning;
}

// The sliders stay locked and the status text stays as it was, which is what makes the state
// paused and not idle.
void WindowModel::stop() {
    if (timerOn_) ++coverage_.stopsWhileRunning;
    timerOn_ = false;
}

// The slider positions survive a restart and feed the new experiment. The timer goes off before
// redraw, so that frame cannot count as the end of a run.
void WindowModel::restartExperiment() {
    ++countIn(coverage_.restarts);
    timerOn_ = false;
    slidersEnabled_ = true;
    status_ = windowtest::kStatusAfterRestart;
    sim::Restart(state_, speed_, mass_, impact_);
    redraw();
}

// A refused move must leave the stored position alone too, since the next restart would otherwise
// pick it up.
void WindowModel::moveSlider(const UserEvent& event) {
    if (!slidersEnabled_) {
        ++coverage_.sliderMovesRefused;
        return;
    }
    ++coverage_.sliderMovesWhileIdle;
    switch (event.action) {
        case Action::MoveSpeed:
            speed_ = event.position;
            state_.v1 = static_cast<double>(speed_ * state_.k);
            redraw();
            break;
        case Action::MoveMass:
            // The mass ratio does not show before the collision: no redraw.
            mass_ = event.position;
            state_.m = sim::MassRatioFromPosition(mass_);
            break;
        default:
            impact_ = event.position;
            state_.b = sim::ImpactFromPosition(impact_);
            redraw();
            break;
    }
}

// A tick can end the run and switch the timer off, after which no further tick is possible. If
// three ticks are reported and the second ends the run, the third yields the error. Zero ticks are
// accepted even while the timer is on.
std::optional<std::string> WindowModel::tickBehindDialog(int ticks) {
    // The dialog is modal, but the timer goes on ticking behind it.
    if (timerOn_) ++coverage_.dialogsWhileRunning;
    coverage_.ticksBehindDialogs += ticks;
    for (int n = 0; n < ticks; ++n) {
        if (!timerOn_) return "the timer ticked behind the dialog although it should be off";
        tick();
    }
    return std::nullopt;
}

namespace {

// The real window, driven the way a user and the timer would drive it.
class PlayedWindow {
public:
    PlayedWindow() : form_(std::make_unique<MainWindow>(kSeparator)) {
        // Until the window is exposed Qt paints nothing, and there would be
        // no picture on screen to compare.
        exposed_ = QTest::qWaitForWindowExposed(form_.get());
    }

    bool exposed() const { return exposed_; }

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
            case Action::Start: form_->StartClicked(); break;
            case Action::Stop: form_->StopClicked(); break;
            case Action::Restart: form_->RestartClicked(); break;
            case Action::MoveSpeed:
            case Action::MoveMass:
            // The lookup cannot give null here, because these three actions are the rows of
            // kSliders.
            case Action::MoveImpact: move(SliderMovedBy(event.action)->name, event.position); break;
            case Action::Tick:
                // Only a running timer ticks.
                if (timer().isActive()) form_->TimerTicked();
                break;
            case Action::OpenDescription: return openDialog(&MainWindow::DescriptionClicked);
            case Action::OpenAbout: return openDialog(&MainWindow::AboutClicked);
        }
        return 0;
    }

    QTimer& timer() { return *testsupport::ControlNamed<QTimer>(*form_, "Timer1"); }
    QSlider& slider(const char* name) { return *testsupport::ControlNamed<QSlider>(*form_, name); }
    FramePicture& picture() { return *testsupport::ControlNamed<FramePicture>(*form_, "wykres1"); }

    // A user can drag only an enabled slider; on a locked one even the keys
    // do nothing.
    void move(const char* name, int position) {
        QSlider& target = slider(name);
        if (target.isEnabled()) {
            target.setValue(position);
        } else {
            // End asks a slider to jump to its maximum, so a lock that did not hold would show up
            // in the comparison.
            QTest::keyClick(&target, Qt::Key_End);
        }
    }

    // Counts timeouts through a second connection to the window's own timer. The closer has to
    // exist before the handler is called, as exec() returns only once the dialog is closed. The
    // connection must go before the local counter it refers to does, and closed dialogs are
    // deleted here because differencesFrom reports any that remain.
    int openDialog(void (MainWindow::*open)()) {
        int ticks = 0;
        const QMetaObject::Connection counting = QObject::connect(&timer(), &QTimer::timeout, [&ticks] { ++ticks; });
        {
            const testsupport::ModalDialogCloser closer;
            (form_.get()->*open)();
        }
        QObject::disconnect(counting);
        testsupport::DeleteClosedDialogs();
        return ticks;
    }

    std::unique_ptr<MainWindow> form_;
    bool exposed_ = false;
};

template <typename T>
void Compare(std::ostream& out, const char* what, const T& shown, const T& expected) {
    if (shown != expected) out << what << ": " << shown << ", expected " << expected << "\n";
}

// Gathers the differences instead of stopping at the first, so one failure shows whether flags,
// state and picture went wrong together.
std::string PlayedWindow::differencesFrom(const WindowModel& model) {
    std::ostringstream out;
    out << std::boolalpha;
    Compare(out, "Timer1 active", timer().isActive(), model.timerOn());
    for (const SliderRange& range : kSliders) {
        Compare(out, range.name, slider(range.name).isEnabled(), model.slidersEnabled());
    }
    Compare(out, "status", testsupport::ControlNamed<QLabel>(*form_, "StaticText1")->text().toStdString(),
            model.status().toStdString());
    const std::string state = StateDifferences(form_->state(), model.state());
    if (!state.empty()) out << "SimState differs (window != model):\n" << state;
    if (windowtest::OnScreen(picture()) != model.picture()) {
        out << "the picture on screen differs from the model's frame\n";
    }
    if (!form_->findChildren<QDialog*>().isEmpty()) out << "a closed dialog is still a child of the window\n";
    return out.str();
}

}  // namespace

// An unexposed window is reported as index 0 although no event was played. The comparison starts
// after the first event, so an empty list checks exposure alone. Playing stops at a failure
// because later differences could merely follow from it.
std::optional<SequenceFailure> Play(std::span<const UserEvent> events) {
    PlayedWindow window;
    if (!window.exposed()) return SequenceFailure{0, "the window was never exposed"};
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
    return failure;
}

}  // namespace endurance
