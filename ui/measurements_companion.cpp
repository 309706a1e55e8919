#include "ui/measurements_companion.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "appearance/measurements_texts.h"
#include "control/setup_link.h"
#include "ui/translated_text.h"
#include "ui/window_placement.h"

namespace {

// What a user of the main window must keep seeing while "Pomiary" is open:
// the picture and the sliders, in screen coordinates.
QRect KeptInSight(const QWidget& mainWindow) {
    QRect kept;
    for (const char* name : {"wykres1", "suwakv1", "suwakm1", "suwakb"}) {
        if (const auto* part = mainWindow.findChild<const QWidget*>(QString::fromLatin1(name))) {
            kept |= QRect(part->mapToGlobal(QPoint(0, 0)), part->size());
        }
    }
    return kept;
}

// The other windows that show more of the main window's run, open now.
std::vector<QRect> OpenCompanions(const QWidget& mainWindow, const QWidget& opening) {
    std::vector<QRect> open;
    for (const QObject* child : mainWindow.children()) {
        const auto* window = qobject_cast<const QWidget*>(child);
        if (window != nullptr && window != &opening && window->isWindow() && window->isVisible() &&
            !window->isModal()) {
            open.push_back(window->frameGeometry());
        }
    }
    return open;
}

}  // namespace

MeasurementsCompanion::MeasurementsCompanion(QWidget& mainWindow, const control::Session& session)
    : QObject(&mainWindow), mainWindow_(mainWindow), session_(session) {}

void MeasurementsCompanion::copySetupLink() {
    const control::RunControl& control = session_.control();
    const std::string link = control::SetupLink(
        KOLIDAR_PAGE_URL, {control.speedPosition(), control.massPosition(), control.impactPosition()});
    QGuiApplication::clipboard()->setText(QString::fromStdString(link));
}

void MeasurementsCompanion::Open() {
    if (window_ == nullptr) {
        window_ = new MeasurementsWindow(session_.measurements(), &mainWindow_);
        // Closing the main window ends the program, this one open or not.
        window_->setAttribute(Qt::WA_QuitOnClose, false);
        connect(window_, &MeasurementsWindow::stepClicked, this, &MeasurementsCompanion::stepClicked);
        connect(window_, &MeasurementsWindow::stepBackClicked, this, &MeasurementsCompanion::stepBackClicked);
        connect(window_, &MeasurementsWindow::toContactClicked, this, &MeasurementsCompanion::toContactClicked);
        connect(window_, &MeasurementsWindow::tempoChosen, this, &MeasurementsCompanion::tempoChosen);
        connect(window_, &MeasurementsWindow::timelineMoved, this, &MeasurementsCompanion::timelineMoved);
        connect(window_, &MeasurementsWindow::clearRunsClicked, this, &MeasurementsCompanion::clearRunsClicked);
        connect(window_, &MeasurementsWindow::undoClearClicked, this, &MeasurementsCompanion::undoClearClicked);
        connect(window_, &MeasurementsWindow::pauseAtContactToggled, this,
                &MeasurementsCompanion::pauseAtContactToggled);
        connect(window_, &MeasurementsWindow::copyLinkClicked, this, &MeasurementsCompanion::copySetupLink);
    }
    if (!window_->isVisible()) {
        window_->showAll();
        window_->showPauseAtContact(session_.control().pauseAtContact());
        window_->showRunsMessage(runsMessage_);
        window_->showTimeControls(session_.control().timeControls());
        window_->layout()->activate();
        window_->adjustSize();
        // The window manager frames this window as it framed the main one;
        // once it has, the window is placed again with its own frame, which
        // may be larger (a resizable window has grips).
        place(kolidar::FrameMarginsOf(mainWindow_));
        kolidar::CallWhenFramed(*window_, [this] {
            if (window_ != nullptr) place(kolidar::FrameMarginsOf(*window_));
        });
        window_->show();
    }
    window_->raise();
    window_->activateWindow();
}

void MeasurementsCompanion::place(QMargins frame) {
    const QScreen* screen = mainWindow_.screen();
    if (screen == nullptr) return;
    const std::vector<QRect> open = OpenCompanions(mainWindow_, *window_);
    const kolidar::CompanionPlace place = kolidar::PlaceCompanion({
        .main = mainWindow_.frameGeometry(),
        .keepVisible = KeptInSight(mainWindow_),
        .wanted = window_->sizeHint().grownBy(frame),
        .smallest = window_->minimumSize().grownBy(frame),
        .area = screen->availableGeometry(),
        .open = open,
    });
    if (place.main != mainWindow_.frameGeometry().topLeft()) mainWindow_.move(place.main);
    window_->resize(place.companion.size().shrunkBy(frame));
    // Qt takes a window's position as that of its frame.
    window_->move(place.companion.topLeft());
}

void MeasurementsCompanion::Show(const control::Outcome& outcome) {
    if (outcome.measurements.runs && keptRuns_ != nullptr) {
        const std::optional<QString> failure =
            keptRuns_->Keep(control::SerializeRuns(session_.measurements().runs().runs()));
        // A message stays until the list is kept again.
        if (failure) {
            showRunsMessage(kolidar::TranslatedText("Measurements", appearance::kKeepingRunsFailed).arg(*failure));
        } else if (!runsMessage_.isEmpty()) {
            showRunsMessage({});
        }
    }
    if (window_ == nullptr || !window_->isVisible()) return;
    window_->showChanges(outcome.measurements);
    if (outcome.timelineDue) window_->showTimeControls(session_.control().timeControls());
}

std::vector<control::RunSettings> MeasurementsCompanion::KeepRunsIn(const QString& path) {
    // Nowhere to keep them: the list holds for this session.
    if (path.isEmpty()) return {};
    keptRuns_ = std::make_unique<KeptRunsFile>(path);
    KeptRunsFile::Read read = keptRuns_->ReadRuns();
    showRunsMessage(read.unreadable ? kolidar::TranslatedText("Measurements", appearance::kKeptRunsUnreadable)
                                    : QString());
    return std::move(read.runs);
}

void MeasurementsCompanion::showRunsMessage(QString message) {
    runsMessage_ = std::move(message);
    if (window_ != nullptr) window_->showRunsMessage(runsMessage_);
}
