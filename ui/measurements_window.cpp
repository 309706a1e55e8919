#include "ui/measurements_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <vector>

#include "appearance/measurements_texts.h"
#include "appearance/prediction_texts.h"
#include "control/measurement_words.h"
#include "render/measurement_labels.h"
#include "render/measurement_pictures.h"
#include "ui/labelled_picture.h"
#include "ui/measurements_help.h"
#include "ui/measurements_printout.h"
#include "ui/pixel_picture.h"
#include "ui/prediction_panel.h"
#include "ui/translated_text.h"

namespace {

// One of the view's texts (appearance/measurements_texts.h) in the
// installed language.
QString Shown(std::string_view polish) { return kolidar::TranslatedText("Measurements", polish); }

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Starts with no rows; the column count is fixed here by the headings, so rows given to FillTable
// should have as many cells.
QTableWidget* CreateTable(const char* name, const std::vector<std::string>& columns, QWidget* parent) {
    auto* table = new QTableWidget(0, static_cast<int>(columns.size()), parent);
    table->setObjectName(QString::fromLatin1(name));
    QStringList headings;
    for (const std::string& column : columns) headings << FromUtf8(column);
    table->setHorizontalHeaderLabels(headings);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->setVisible(false);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return table;
}

// Puts the texts into the table, keeping items whose text is unchanged.
void FillTable(QTableWidget* table, const std::vector<std::vector<std::string>>& rows) {
    // Shrinking deletes the surplus rows with their items; growing leaves the new cells without
    // items, which the null check below then creates.
    table->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
            const QString text = FromUtf8(rows[r][c]);
            QTableWidgetItem* item = table->item(r, c);
            if (item == nullptr) {
                item = new QTableWidgetItem;
                // The first column is aligned left and the others right, set once since items are
                // reused.
                item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
                table->setItem(r, c, item);
            }
            if (item->text() != text) item->setText(text);
        }
    }
}

QPushButton* CreateButton(const char* name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

QWidget* Captioned(QWidget* picture, const QString& caption, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(caption, box);
    label->setWordWrap(true);
    label->setFixedWidth(picture->width());
    // A wrapped label in a grid gets the height of its unwrapped line unless
    // told its own.
    label->setFixedHeight(label->heightForWidth(picture->width()));
    // Sized once and for all, so that the window's contents have no height
    // that depends on their width: a scroll area would then scroll a window
    // that holds them whole.
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    picture->setParent(box);
    layout->addWidget(picture);
    layout->addWidget(label);
    layout->addStretch();
    return box;
}

}  // namespace

MeasurementsWindow::MeasurementsWindow(const control::MeasurementsModel& model, QWidget* owner)
    : QMainWindow(owner), model_(model) {
    // The objects' names are the handles tests and users' scripts find the
    // controls by.
    setObjectName(QStringLiteral("formPomiary"));
    setWindowTitle(Shown(appearance::kMeasurementsTitle));
    createControls();
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("przewijaniePomiarow"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setWidget(contents_);
    setCentralWidget(scroller);
    // Everything at its smallest, the pictures at the screen's density: the
    // size the window opens at where the screen has room.
    naturalSize_ = contents_->minimumSizeHint();
    // Small enough to stand beside the main window on a projector's screen
    // at twice the scale, large enough to show the largest picture whole.
    setMinimumSize(naturalSize_ / 2);
    showAll();
}

QSize MeasurementsWindow::sizeHint() const { return naturalSize_; }

void MeasurementsWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    fitPictures();
}

// The three pictures at one whole scale, the largest at which everything
// fits the window without scrolling, and never below the one the screen's
// density rounds to (a smaller window scrolls instead).
void MeasurementsWindow::fitPictures() {
    constexpr int kLargestScale = 8;
    const QSize room = static_cast<const QScrollArea*>(centralWidget())->maximumViewportSize();
    auto scaleTo = [this](int k) {
        for (PixelPicture* picture : {momentum_, energy_, plot_}) {
            picture->setScale(k);
            // The boxes around the picture (its labels, its caption) would
            // learn of its new size on the event loop's next pass; the size
            // they need is wanted now.
            if (auto* labelled = qobject_cast<LabelledPicture*>(picture->parentWidget())) labelled->relayout();
            for (QWidget* box = picture->parentWidget(); box != nullptr && box != contents_;
                 box = box->parentWidget()) {
                box->updateGeometry();
            }
        }
    };
    int k = PixelPicture::NaturalScale(devicePixelRatioF());
    for (; k < kLargestScale; ++k) {
        scaleTo(k + 1);
        const QSize needed = contents_->minimumSizeHint();
        if (needed.width() > room.width() || needed.height() > room.height()) break;
    }
    scaleTo(k);
}

void MeasurementsWindow::createControls() {
    // Compact enough to stand beside the main window on a 1366 x 768 screen:
    // the table with the energy bars beside it, the two other pictures
    // below, the time controls, and the runs list with its buttons at its side.
    contents_ = new QWidget(this);
    auto* layout = new QGridLayout(contents_);
    layout->setSpacing(6);
    // Short enough, with the runs list's 120 px, to stand in line with the
    // main window on a 1920 x 1080 screen: its top and bottom margins are
    // no wider than the rows' spacing.
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(margins.left(), 6, margins.right(), 6);
    // In this order, which is also the order of the Tab key.
    layout->addLayout(createValues(), 0, 0, 1, 2);
    createPictures(*layout);
    layout->addLayout(createTimeControls(), 2, 0, 1, 3);
    layout->addLayout(createRunsList(), 3, 0, 1, 3);
    // Height beyond what the pictures take goes to the runs list.
    layout->setRowStretch(3, 1);

}

// The values table, the angle between the paths and what the columns are
// measured in below it.
QLayout* MeasurementsWindow::createValues() {
    values_ = CreateTable("tabelaWartosci", control::MeasurementsModel::ColumnNames(), this);
    // Narrow enough for the window to stand beside the main one with the
    // energy bars' amounts beside them; the widest cell, "-10.00", fits.
    constexpr int kValueWidth = 54;
    values_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    values_->horizontalHeader()->setDefaultSectionSize(kValueWidth);
    values_->setColumnWidth(0, 92);
    values_->setRowCount(static_cast<int>(control::MeasurementsModel::RowNames().size()));
    values_->verticalHeader()->setDefaultSectionSize(20);
    values_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int tableWidth = 92 + kValueWidth * (values_->columnCount() - 1) + 2 * values_->frameWidth();
    const int tableHeight =
        values_->horizontalHeader()->sizeHint().height() + 20 * values_->rowCount() + 2 * values_->frameWidth();
    values_->setFixedSize(tableWidth, tableHeight);
    angleBetween_ = new QLabel(this);
    angleBetween_->setObjectName(QStringLiteral("katMiedzyTorami"));
    angleBetween_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    units_ = new QLabel(FromUtf8(control::UnitsLegendText(model_.decimalSeparator())), this);
    units_->setObjectName(QStringLiteral("opisJednostek"));
    units_->setWordWrap(true);
    units_->setFixedWidth(tableWidth);
    units_->setFixedHeight(units_->heightForWidth(tableWidth));
    // No height that depends on its width (as the pictures' captions), or
    // the scroll area would scroll a window that holds everything.
    units_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    units_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* tableColumn = new QVBoxLayout;
    tableColumn->addWidget(values_);
    tableColumn->addWidget(angleBetween_);
    tableColumn->addWidget(units_);
    tableColumn->addStretch();
    return tableColumn;
}

// The energy bars beside the table, the momentum diagram and the scattering
// plot below it, each with its caption.
void MeasurementsWindow::createPictures(QGridLayout& layout) {
    energy_ = new PixelPicture(render::kEnergyBarsWidth, render::kEnergyBarsHeight);
    energy_->setObjectName(QStringLiteral("wykresEnergii"));
    energy_->setAccessibleName(Shown(appearance::kEnergyBarsName));
    energyLabels_ = new LabelledPicture(energy_, render::kEnergyBarsWidth, render::kEnergyLabelMargins, this);
    layout.addWidget(Captioned(energyLabels_, Shown(appearance::kEnergyBarsCaption), this), 0, 2);

    momentum_ = new PixelPicture(render::kMomentumDiagramWidth, render::kMomentumDiagramHeight);
    momentum_->setObjectName(QStringLiteral("wykresPedu"));
    momentum_->setAccessibleName(Shown(appearance::kMomentumDiagramName));
    momentumLabels_ =
        new LabelledPicture(momentum_, render::kMomentumDiagramWidth, render::kMomentumLabelMargins, this);
    layout.addWidget(Captioned(momentumLabels_, Shown(appearance::kMomentumDiagramCaption), this), 1, 0);
    plot_ = new PixelPicture(render::kScatteringPlotWidth, render::kScatteringPlotHeight);
    plot_->setObjectName(QStringLiteral("wykresKata"));
    plot_->setAccessibleName(Shown(appearance::kScatteringPlotName));
    plotLabels_ = new LabelledPicture(plot_, render::kScatteringPlotWidth, render::kScatteringLabelMargins, this);
    plotLabels_->showLabels(render::ScatteringPlotLabels(model_.decimalSeparator()));
    layout.addWidget(Captioned(plotLabels_, Shown(appearance::kScatteringPlotCaption), this), 1, 1, 1, 2);
}

// "Tempo", the step commands and the pause at the contact in one row, the
// timeline with the tick and its time below.
QLayout* MeasurementsWindow::createTimeControls() {
    auto* time = new QHBoxLayout;
    auto* tempoLabel = new QLabel(Shown(appearance::kTempoLabel), this);
    tempo_ = new QComboBox(this);
    tempo_->setObjectName(QStringLiteral("Tempo1"));
    tempo_->addItems({QStringLiteral("1×"), QStringLiteral("½×"), QStringLiteral("¼×")});
    tempoLabel->setBuddy(tempo_);
    stepBack_ = CreateButton("KrokWstecz1", Shown(appearance::kStepBack), this);
    step_ = CreateButton("Krok1", Shown(appearance::kStep), this);
    toContact_ = CreateButton("DoZderzenia1", Shown(appearance::kToContact), this);
    timeline_ = new QSlider(Qt::Horizontal, this);
    timeline_->setObjectName(QStringLiteral("OsCzasu1"));
    timeline_->setAccessibleName(Shown(appearance::kTimeline));
    timeline_->setMinimumWidth(120);
    tickText_ = new QLabel(this);
    tickText_->setObjectName(QStringLiteral("opisCzasu"));
    tickText_->setMinimumWidth(100);
    timeText_ = new QLabel(this);
    timeText_->setObjectName(QStringLiteral("opisCzasuT"));
    timeText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // As wide in every language, for a run's longest time: the units'
    // symbols are about as wide in each.
    timeText_->setMinimumWidth(
        timeText_->fontMetrics().horizontalAdvance(
            QStringLiteral("t = 8888·dt = 888.88 ") +
            QString::fromUtf8(appearance::kTimeUnit.data(), static_cast<qsizetype>(appearance::kTimeUnit.size()))) +
        timeText_->fontMetrics().averageCharWidth());
    pauseAtContact_ = new QCheckBox(Shown(appearance::kPauseAtContact), this);
    pauseAtContact_->setObjectName(QStringLiteral("PauzaPrzyZderzeniu1"));
    for (QWidget* w : std::initializer_list<QWidget*>{tempoLabel, tempo_, stepBack_, step_, toContact_}) {
        time->addWidget(w);
    }
    time->addStretch(1);
    time->addWidget(pauseAtContact_);
    // The timeline below the commands, with the tick and its time at its
    // end: one row each, so that the window stays short enough to stand
    // in line with the main window on a 1920 x 1080 screen.
    auto* timelineRow = new QHBoxLayout;
    timelineRow->addWidget(timeline_, 1);
    timelineRow->addWidget(tickText_);
    timelineRow->addWidget(timeText_);
    auto* timeRows = new QVBoxLayout;
    timeRows->addLayout(time);
    timeRows->addLayout(timelineRow);

    connect(step_, &QPushButton::clicked, this, &MeasurementsWindow::stepClicked);
    connect(stepBack_, &QPushButton::clicked, this, &MeasurementsWindow::stepBackClicked);
    connect(toContact_, &QPushButton::clicked, this, &MeasurementsWindow::toContactClicked);
    connect(tempo_, &QComboBox::activated, this, &MeasurementsWindow::tempoChosen);
    connect(timeline_, &QSlider::sliderMoved, this, &MeasurementsWindow::timelineMoved);
    connect(timeline_, &QSlider::actionTriggered, this, [this](int action) {
        // Keys and clicks on the groove move the slider too; the drag is sliderMoved.
        if (action != QAbstractSlider::SliderMove) emit timelineMoved(timeline_->sliderPosition());
    });
    return timeRows;
}

// The runs listed, with their buttons at its side and, below it, what
// keeping the list between sessions came to (shown only when it failed).
QLayout* MeasurementsWindow::createRunsList() {
    runs_ = CreateTable("listaPrzebiegow", control::RunList::Header(), this);
    runs_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    runs_->verticalHeader()->setDefaultSectionSize(20);
    runs_->setMinimumHeight(120);
    copy_ = CreateButton("Kopiuj1", Shown(appearance::kCopyRuns), this);
    save_ = CreateButton("Zapisz1", Shown(appearance::kSaveRuns), this);
    clear_ = CreateButton("Wyczysc2", Shown(appearance::kClearRuns), this);
    undoClear_ = CreateButton("Cofnij2", Shown(appearance::kUndoClear), this);
    undoClear_->setAccessibleName(Shown(appearance::kUndoClearName));
    copyLink_ = CreateButton("KopiujLink1", Shown(appearance::kCopyLink), this);
    print_ = CreateButton("Drukuj1", Shown(appearance::kPrintResults), this);
    runsMessage_ = new QLabel(this);
    runsMessage_->setObjectName(QStringLiteral("komunikatPrzebiegi"));
    runsMessage_->setWordWrap(true);
    runsMessage_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    runsMessage_->hide();
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(runs_);
    listColumn->addWidget(runsMessage_);
    help_ = CreateButton("PomocPomiary1", QStringLiteral("?"), this);
    help_->setAccessibleName(Shown(appearance::kHelpButton));
    help_->setToolTip(Shown(appearance::kHelpButton));
    predict_ = CreateButton("PokazPrzewiduj1", Shown(appearance::kPredictShow), this);
    predict_->setCheckable(true);
    // Two buttons a row: a column of eight would make the window too tall to
    // stand in line with the main window on a 1920 x 1080 screen.
    auto* listButtons = new QGridLayout;
    QPushButton* const inOrder[] = {copy_, save_, clear_, undoClear_, print_, copyLink_, help_, predict_};
    for (int i = 0; i < 8; ++i) listButtons->addWidget(inOrder[i], i / 2, i % 2);
    listButtons->setRowStretch(4, 1);
    auto* list = new QHBoxLayout;
    list->addLayout(listColumn, 1);
    list->addLayout(listButtons);

    connect(copy_, &QPushButton::clicked, this, &MeasurementsWindow::copyRuns);
    connect(save_, &QPushButton::clicked, this, &MeasurementsWindow::saveRuns);
    connect(clear_, &QPushButton::clicked, this, &MeasurementsWindow::clearRunsClicked);
    connect(undoClear_, &QPushButton::clicked, this, &MeasurementsWindow::undoClearClicked);
    connect(copyLink_, &QPushButton::clicked, this, &MeasurementsWindow::copyLinkClicked);
    connect(print_, &QPushButton::clicked, this, &MeasurementsWindow::printResults);
    connect(pauseAtContact_, &QCheckBox::toggled, this, &MeasurementsWindow::pauseAtContactToggled);
    connect(help_, &QPushButton::clicked, this, &MeasurementsWindow::showHelp);
    connect(predict_, &QPushButton::toggled, this, &MeasurementsWindow::showPredictionPanel);
    return list;
}

void MeasurementsWindow::showChanges(control::MeasurementsModel::Changes changes) {
    if (changes.values) showValues();
    if (changes.plot) showPlot();
    if (changes.runs) showRuns();
    if (prediction_ != nullptr && prediction_->isVisible() && (changes.prediction || changes.runs || changes.plot)) {
        prediction_->showPrediction();
    }
}

void MeasurementsWindow::showAll() { showChanges({true, true, true, true}); }

void MeasurementsWindow::showPredictionPanel(bool show) {
    if (prediction_ == nullptr) {
        if (!show) return;
        // Made when first asked for, beside the rest, last in the Tab
        // order: until then the window is as it is for a lesson without
        // predictions.
        prediction_ = new PredictionPanel(model_, contents_);
        static_cast<QGridLayout*>(contents_->layout())->addWidget(prediction_, 0, 3, 4, 1);
        connect(prediction_, &PredictionPanel::predictionEntered, this, &MeasurementsWindow::predictionEntered);
        connect(prediction_, &PredictionPanel::predictionCleared, this, &MeasurementsWindow::predictionCleared);
    }
    prediction_->setVisible(show);
    if (!show) return;
    prediction_->showPrediction();
    // Wider by the panel, where the screen has the room.
    contents_->layout()->activate();
    const QSize needed = contents_->minimumSizeHint() + (size() - centralWidget()->size());
    // Never past the screen's edge from where the window stands: a window
    // smaller than its contents scrolls.
    QSize room = needed;
    if (screen() != nullptr) {
        const QRect available = screen()->availableGeometry();
        const QRect frame = frameGeometry();
        room = QSize(available.right() - frame.left() + 1 - (frame.width() - width()),
                     available.bottom() - frame.top() + 1 - (frame.height() - height()));
        room = room.expandedTo(size());
    }
    if (width() < needed.width() || height() < needed.height()) resize(size().expandedTo(needed).boundedTo(room));
    // Where the screen is too narrow for both, the window scrolls to the
    // panel, once the layout has given it its place.
    QTimer::singleShot(0, this, [this] {
        if (prediction_->isVisible()) static_cast<QScrollArea*>(centralWidget())->ensureWidgetVisible(prediction_, 0, 0);
    });
}

void MeasurementsWindow::showValues() {
    std::vector<std::vector<std::string>> rows = model_.TableCells();
    rows.erase(rows.begin());  // the headings are the table's own
    FillTable(values_, rows);
    angleBetween_->setText(FromUtf8(model_.AngleBetweenText()));
    momentum_->showPicture(render::RasterizeMomentumDiagram(model_.values()));
    momentumLabels_->showLabels(render::MomentumDiagramLabels(model_.values(), model_.decimalSeparator()));
    energy_->showPicture(render::RasterizeEnergyBars(model_.values()));
    energyLabels_->showLabels(render::EnergyBarsLabels(model_.values(), model_.decimalSeparator()));
}

void MeasurementsWindow::showPlot() {
    plot_->showPicture(
        render::RasterizeScatteringPlot(model_.curve(), model_.impactPosition(), model_.DotsAtThisMass()));
}

void MeasurementsWindow::showRuns() {
    // The prediction's columns come and go with the runs that have one.
    const bool predictions = model_.runs().HasPredictions();
    const std::vector<std::string> header = control::RunList::Header(predictions);
    if (runs_->columnCount() != static_cast<int>(header.size())) {
        runs_->setColumnCount(static_cast<int>(header.size()));
        QStringList headings;
        for (const std::string& column : header) headings << FromUtf8(column);
        runs_->setHorizontalHeaderLabels(headings);
        // The prediction's columns are more than the window's width holds.
        runs_->setHorizontalScrollBarPolicy(predictions ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    }
    std::vector<std::vector<std::string>> rows;
    for (const control::FinishedRun& run : model_.runs().runs()) {
        rows.push_back(control::RunList::Cells(run, model_.decimalSeparator(), predictions));
    }
    FillTable(runs_, rows);
    if (!rows.empty()) runs_->scrollToBottom();
    const bool any = !rows.empty();
    copy_->setEnabled(any);
    save_->setEnabled(any);
    clear_->setEnabled(any);
    undoClear_->setEnabled(model_.canUndoClear());
}

void MeasurementsWindow::showPauseAtContact(bool pause) {
    const QSignalBlocker quiet(pauseAtContact_);
    pauseAtContact_->setChecked(pause);
}

void MeasurementsWindow::showRunsMessage(const QString& message) {
    runsMessage_->setText(message);
    runsMessage_->setVisible(!message.isEmpty());
}

void MeasurementsWindow::showTimeControls(const control::TimeControls& controls) {
    const int reached = static_cast<int>(std::min<int64_t>(controls.reached, INT32_MAX));
    const int tick = static_cast<int>(std::min<int64_t>(controls.tick, reached));
    const QSignalBlocker quiet(timeline_);
    if (timeline_->maximum() != reached) timeline_->setMaximum(reached);
    if (timeline_->value() != tick) timeline_->setValue(tick);
    timeline_->setEnabled(reached > 0);
    tickText_->setText(Shown(appearance::kTickOfTicks).arg(tick).arg(reached));
    timeText_->setText(FromUtf8(control::TimeAtTickText(tick, model_.decimalSeparator())));
    stepBack_->setEnabled(controls.canStepBack);
    step_->setEnabled(controls.canStep);
    toContact_->setEnabled(controls.canGoToContact);
}

void MeasurementsWindow::showHelp() {
    if (helpWindow_ == nullptr) helpWindow_ = new MeasurementsHelp(this);
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

// Uses the same decimal separator as the list on screen, so the pasted numbers read alike.
void MeasurementsWindow::copyRuns() {
    QGuiApplication::clipboard()->setText(FromUtf8(model_.runs().TabSeparatedText(model_.decimalSeparator())));
}

void MeasurementsWindow::saveRuns() {
    const QString path = QFileDialog::getSaveFileName(this, Shown(appearance::kSaveRunsTitle),
                                                      Shown(appearance::kRunsFileName), QStringLiteral("CSV (*.csv)"));
    // The path is empty when the user cancels the dialog, which is no error and gets no message.
    if (path.isEmpty()) return;
    // Built after the dialog closes, so the file holds the runs as they are then, not as they were
    // when the button was clicked.
    const std::string text = model_.runs().CsvText(model_.decimalSeparator());
    QSaveFile file(path);
    // QSaveFile writes beside the file and renames on commit: a failed save
    // leaves any earlier file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), static_cast<qint64>(text.size())) < 0 ||
        !file.commit()) {
        // Any of the three steps failing ends here, as the condition stops at the first failure.
        // The two-argument arg replaces both markers at once, so a percent sign and digit inside
        // the path are not taken for a marker.
        QMessageBox::warning(this, Shown(appearance::kMeasurementsTitle),
                             Shown(appearance::kSaveFailed).arg(path, file.errorString()));
    }
}

// The system's print dialog, with a PDF file in the documents folder chosen
// to begin with: its printers are there to choose instead.
void MeasurementsWindow::printResults() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // The page keeps its own margins; the whole sheet is the device.
    printer.setFullPage(true);
    printer.setDocName(QStringLiteral("Kolidar 2D"));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    printer.setOutputFileName(QDir(folder).filePath(Shown(appearance::kPrintFileName)));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(Shown(appearance::kPrintTitle));
    if (dialog.exec() != QDialog::Accepted) return;
    if (printer.outputFormat() == QPrinter::PdfFormat && !QFile(printer.outputFileName()).open(QIODevice::WriteOnly)) {
        QMessageBox::warning(this, Shown(appearance::kMeasurementsTitle),
                             Shown(appearance::kPrintFailed).arg(printer.outputFileName()));
        return;
    }
    PaintPrintout(printer, PrintoutFor(model_, QDate::currentDate()), model_);
}
