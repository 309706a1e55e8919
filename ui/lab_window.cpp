/*
 * Shows, edits and runs a small experiment with colliding balls. Widget signals go through
 * Handle() to the control, whose outcome says what changed; Show() then refreshes those parts from
 * the control, so the widgets mirror its state. While values are written into widgets,
 * showingSetup_ keeps their change signals from coming back as the user's edits. The constructor
 * builds the widgets, fills them and then measures them, and the measured size later decides
 * between a wide and a narrow arrangement of the same panels. Saving, copying and printing read
 * the control directly.
 */
#include "ui/lab_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

#include "appearance/lab_link_texts.h"
#include "appearance/lab_texts.h"
#include "lab/setup_file.h"
#include "lab/shortest_number.h"
#include "lab_control/lab_measurements.h"
#include "lab_control/lab_presets.h"
#include "lab_control/lab_setup_link.h"
#include "render/lab_diagrams.h"
#include "render/lab_scene.h"
#include "ui/lab_picture_view.h"
#include "ui/lab_printout.h"
#include "ui/pixel_picture.h"
#include "ui/companion_window.h"
#include "ui/translated_text.h"

namespace {

using lab_control::BallField;
using lab_control::LabScreenControl;

QString Shown(std::string_view polish) { return kolidar::TranslatedText("Lab", polish); }

// Hands over the length as well, so the text is not cut at a zero byte.
QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The position in this array is the column of the setup table: an edit in column 4 reaches the
// control as Vx. showSetup() fills the cells through the same array, so reading and writing cannot
// drift apart.
constexpr std::array<BallField, lab_control::kBallFieldCount> kFields{
    BallField::Mass, BallField::Radius, BallField::X, BallField::Y, BallField::Vx, BallField::Vy};
// Used in two ways: by column for the table's headings and, in showRefusal(), by the numeric value
// of BallField. The order here must therefore match both kFields and the enumerators. The name
// before the first space is also cut out for the refusal message.
constexpr std::array<const char*, lab_control::kBallFieldCount> kFieldHeadings{"m (kg)", "r (m)",    "x (m)",
                                                                               "y (m)",  "vx (m/s)", "vy (m/s)"};

// The name is the widget's internal object name and is not translated; the caption is, through
// Shown().
QPushButton* CreateButton(const char* name, std::string_view caption, QWidget* parent) {
    auto* button = new QPushButton(Shown(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

QCheckBox* CreateCheckBox(const char* name, std::string_view caption, QWidget* parent) {
    auto* box = new QCheckBox(Shown(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// Starts without row headings and with columns as wide as their texts, which suits the
// measurements and the log. The setup and prediction tables turn both settings round after the
// call.
QTableWidget* CreateTable(const char* name, std::string_view accessibleName, QWidget* parent) {
    auto* table = new QTableWidget(parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setAccessibleName(Shown(accessibleName));
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return table;
}

// Puts the texts into a read-only table, keeping items whose text is unchanged.
void FillTable(QTableWidget* table, const lab_control::TextTable& text) {
    if (table->columnCount() != static_cast<int>(text.headings.size())) {
        table->setColumnCount(static_cast<int>(text.headings.size()));
    }
    for (int c = 0; c < static_cast<int>(text.headings.size()); ++c) {
        const QString heading = FromUtf8(text.headings[static_cast<size_t>(c)]);
        QTableWidgetItem* item = table->horizontalHeaderItem(c);
        if (item == nullptr || item->text() != heading) {
            // The table owns its heading items and deletes the one that is replaced, so nothing is
            // left to free here.
            table->setHorizontalHeaderItem(c, new QTableWidgetItem(heading));
        }
    }
    // Shrinking deletes the items of the surplus rows, and new rows start without items. That is
    // why the loop below must be ready for a null item at any cell.
    table->setRowCount(static_cast<int>(text.rows.size()));
    for (int r = 0; r < static_cast<int>(text.rows.size()); ++r) {
        const auto& row = text.rows[static_cast<size_t>(r)];
        for (int c = 0; c < static_cast<int>(row.size()); ++c) {
            const QString cell = FromUtf8(row[static_cast<size_t>(c)]);
            QTableWidgetItem* item = table->item(r, c);
            if (item == nullptr) {
                item = new QTableWidgetItem;
                // Without the editable flag the cell can be selected and copied from but not typed
                // into.
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                // The first column stands at the left like a row's name, and the figures after it
                // at the right so that their digits line up.
                item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
                table->setItem(r, c, item);
            }
            if (item->text() != cell) item->setText(cell);
        }
    }
}

// A setup's number as the table shows it: its shortest exact text, with the
// decimal separator of the rest of the program.
QString SetupNumber(double value, const std::string& separator) {
    // With the separator "," the text "0.5" becomes "0,5"; a text without a point stays as it is.
    // Only the first point is replaced, and a number has no second one.
    std::string text = lab::ShortestText(value);
    if (auto at = text.find('.'); at != std::string::npos) text.replace(at, 1, separator);
    return FromUtf8(text);
}

// Screen readers meet the lab as a window of its own, as they meet the main
// one, not as a bare pane.
QAccessibleInterface* LabWindowInterface(const QString& /*className*/, QObject* object) {
    // The cast, unlike the class name, also recognises classes derived from LabWindow. Returning
    // null for other objects leaves them to Qt's remaining accessibility factories.
    if (auto* window = qobject_cast<LabWindow*>(object)) return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}

}  // namespace

// The parameter is moved from, so the control has to be given the member and not the parameter.
// Members are initialised in the order of their declaration, hence decimalSeparator_ must stay
// declared before control_.
LabWindow::LabWindow(std::string decimalSeparator, QWidget* owner)
    : QWidget(owner, Qt::Window),
      decimalSeparator_(std::move(decimalSeparator)),
      control_(decimalSeparator_) {
    // A static local is initialised once per process, so the factory is installed with the first
    // lab window and not again with later ones.
    static const bool installed = [] {
        QAccessible::installFactory(LabWindowInterface);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("Laboratorium"));
    setWindowTitle(Shown(appearance::lab::kLabTitle));
    setAccessibleName(Shown(appearance::lab::kLabTitle));
    // The timer exists before the controls do, because an event handled by Show() may start it,
    // stop it or change its interval. It is not started here; that waits for an outcome that
    // reports a changed run state.
    timer_ = new QTimer(this);
    timer_->setTimerType(Qt::PreciseTimer);
    timer_->setInterval(control_.timerIntervalMs());
    connect(timer_, &QTimer::timeout, this, [this] { Handle(&LabScreenControl::Tick); });
    // The calls after this one write into the widgets created here, so it has to come first. They
    // fill all parts once without an outcome; from then on Show() picks the parts that need it.
    createControls();
    showSetup();
    showTimeControls();
    showRefusal();
    showPrediction();
    FillTable(values_, control_.BallTableNow());
    FillTable(log_, control_.CollisionTableNow());
    showDiagrams();
    drawPicture();
    describePicture();
    // Everything at its smallest, the pictures one to one: the size the
    // window opens at where the screen has room.  Half of it still shows a useful part of the picture;
    // a window smaller than its contents scrolls, so that every control can
    // be reached on a small screen or at a projector's scale.
    // Measured with the style's fonts and margins, as shown, and with the
    // texts just shown: the layouts would learn of them on the event loop's
    // next pass.
    ensurePolished();
    for (QLayout* part : contents_->findChildren<QLayout*>()) part->invalidate();
    for (QWidget* part : contents_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) part->updateGeometry();
    // Taken after the tables and labels have their texts, since these decide the width. The value
    // serves three times: as the size hint, halved as the smallest size, and as the threshold
    // between the two arrangements in resizeEvent(). A natural size of 1400 by 900 would allow the
    // window to shrink to 700 by 450.
    naturalSize_ = contents_->minimumSizeHint();
    setMinimumSize(naturalSize_ / 2);
}

LabWindow::~LabWindow() = default;

// adjustSize() in OpenBeside() asks for this. Without the override the answer would come from the
// scroll area, whose own hint Qt caps, and the window could open smaller than its contents.
QSize LabWindow::sizeHint() const { return naturalSize_; }

// Keeps a single lab window per pointer. QPointer turns null when the window is destroyed, so the
// next call builds a new one, while a window that was merely closed is hidden and comes back with
// its setup and run. The main window is its Qt parent and deletes it at the latest with itself.
LabWindow* LabWindow::OpenBeside(QPointer<LabWindow>& lab, QWidget& mainWindow, const std::string& decimalSeparator) {
    if (lab == nullptr) {
        lab = new LabWindow(decimalSeparator, &mainWindow);
        // Closing the main window ends the program, the lab open or not.
        lab->setAttribute(Qt::WA_QuitOnClose, false);
    }
    // Size and place are set just for a window that is not on show, so calling this with the lab
    // already open brings it to the front without moving it from where the user put it.
    if (!lab->isVisible()) {
        lab->adjustSize();
        kolidar::PlaceBesideMainWindow(*lab, mainWindow);
        lab->show();
    }
    lab->raise();
    lab->activateWindow();
    return lab;
}

// The one way from a widget's signal to the control: calls the given member function of control_
// and passes its outcome to Show(). Calling the control without showing the outcome would leave
// the widgets behind its state. The arguments are passed by value, so a string_view among them
// must point to text that lives until the call returns.
template <typename Event, typename... Arguments>
void LabWindow::Handle(Event event, Arguments... arguments) {
    Show((control_.*event)(arguments...));
}

// Builds the widgets and connects them, top to bottom. The picture and the three panels must exist
// before arrange() places them, and the whole content goes into the scroll area last. Many widgets
// are first created as children of the window and get their final parent when a layout takes them
// in.
void LabWindow::createControls() {
    contents_ = new QWidget(this);
    auto* layout = new QGridLayout(contents_);
    presetsLabel_ = new QLabel(Shown(appearance::lab::kPresetsLabel), this);
    auto* presetsLabel = presetsLabel_;
    presets_ = new QComboBox(this);
    presets_->setObjectName(QStringLiteral("labPresets"));
    // The position in the list is what PresetChosen receives, so the entries must stay in the
    // order of LabPresets().
    for (const auto& preset : lab_control::LabPresets()) presets_->addItem(Shown(preset.name));
    presetsLabel->setBuddy(presets_);
    // The signal activated comes from a choice of the user's and not from a change made by the
    // program, so no guard is needed. It also comes when the same entry is chosen again, which
    // lets the user load a preset anew after editing it.
    connect(presets_, &QComboBox::activated, this,
            [this](int index) { Handle(&LabScreenControl::PresetChosen, index); });
    open_ = CreateButton("labOpen", appearance::lab::kOpenSetup, this);
    save_ = CreateButton("labSaveSetup", appearance::lab::kSaveSetup, this);
    connect(open_, &QPushButton::clicked, this, &LabWindow::chooseSetupToOpen);
    connect(save_, &QPushButton::clicked, this, &LabWindow::chooseSetupToSave);
    copyLink_ = CreateButton("labCopyLink", appearance::lab::kCopyLink, this);
    print_ = CreateButton("labPrint", appearance::lab::kPrint, this);
    connect(copyLink_, &QPushButton::clicked, this, &LabWindow::copySetupLink);
    connect(print_, &QPushButton::clicked, this, &LabWindow::printResults);
    frame_ = new QComboBox(this);
    frame_->setObjectName(QStringLiteral("labFrame"));
    frame_->setAccessibleName(Shown(appearance::lab::kFrameChoice));
    frame_->addItem(Shown(appearance::lab::kLabFrame));
    frame_->addItem(Shown(appearance::lab::kCentreOfMassFrame));
    // Connected after the entries are added: the first entry moves the current index from -1 to 0,
    // and an earlier connection would call the control, and through Show() widgets that do not
    // exist yet. Index 1 must remain the centre-of-mass entry.
    connect(frame_, &QComboBox::currentIndexChanged, this, [this](int index) {
        Handle(&LabScreenControl::FrameChosen,
               index == 1 ? lab_control::ReferenceFrame::CentreOfMass : lab_control::ReferenceFrame::Laboratory);
    });
    frameName_ = new QLabel(this);
    frameName_->setObjectName(QStringLiteral("labFrameName"));
    QFont bold = frameName_->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    frameName_->setFont(bold);
    predict_ = CreateButton("labPredict", appearance::lab::kPredict, this);
    predict_->setCheckable(true);
    // showPrediction() sets the button's state from the control, which also sends toggled; the
    // guard tells that apart from a click.
    connect(predict_, &QPushButton::toggled, this, [this](bool on) {
        if (!showingSetup_) Handle(&LabScreenControl::PredictionModeChosen, on);
    });
    // The commands above the picture: one row, or two where the window is
    // narrow (see arrangeBars()).
    bars_ = new QVBoxLayout;
    topBar_ = new QHBoxLayout;
    secondBar_ = new QHBoxLayout;
    bars_->addLayout(topBar_);
    bars_->addLayout(secondBar_);
    // A first filling, so that the bars have their widgets when they join the grid. They have no
    // parent widget at this moment; addLayout() below makes the buttons children of contents_.
    // arrange() fills them again further down.
    arrangeBars(true);
    layout->addLayout(bars_, 0, 0, 1, 2);

    // The view is given the control, but its drags and nudges come back as signals and take the
    // same way through Handle() as the buttons. A drag thus refreshes the table, the diagrams and
    // the refusal text together with the picture.
    view_ = new LabPictureView(control_, this);
    view_->setObjectName(QStringLiteral("labPicture"));
    view_->setAccessibleName(Shown(appearance::lab::kPictureName));
    connect(view_, &LabPictureView::ballDragged, this,
            [this](int ball, double x, double y) { Handle(&LabScreenControl::BallDragged, ball, x, y); });
    connect(view_, &LabPictureView::velocityDragged, this,
            [this](int ball, double vx, double vy) { Handle(&LabScreenControl::VelocityTipDragged, ball, vx, vy); });
    connect(view_, &LabPictureView::ballSelected, this,
            [this](int ball) { Handle(&LabScreenControl::BallSelected, ball); });
    connect(view_, &LabPictureView::ballNudged, this,
            [this](int ball, int x, int y) { Handle(&LabScreenControl::BallNudged, ball, x, y); });
    connect(view_, &LabPictureView::velocityNudged, this,
            [this](int ball, int x, int y) { Handle(&LabScreenControl::VelocityNudged, ball, x, y); });
    connect(view_, &LabPictureView::predictionDragged, this,
            [this](int ball, double vx, double vy) { Handle(&LabScreenControl::PredictionDragged, ball, vx, vy); });
    connect(view_, &LabPictureView::predictionNudged, this,
            [this](int ball, int x, int y) { Handle(&LabScreenControl::PredictionNudged, ball, x, y); });
    setupPanel_ = createSetup();
    timePanel_ = createTime();
    measurementsPanel_ = createMeasurements();
    // Starts wide, the arrangement that the constructor then measures. A window that turns out
    // narrower is rearranged by its resize event.
    arrange(true);
    // Narrow margins above and below: the picture and the momentum diagram
    // under it leave little room on a 768 pixel high screen.
    layout->setContentsMargins(layout->contentsMargins() - QMargins(0, 4, 0, 4));
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("labScroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    // Lets the contents grow with the window. Once the window is smaller than their minimum size
    // they keep that size and the area scrolls. setWidget() also makes the scroll area the owner
    // of contents_.
    scroller->setWidgetResizable(true);
    scroller->setWidget(contents_);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroller);

    // Screen readers hear the collisions through this: a change of its name
    // while it is shown anew is a notification (ui/screen_readers.cpp gives
    // widgets of this name that role).
    announcer_ = new QWidget(this);
    announcer_->setObjectName(QStringLiteral("kolidarAnnouncer"));
    // It has to count as shown for its notifications, yet must not get in the way: no size, no
    // focus by keyboard or mouse, and clicks pass through it.
    announcer_->setGeometry(0, 0, 0, 0);
    announcer_->setFocusPolicy(Qt::NoFocus);
    announcer_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Builds the panel for the initial conditions: number of balls, walls, dimension, the table of the
// balls, restitution and what the picture shows. The values are left to showSetup(), which writes
// them under the showingSetup_ guard.
QWidget* LabWindow::createSetup() {
    auto* group = new QGroupBox(Shown(appearance::lab::kSetupGroup), this);
    auto* layout = new QVBoxLayout(group);
    auto* countRow = new QHBoxLayout;
    auto* countLabel = new QLabel(Shown(appearance::lab::kBallCount), group);
    ballCount_ = new QSpinBox(group);
    ballCount_->setObjectName(QStringLiteral("labBallCount"));
    // Setting the range can move the spin box's value, so it is done before valueChanged is
    // connected.
    ballCount_->setRange(lab::kMinBalls, lab::kMaxBalls);
    countLabel->setBuddy(ballCount_);
    connect(ballCount_, &QSpinBox::valueChanged, this, [this](int count) {
        if (!showingSetup_) Handle(&LabScreenControl::BallCountChosen, count);
    });
    walls_ = CreateCheckBox("labWalls", appearance::lab::kWalls, group);
    // The caption is used as it stands, without the translation that CreateCheckBox() would apply.
    oneDimension_ = new QCheckBox(QString::fromUtf8(appearance::lab::kOneDimension.data(),
                                                    static_cast<qsizetype>(appearance::lab::kOneDimension.size())),
                                  group);
    oneDimension_->setObjectName(QStringLiteral("labOneDimension"));
    connect(walls_, &QCheckBox::toggled, this, [this](bool on) {
        if (!showingSetup_) Handle(&LabScreenControl::WallsChosen, on);
    });
    connect(oneDimension_, &QCheckBox::toggled, this, [this](bool on) {
        if (!showingSetup_) Handle(&LabScreenControl::OneDimensionChosen, on);
    });
    countRow->addWidget(countLabel);
    countRow->addWidget(ballCount_);
    countRow->addStretch();
    countRow->addWidget(walls_);
    countRow->addWidget(oneDimension_);
    layout->addLayout(countRow);

    setupTable_ = CreateTable("labSetupTable", appearance::lab::kSetupTable, group);
    setupTable_->setColumnCount(lab_control::kBallFieldCount);
    QStringList headings;
    for (const char* heading : kFieldHeadings) headings << QString::fromUtf8(heading);
    setupTable_->setHorizontalHeaderLabels(headings);
    setupTable_->verticalHeader()->setVisible(true);
    setupTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The columns are stretched to share the table's width, so there is nothing to scroll to
    // sideways.
    setupTable_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setupTable_->setMinimumWidth(440);
    // Rows as compact as the values table's, so that the setup and the time
    // controls together stand no taller than the picture beside them.
    setupTable_->verticalHeader()->setDefaultSectionSize(setupTable_->fontMetrics().height() + 8);
    // Room for the largest number of balls, whatever the present number, so that the controls
    // below do not move when a ball is added. With a heading of 25 pixels and five rows of 24 that
    // gives 25 + 120 + 4 = 149 pixels.
    setupTable_->setFixedHeight(setupTable_->horizontalHeader()->sizeHint().height() +
                                lab::kMaxBalls * setupTable_->verticalHeader()->defaultSectionSize() + 4);
    // itemChanged comes for new texts and flags set by showSetup() too, hence the guard. The raw
    // text goes to the control, which parses it and may refuse it. When the outcome reports a
    // changed setup, showSetup() rewrites the cell in its normal form, so what was typed need not
    // be what stays.
    connect(setupTable_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (showingSetup_) return;
        const std::string typed = item->text().toStdString();
        // The view points into the local string above, which lives until the whole handling,
        // repainting included, is over.
        Handle(&LabScreenControl::BallTyped, item->row(), kFields[static_cast<size_t>(item->column())],
               std::string_view(typed));
    });
    layout->addWidget(setupTable_);
    refusal_ = new QLabel(group);
    refusal_->setObjectName(QStringLiteral("labRefusal"));
    refusal_->setWordWrap(true);
    refusal_->setStyleSheet(QStringLiteral("color: #b00000;"));
    layout->addWidget(refusal_);

    auto* eRow = new QHBoxLayout;
    auto* eLabel = new QLabel(Shown(appearance::lab::kRestitution), group);
    restitution_ = new QSlider(Qt::Horizontal, group);
    restitution_->setObjectName(QStringLiteral("labRestitution"));
    // Whole percents, 100 standing for e = 1; showSetup() does the conversion from e back to
    // percent.
    restitution_->setRange(0, 100);
    restitution_->setSingleStep(1);
    restitution_->setPageStep(10);
    restitution_->setAccessibleName(Shown(appearance::lab::kRestitution));
    eLabel->setBuddy(restitution_);
    restitutionValue_ = new QLabel(group);
    restitutionValue_->setObjectName(QStringLiteral("labRestitutionValue"));
    // Reserved for the longest text, so that the slider beside it does not change its length as
    // the number goes from one digit to three.
    restitutionValue_->setMinimumWidth(
        restitutionValue_->fontMetrics().horizontalAdvance(QStringLiteral("e = 100 %  ")));
    connect(restitution_, &QSlider::valueChanged, this, [this](int percent) {
        if (!showingSetup_) Handle(&LabScreenControl::RestitutionChosen, percent);
    });
    eRow->addWidget(eLabel);
    eRow->addWidget(restitution_, 1);
    eRow->addWidget(restitutionValue_);
    layout->addLayout(eRow);

    auto* optionsGroup = new QGroupBox(Shown(appearance::lab::kOptionsGroup), group);
    auto* optionsLayout = new QHBoxLayout(optionsGroup);
    // The handler below reads these by index, so the order has to stay momenta, paths, centre of
    // mass.
    options_ = {CreateCheckBox("labMomenta", appearance::lab::kShowMomenta, optionsGroup),
                CreateCheckBox("labPaths", appearance::lab::kShowPaths, optionsGroup),
                CreateCheckBox("labCentreOfMass", appearance::lab::kShowCentreOfMass, optionsGroup)};
    for (QCheckBox* option : options_) {
        optionsLayout->addWidget(option);
        // Any one box sends the state of all three, as the control takes the options as a whole.
        // No guard is needed, because the show functions do not set these boxes.
        connect(option, &QCheckBox::toggled, this, [this] {
            lab_control::LabOptions chosen;
            chosen.momenta = options_[0]->isChecked();
            chosen.paths = options_[1]->isChecked();
            chosen.centreOfMass = options_[2]->isChecked();
            Handle(&LabScreenControl::OptionsChosen, chosen);
        });
    }
    layout->addWidget(optionsGroup);
    return group;
}

// Builds the run's controls. The buttons just pass an event on; which of them can be pressed is
// decided by showTimeControls() after the control has answered, so no handler here enables or
// disables anything itself.
QWidget* LabWindow::createTime() {
    auto* group = new QGroupBox(Shown(appearance::lab::kTimeGroup), this);
    auto* layout = new QGridLayout(group);
    start_ = CreateButton("labStart", appearance::lab::kStart, group);
    stop_ = CreateButton("labStop", appearance::lab::kStop, group);
    stepBack_ = CreateButton("labStepBack", appearance::lab::kStepBack, group);
    step_ = CreateButton("labStep", appearance::lab::kStep, group);
    previous_ = CreateButton("labPrevious", appearance::lab::kPreviousCollision, group);
    next_ = CreateButton("labNext", appearance::lab::kNextCollision, group);
    fromStart_ = CreateButton("labFromStart", appearance::lab::kFromStart, group);
    connect(start_, &QPushButton::clicked, this, [this] { Handle(&LabScreenControl::Start); });
    connect(stop_, &QPushButton::clicked, this, [this] { Handle(&LabScreenControl::Stop); });
    connect(stepBack_, &QPushButton::clicked, this, [this] { Handle(&LabScreenControl::StepBack); });
    connect(step_, &QPushButton::clicked, this, [this] { Handle(&LabScreenControl::StepForward); });
    connect(previous_, &QPushButton::clicked, this, [this] { Handle(&LabScreenControl::GoToPreviousCollision); });
    connect(next_, &QPushButton::clicked, this, [this] { Handle(&LabScreenControl::GoToNextCollision); });
    connect(fromStart_, &QPushButton::clicked, this, [this] { Handle(&LabScreenControl::FromStart); });
    auto* tempoLabel = new QLabel(Shown(appearance::lab::kTempo), group);
    tempo_ = new QComboBox(group);
    tempo_->setObjectName(QStringLiteral("labTempo"));
    // The control is told the position in this list, not the factor: 0 for full speed, 1 for half,
    // 2 for a quarter. A new entry in between would change the meaning of those after it.
    tempo_->addItems({QStringLiteral("1×"), QStringLiteral("½×"), QStringLiteral("¼×")});
    tempoLabel->setBuddy(tempo_);
    // Connected after the entries are added, since the first one changes the index from -1 to 0
    // and would already count as a choice.
    connect(tempo_, &QComboBox::currentIndexChanged, this,
            [this](int index) { Handle(&LabScreenControl::TempoChosen, index); });
    timeline_ = new QSlider(Qt::Horizontal, group);
    timeline_->setObjectName(QStringLiteral("labTimeline"));
    timeline_->setAccessibleName(Shown(appearance::lab::kTimeline));
    // During a run showTimeControls() moves the slider itself, and the guard keeps that from
    // becoming a jump in time. The comparison drops a signal for the tick the control already
    // stands at.
    connect(timeline_, &QSlider::valueChanged, this, [this](int tick) {
        if (!showingSetup_ && tick != control_.tick()) Handle(&LabScreenControl::GoToTick, int64_t{tick});
    });
    timeText_ = new QLabel(group);
    timeText_->setObjectName(QStringLiteral("labTime"));
    // Three columns beside the picture: running, stepping, the collisions.
    layout->addWidget(start_, 0, 0);
    layout->addWidget(stop_, 0, 1);
    auto* tempoRow = new QHBoxLayout;
    tempoRow->addWidget(tempoLabel);
    tempoRow->addWidget(tempo_, 1);
    layout->addLayout(tempoRow, 0, 2);
    layout->addWidget(stepBack_, 1, 0);
    layout->addWidget(step_, 1, 1);
    layout->addWidget(fromStart_, 1, 2);
    layout->addWidget(previous_, 2, 0, 1, 2);
    layout->addWidget(next_, 2, 2);
    layout->addWidget(timeline_, 3, 0, 1, 2);
    layout->addWidget(timeText_, 3, 2);
    return group;
}

// Builds the panel for the user's guess of the velocities after the first collision. Here a ball
// is a column: rows 0 and 1 are the guessed vx and vy, and the rows below hold what the control
// works out. showPrediction() sets the size of the table, its texts and whether the panel is
// visible.
QWidget* LabWindow::createPrediction() {
    auto* group = new QGroupBox(Shown(appearance::lab::kPredictionGroup), this);
    group->setAccessibleName(Shown(appearance::lab::kPredictionGroup));
    group->setObjectName(QStringLiteral("labPredictionGroup"));
    predictionGroup_ = group;
    auto* layout = new QVBoxLayout(group);
    predictionState_ = new QLabel(group);
    predictionState_->setObjectName(QStringLiteral("labPredictionState"));
    predictionState_->setWordWrap(true);
    layout->addWidget(predictionState_);
    clearPrediction_ = CreateButton("labClearPrediction", appearance::lab::kClearPrediction, group);
    connect(clearPrediction_, &QPushButton::clicked, this, [this] { Handle(&LabScreenControl::PredictionCleared); });
    predictionTable_ = CreateTable("labPredictionTable", appearance::lab::kPredictionTable, group);
    predictionTable_->verticalHeader()->setVisible(true);
    predictionTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    predictionTable_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No scroll bar is wanted because showPrediction() makes the table exactly as tall as its
    // rows.
    predictionTable_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    predictionTable_->verticalHeader()->setDefaultSectionSize(predictionTable_->fontMetrics().height() + 6);
    predictionTable_->setMinimumWidth(320);
    connect(predictionTable_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // Only the two rows of the guess are input. The guard drops the changes that
        // showPrediction() makes while it fills the table.
        if (showingSetup_ || item->row() > 1) return;
        const std::string typed = item->text().toStdString();
        // The column is the ball's index counted from 0. With the text "1,5" in row 1 of column 2,
        // the control receives ball 2, Vy and that text unparsed.
        Handle(&LabScreenControl::PredictionTyped, item->column(), item->row() == 0 ? BallField::Vx : BallField::Vy,
               std::string_view(typed));
    });
    layout->addWidget(predictionTable_);
    predictionErrors_ = new QLabel(group);
    predictionErrors_->setObjectName(QStringLiteral("labPredictionErrors"));
    predictionErrors_->setWordWrap(true);
    predictionErrors_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(predictionErrors_);
    layout->addWidget(clearPrediction_, 0, Qt::AlignRight);
    layout->addStretch();
    return group;
}

// Builds the table of values, the diagrams, the log and the prediction panel in one grid. The
// log's panel is left out of the grid on purpose: its cell depends on the arrangement, and
// arrange() puts it there.
QWidget* LabWindow::createMeasurements() {
    auto* box = new QWidget(this);
    auto* layout = new QGridLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    values_ = CreateTable("labValues", appearance::lab::kValuesTable, box);
    values_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A widget and not a bare layout, so that the log, its buttons and the energy bar can be moved
    // to another cell in one piece.
    logPanel_ = new QWidget(box);
    auto* logBox = new QVBoxLayout(logPanel_);
    logBox->setContentsMargins(0, 0, 0, 0);
    log_ = CreateTable("labCollisionLog", appearance::lab::kCollisionLog, box);
    log_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* logButtons = new QHBoxLayout;
    copyLog_ = CreateButton("labCopyLog", appearance::lab::kCopy, box);
    saveLog_ = CreateButton("labSaveLog", appearance::lab::kSaveLog, box);
    // The table is built at the click, so the clipboard gets the log as it is then and not as it
    // was last painted.
    connect(copyLog_, &QPushButton::clicked, this, [this] {
        QApplication::clipboard()->setText(FromUtf8(lab_control::TableText(control_.CollisionTableNow())));
    });
    connect(saveLog_, &QPushButton::clicked, this, &LabWindow::saveLog);
    logButtons->addWidget(new QLabel(Shown(appearance::lab::kCollisionLog), box));
    logButtons->addStretch();
    logButtons->addWidget(copyLog_);
    logButtons->addWidget(saveLog_);
    // Compact rows, so that five balls, their totals and the change fit
    // without scrolling.
    for (QTableWidget* table : {values_, log_}) {
        table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    }
    // Heading, rows and both frame edges. With five balls, a heading of 25 pixels, rows of 22 and
    // a frame of 1 this is 25 + 8 * 22 + 2 = 203 pixels.
    values_->setMinimumHeight(values_->horizontalHeader()->sizeHint().height() +
                              (lab::kMaxBalls + 3) * values_->verticalHeader()->defaultSectionSize() +
                              2 * values_->frameWidth());
    // Every column kept in view, Ek and the predicted loss included, the
    // log's scroll bar beside them once it has more rows than room.
    FillTable(values_, control_.BallTableNow());
    FillTable(log_, control_.CollisionTableNow());
    // Applies the style's fonts before the measuring, which otherwise could go by a font that is
    // not the one shown.
    contents_->ensurePolished();
    for (QTableWidget* table : {values_, log_}) {
        table->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
        // The values table has height for its rows by the minimum above, so just the log sets
        // width aside for a vertical scroll bar. Columns of 400 pixels, a frame of 1 and a bar of
        // 17 make 400 + 2 + 17 = 419.
        const int scrollBar = table == log_ ? table->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
        table->setMinimumWidth(table->horizontalHeader()->length() + 2 * table->frameWidth() + scrollBar);
    }
    logBox->addLayout(logButtons);
    logBox->addWidget(log_, 1);
    layout->addWidget(values_, 0, 0);
    // Called after the log has been added to logBox, because it appends the energy bar there and
    // the bar belongs below the log.
    layout->addLayout(createDiagrams(box, logBox), 0, 1);
    layout->setColumnStretch(0, 1);
    // Shown only while a guess is made or kept, under the measurements in
    // either arrangement.
    layout->addWidget(createPrediction(), 2, 0, 1, 3);
    return box;
}

// Returns the column with the momentum diagram, which the caller must add to a layout to give it
// an owner. The energy bar goes into besideLog instead; being added to that layout makes it a
// child of the log's panel, so it moves with the log when the window is rearranged.
QLayout* LabWindow::createDiagrams(QWidget* box, QBoxLayout* besideLog) {
    auto* layout = new QVBoxLayout;
    layout->setSpacing(2);
    auto* momentumName = new QLabel(Shown(appearance::lab::kMomentumDiagram), box);
    momentumDiagram_ = new PixelPicture(render::kLabMomentumDiagramSize, render::kLabMomentumDiagramSize, box);
    momentumDiagram_->setObjectName(QStringLiteral("labMomentumDiagram"));
    momentumDiagram_->setAccessibleName(Shown(appearance::lab::kMomentumDiagram));
    momentumFigures_ = new QLabel(box);
    momentumFigures_->setObjectName(QStringLiteral("labMomentumFigures"));
    // Lets the user mark and copy the figures, which a label does not allow by default.
    momentumFigures_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* energyName = new QLabel(Shown(appearance::lab::kEnergyBar), box);
    energyBar_ = new PixelPicture(render::kLabEnergyBarWidth, render::kLabEnergyBarHeight, box);
    energyBar_->setObjectName(QStringLiteral("labEnergyBar"));
    energyBar_->setAccessibleName(Shown(appearance::lab::kEnergyBar));
    energyFigures_ = new QLabel(box);
    energyFigures_->setObjectName(QStringLiteral("labEnergyFigures"));
    // showDiagrams() writes spans with colours into this label, so its text has to be read as
    // markup.
    energyFigures_->setTextFormat(Qt::RichText);
    energyFigures_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(momentumName);
    layout->addWidget(momentumDiagram_);
    layout->addWidget(momentumFigures_);
    layout->addStretch();
    // The energy bar under the log, whose losses it adds up: the momentum
    // diagram alone then sets the height below the picture.
    besideLog->addWidget(energyName);
    besideLog->addWidget(energyBar_);
    besideLog->addWidget(energyFigures_);
    return layout;
}

// Wide: the setup and the time controls beside the picture, the table, the
// diagram and the log in one row below.  Narrow (the room beside the main
// window on a laptop, or a projector's scale): one column, the time controls
// right under the picture so that both are in view together, the log under
// the table.
// Wide: the file commands, "Przewiduj" and the frame in one row.  Narrow:
// the frame and "Przewiduj" in a second row, so that the frame's name and
// its choice stay in view beside the main window on a laptop.
void LabWindow::arrangeBars(bool wide) {
    // Both bars are emptied completely, stretches included; taking out just the widgets would
    // leave the old stretches behind and add new ones with each change of arrangement.
    for (QBoxLayout* bar : {topBar_, secondBar_}) {
        // Only the layout's items go: the widgets are the window's.
        while (QLayoutItem* item = bar->takeAt(0)) delete item;
    }
    // These six come first in either arrangement; the branches below differ in where the
    // prediction button, the frame's name and its choice go.
    for (QWidget* part : std::initializer_list<QWidget*>{presetsLabel_, presets_, open_, save_, copyLink_, print_}) {
        topBar_->addWidget(part);
    }
    if (wide) {
        topBar_->addWidget(predict_);
        topBar_->addStretch();
        topBar_->addWidget(frameName_);
        topBar_->addWidget(frame_);
    } else {
        topBar_->addStretch();
        // Packed at the left: the contents are as wide as the picture, a
        // little wider than the room beside the main window.
        secondBar_->addWidget(frameName_);
        secondBar_->addWidget(frame_);
        secondBar_->addWidget(predict_);
        secondBar_->addStretch();
    }
    // In the wide arrangement the second bar is empty, and spacing would leave a gap under the
    // first one.
    bars_->setSpacing(wide ? 0 : 4);
}

// Moves the same widgets between two placements, so their contents, selection and connections
// survive. The rows are fixed by number: 0 is the command bars in both, the measurements are in
// row 3 when wide and in row 4 when narrow. On the first call the widgets are in no grid yet and
// removing them does nothing.
void LabWindow::arrange(bool wide) {
    arrangeBars(wide);
    auto* grid = static_cast<QGridLayout*>(contents_->layout());
    auto* parts = static_cast<QGridLayout*>(measurementsPanel_->layout());
    for (QWidget* panel : {setupPanel_, timePanel_, measurementsPanel_}) grid->removeWidget(panel);
    grid->removeWidget(view_);
    parts->removeWidget(logPanel_);
    if (wide) {
        // The picture spans two rows, beside the setup in the upper one and the time controls in
        // the lower one.
        grid->addWidget(view_, 1, 0, 2, 1, Qt::AlignTop);
        grid->addWidget(setupPanel_, 1, 1);
        grid->addWidget(timePanel_, 2, 1);
        grid->addWidget(measurementsPanel_, 3, 0, 1, 2);
        parts->addWidget(logPanel_, 0, 2);
    } else {
        grid->addWidget(view_, 1, 0, Qt::AlignLeft | Qt::AlignTop);
        grid->addWidget(timePanel_, 2, 0, Qt::AlignLeft);
        grid->addWidget(setupPanel_, 3, 0, Qt::AlignLeft);
        grid->addWidget(measurementsPanel_, 4, 0, 1, 2);
        parts->addWidget(logPanel_, 1, 0, 1, 2);
    }
    // The measurements take the spare height. The loop covers all rows because a grid keeps rows
    // it has once used: after a change from narrow to wide, row 4 would otherwise still claim its
    // share although it is empty.
    for (int row = 0; row < grid->rowCount(); ++row) grid->setRowStretch(row, row == (wide ? 3 : 4) ? 1 : 0);
    // Column 2 holds the log in the wide arrangement alone; when narrow it must not draw width
    // away from the others.
    parts->setColumnStretch(2, wide ? 1 : 0);
    wide_ = wide;
}

void LabWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Decided on the window's width alone, which the arrangement does not
    // change, so that it never flips back and forth.
    const bool wide = width() >= naturalSize_.width();
    // arrange() records the arrangement in wide_, so resizing on one side of the threshold
    // rebuilds nothing. With a natural width of 1400, 1400 pixels are wide and 1399 are narrow.
    // Until the constructor has measured the contents there is no threshold to go by, hence the
    // test for a valid size.
    if (wide != wide_ && naturalSize_.isValid()) arrange(wide);
}

// Carries an outcome of the control over to the widgets. A part is refreshed when one of its flags
// is set, and what it shows is read from the control and not from the outcome. A new event in the
// control therefore has to set the flags of what it changed, or the window keeps the old state on
// show.
void LabWindow::Show(const control::Outcome& outcome) {
    if (outcome.runStateChanged) {
        // Starting a timer that is already running would restart its interval and delay the next
        // tick, so an active one is left alone.
        if (control_.timerOn() && !timer_->isActive()) timer_->start();
        if (!control_.timerOn()) timer_->stop();
    }
    if (outcome.tempoChanged) timer_->setInterval(control_.timerIntervalMs());
    // The run state counts as well, because showSetup() also decides whether the setup can be
    // edited. The same holds for the time controls and the prediction below.
    if (outcome.slidersChanged || outcome.runStateChanged) showSetup();
    if (outcome.statusChanged) showRefusal();
    if (outcome.timelineDue || outcome.runStateChanged) showTimeControls();
    if (outcome.measurements.values) FillTable(values_, control_.BallTableNow());
    if (outcome.measurements.runs) FillTable(log_, control_.CollisionTableNow());
    if (outcome.slidersChanged || outcome.runStateChanged || outcome.measurements.runs) showPrediction();
    // The diagram follows the velocities, the bar also the log's losses.
    if (outcome.measurements.values || outcome.measurements.runs) showDiagrams();
    if (outcome.redraw == control::Redraw::Yes) drawPicture();
    // While the run goes on, the picture's words follow it as often as the
    // timeline does: putting five balls into words every tick costs more
    // than drawing them, and no one reads that fast.
    if ((outcome.redraw == control::Redraw::Yes && (!control_.timerOn() || outcome.timelineDue)) ||
        outcome.runStateChanged) {
        describePicture();
    }
    if (!outcome.announcement.empty()) announce(outcome.announcement);
}

// Writes the setup into its widgets and sets whether they accept edits. It is also what puts a
// typed value into its final form after the control has accepted it.
void LabWindow::showSetup() {
    // Values the control gives are not edits of the user's.
    showingSetup_ = true;
    const lab::Setup& setup = control_.setup();
    const bool editable = control_.setupEditable();
    ballCount_->setValue(static_cast<int>(setup.balls.size()));
    walls_->setChecked(setup.walls);
    oneDimension_->setChecked(setup.dimensions == 1);
    // Rounds to the nearest percent. For e = 0.29 the product is 28.999..., which a plain cast
    // would turn into 28; adding 0.5 and taking the floor gives 29. An e of 0.757 appears as 76,
    // and thanks to the guard this rounded value does not go back into the setup.
    restitution_->setValue(static_cast<int>(std::floor(setup.e * 100 + 0.5)));
    restitutionValue_->setText(QString::fromUtf8(appearance::lab::kRestitutionValue.data(),
                                                 static_cast<qsizetype>(appearance::lab::kRestitutionValue.size()))
                                   .arg(restitution_->value()));
    // Rows that go take their items with them and new rows have none, so the loop creates items
    // where they are missing.
    setupTable_->setRowCount(static_cast<int>(setup.balls.size()));
    for (int r = 0; r < static_cast<int>(setup.balls.size()); ++r) {
        setupTable_->setVerticalHeaderItem(r, new QTableWidgetItem(QString::number(r + 1)));
        for (int c = 0; c < lab_control::kBallFieldCount; ++c) {
            const QString text = SetupNumber(
                lab_control::FieldValue(setup.balls[static_cast<size_t>(r)], kFields[static_cast<size_t>(c)]),
                decimalSeparator_);
            QTableWidgetItem* item = setupTable_->item(r, c);
            if (item == nullptr) {
                item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                setupTable_->setItem(r, c, item);
            }
            // The cell gets a new text only if it differs, so during a refresh the unaffected
            // cells stay untouched.
            if (item->text() != text) item->setText(text);
            const Qt::ItemFlags flags = editable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                                                 : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            // Changing the flags sends itemChanged just like a new text, so this too must happen
            // while showingSetup_ is set.
            if (item->flags() != flags) item->setFlags(flags);
        }
    }
    // The table is not in this list: its cells lose their editable flag instead, so that values
    // can still be selected while the setup is locked. Saving, copying the link and printing stay
    // available as well, since they do not change the setup.
    for (QWidget* control :
         std::initializer_list<QWidget*>{ballCount_, walls_, oneDimension_, restitution_, presets_, open_}) {
        control->setEnabled(editable);
    }
    // The flag is cleared, not put back to its former value. A function that sets it must
    // therefore not be called from inside another one, or the rest of the outer one would run
    // without the guard.
    showingSetup_ = false;
}

// Shows why the last input was refused, or hides the label when there is no message. It also
// updates the name of the reference frame, which has no flag of its own: a change of frame has to
// report statusChanged to be seen here.
void LabWindow::showRefusal() {
    const lab_control::Refusal& refusal = control_.refusal();
    QString text = FromUtf8(refusal.message);
    if (!text.isEmpty() && refusal.field) {
        // The refused value is named beside the message.
        QString field = QString::fromUtf8(kFieldHeadings[static_cast<size_t>(*refusal.field)]).section(' ', 0, 0);
        // The prime marks a velocity after the collision, so a refused guess reads vx′ and a
        // refused initial value vx.
        if (refusal.prediction) field += QStringLiteral("′");
        // Balls are counted from 0 in the control and from 1 on screen, so ball 1 with field vx
        // gives "2, vx:" after the heading. Field and message are inserted by one call, so a
        // percent sign with a digit in either is not taken for another place to fill.
        text = QStringLiteral("%1 %2, %3: %4")
                   .arg(Shown(appearance::lab::kBallHeading))
                   .arg(refusal.ball + 1)
                   .arg(field, text);
    }
    refusal_->setText(text);
    refusal_->setVisible(!text.isEmpty());
    frameName_->setText(FromUtf8(control_.FrameName()));
}

// Refreshes the button, the table, the state line and the errors of the prediction. The panel
// remains visible after the mode is switched off as long as a guess is kept, so that it can still
// be compared with the run.
void LabWindow::showPrediction() {
    const lab_control::LabPrediction& prediction = control_.prediction();
    const bool editable = control_.setupEditable();
    const std::optional<lab_control::FirstCollision> first = control_.FirstCollisionShown();
    predictionGroup_->setVisible(control_.predicting() || !prediction.Empty());
    showingSetup_ = true;
    predict_->setChecked(control_.predicting());
    predict_->setEnabled(editable);
    // There must be a guess to clear and the setup must be open to edits.
    clearPrediction_->setEnabled(editable && !prediction.Empty());
    // The control's rows are the balls; here they are the columns, so that
    // five balls fit beside the log, and the headings name the rows.
    const lab_control::TextTable table = control_.PredictionTableNow();
    // The first heading belongs to the column that names the ball, which the numbers in the
    // horizontal header replace. Seven headings and three balls thus give a table of 6 rows and 3
    // columns.
    const int rows = static_cast<int>(table.headings.size()) - 1;
    const int balls = static_cast<int>(table.rows.size());
    predictionTable_->setRowCount(rows);
    predictionTable_->setColumnCount(balls);
    for (int r = 0; r < rows; ++r) {
        const QString heading = FromUtf8(table.headings[static_cast<size_t>(r + 1)]);
        QTableWidgetItem* item = predictionTable_->verticalHeaderItem(r);
        if (item == nullptr || item->text() != heading) {
            predictionTable_->setVerticalHeaderItem(r, new QTableWidgetItem(heading));
        }
    }
    for (int c = 0; c < balls; ++c) {
        const QString number = QString::number(c + 1);
        QTableWidgetItem* item = predictionTable_->horizontalHeaderItem(c);
        if (item == nullptr || item->text() != number) {
            predictionTable_->setHorizontalHeaderItem(c, new QTableWidgetItem(number));
        }
        for (int r = 0; r < rows; ++r) {
            // Rows and columns change places: cell (r, c) is entry r + 1 of ball c, the + 1 again
            // skipping the ball's name.
            QString text = FromUtf8(table.rows[static_cast<size_t>(c)][static_cast<size_t>(r + 1)]);
            // The guess is typed in the setup's own style, its figures exact.
            const auto& guess = prediction.balls[static_cast<size_t>(c)];
            // Rows 0 and 1 take the exact guess in place of the table's text, so that a typed
            // value is not replaced by a rounded one. A ball without a guess keeps the table's
            // text. The guesses are indexed by ball and need an entry for every row of the
            // control's table.
            if (guess && r < 2) text = SetupNumber(r == 0 ? guess->vx : guess->vy, decimalSeparator_);
            QTableWidgetItem* item = predictionTable_->item(r, c);
            if (item == nullptr) {
                item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                predictionTable_->setItem(r, c, item);
            }
            if (item->text() != text) item->setText(text);
            // Just the guess can be edited, and just while the setup can; the rows below are
            // results.
            const bool typed = editable && r < 2;
            const Qt::ItemFlags flags = typed ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                                              : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (item->flags() != flags) item->setFlags(flags);
        }
    }
    // Every row on show, without scrolling: the guessed vx' and vy', the
    // run's, the two errors.
    const int height = predictionTable_->horizontalHeader()->sizeHint().height() +
                       predictionTable_->verticalHeader()->length() + 2 * predictionTable_->frameWidth();
    // Setting the height makes the layouts compute anew, so it is done when the number of rows or
    // the font has really changed it.
    if (predictionTable_->height() != height) predictionTable_->setFixedHeight(height);
    QString state;
    if (first) {
        // Relies on the log having an entry whenever the control reports a first collision;
        // front() of an empty log would be undefined.
        const lab_control::LoggedCollision& contact = control_.collisionLog().front();
        state = Shown(appearance::lab::kPredictionCompared)
                    .arg(FromUtf8(lab_control::Figure(first->t, decimalSeparator_)),
                         FromUtf8(lab_control::CollisionPartners(contact.collision)));
    } else if (editable) {
        // Shown while a guess can still be typed and there is no collision to compare it with.
        state = Shown(appearance::lab::kPredictionHint);
    } else {
        // Shown when there is no collision yet but the setup is locked, so a guess can no longer
        // be changed.
        state = Shown(appearance::lab::kPredictionLocked);
    }
    if (predictionState_->text() != state) predictionState_->setText(state);
    const QString errors = FromUtf8(control_.PredictionWordsNow());
    if (predictionErrors_->text() != errors) {
        predictionErrors_->setText(errors);
        // The label's accessible name follows its text, so a screen reader gets the same figures
        // as are on show.
        predictionErrors_->setAccessibleName(errors);
    }
    predictionErrors_->setVisible(!errors.isEmpty());
    showingSetup_ = false;
}

// Sets the timeline, the time and the buttons from the control's state, which makes the control
// the judge of which steps are possible. Moving the slider sends valueChanged, hence the guard
// here too.
void LabWindow::showTimeControls() {
    showingSetup_ = true;
    const lab_control::LabTimeControls controls = control_.timeControls();
    // The range must be set before the value. If the slider ended at 100 and the run has reached
    // tick 101, setting the value first would stop it at 100. A shorter range can move the handle
    // by itself, which the guard also covers.
    timeline_->setRange(0, static_cast<int>(controls.reached));
    timeline_->setValue(static_cast<int>(controls.tick));
    timeline_->setEnabled(control_.runState() != lab_control::LabRunState::Idle);
    // Gives the time on show and the latest time reached, which differ after stepping back. The
    // tick becomes a time through LabTickTime(), so both are in the same unit.
    timeText_->setText(Shown(appearance::lab::kTimeOfTime)
                           .arg(FromUtf8(lab_control::Figure(control_.time(), decimalSeparator_)),
                                FromUtf8(lab_control::Figure(lab::LabTickTime(controls.reached), decimalSeparator_))));
    // The timer must be off and there must be a further step to take.
    start_->setEnabled(!control_.timerOn() && controls.canStep);
    stop_->setEnabled(control_.timerOn());
    stepBack_->setEnabled(controls.canStepBack);
    step_->setEnabled(controls.canStep);
    next_->setEnabled(controls.canGoToNext);
    previous_->setEnabled(controls.canGoToPrevious);
    showingSetup_ = false;
}

void LabWindow::drawPicture() {
    // Only the boxes the balls and their arrows left or reached change:
    // each is copied and repainted, not the hull of them all.
    picture_.Draw(control_);
    // The boxes belong to the drawing just made, so Draw() has to come before them. Each one is
    // passed on as a corner and a size, and the buffer must hold the new picture by then.
    for (const render::Box& changed : picture_.changedBoxes()) {
        view_->showPicture(picture_.buffer(), QRect(changed.x1, changed.y1, changed.width(), changed.height()));
    }
}

// Puts the state of the picture into words for screen readers. The words come from the control and
// not from the drawing, which is why Show() can refresh them less often than the picture itself.
void LabWindow::describePicture() {
    const QString words = FromUtf8(control_.pictureWords());
    if (view_->accessibleDescription() != words) view_->setAccessibleDescription(words);
}

// Draws both diagrams anew and writes their figures beneath. Pictures and figures are read from
// the control in the same call, so they belong to the same moment.
void LabWindow::showDiagrams() {
    momentumDiagram_->showPicture(render::RasterizeLabMomentumDiagram(control_));
    energyBar_->showPicture(render::RasterizeLabEnergyBar(control_));
    const lab_control::CentreOfMass centre = control_.ShownCentreOfMass();
    auto figure = [this](double value) { return FromUtf8(lab_control::Figure(value, decimalSeparator_)); };
    // The total momentum is the whole mass times the velocity of the centre of mass, so the balls
    // need not be summed here. For 1 kg at 2 m/s and 3 kg at -2 m/s the centre moves at -1 m/s,
    // and 4 * -1 equals 2 - 6 = -4.
    const QString momentum =
        Shown(appearance::lab::kTotalMomentum).arg(figure(centre.m * centre.vx), figure(centre.m * centre.vy));
    if (momentumFigures_->text() != momentum) momentumFigures_->setText(momentum);
    const lab_control::EnergyShares shares = render::LabEnergySharesNow(control_);
    // Each figure after a square of its part's colour, as its key.
    auto key = [](render::Color c) {
        return QStringLiteral("<span style=\"color: rgb(%1, %2, %3)\">&#9632;</span> ").arg(c.r).arg(c.g).arg(c.b);
    };
    const QString energy = key(render::kLabKineticColor) +
                           Shown(appearance::lab::kKineticFigure).arg(figure(shares.kinetic)) + QStringLiteral(", ") +
                           key(render::kLabHeatColor) + Shown(appearance::lab::kHeatFigure).arg(figure(shares.heat));
    if (energyFigures_->text() != energy) energyFigures_->setText(energy);
}

void LabWindow::announce(const std::string& words) {
    const QString text = FromUtf8(words);
    // Words equal to the last ones would not change the name, and without a change there is no
    // notification, so hiding and showing the widget would achieve nothing.
    if (announcer_->accessibleName() == text) return;
    // Hidden first, so that the new name is set before the widget appears again.
    announcer_->hide();
    announcer_->setAccessibleName(text);
    announcer_->show();
}

// Opens a setup from a file and tells the user when that fails, be it the reading or the contents.
// The result is true if the control has accepted the text, so a caller need not show a message of
// its own.
bool LabWindow::openSetupFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QMessageBox::warning(this, Shown(appearance::lab::kLabTitle),
                             Shown(appearance::lab::kOpenFileFailed).arg(path, file.errorString()));
        return false;
    }
    const QByteArray text = file.readAll();
    const control::Outcome outcome =
        control_.SetupOpened(std::string_view(text.constData(), static_cast<size_t>(text.size())));
    // The outcome is shown before the check, so the window matches the control whether the setup
    // was accepted or refused.
    Show(outcome);
    // An empty message is the sign of success, which requires the control to clear an earlier
    // refusal when it accepts a setup.
    if (!control_.refusal().message.empty()) {
        QMessageBox::warning(this, Shown(appearance::lab::kLabTitle),
                             Shown(appearance::lab::kOpenFailed).arg(path, FromUtf8(control_.refusal().message)));
        return false;
    }
    return true;
}

bool LabWindow::saveSetupFile(const QString& path) {
    const std::string text = lab::WriteSetupFile(control_.setup());
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and puts it in place on commit(). If opening or writing
    // fails, commit() is not reached and an existing file of that name keeps its contents.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), static_cast<qint64>(text.size())) < 0 ||
        !file.commit()) {
        QMessageBox::warning(this, Shown(appearance::lab::kLabTitle),
                             Shown(appearance::lab::kSaveFailed).arg(path, file.errorString()));
        return false;
    }
    return true;
}

void LabWindow::chooseSetupToOpen() {
    const QString path = QFileDialog::getOpenFileName(this, Shown(appearance::lab::kOpenSetupTitle), QString(),
                                                      Shown(appearance::lab::kSetupFilter));
    // The path is empty when the dialog was cancelled. The result of the call can be ignored,
    // because a failure has already been reported to the user.
    if (!path.isEmpty()) openSetupFile(path);
}

void LabWindow::chooseSetupToSave() {
    const QString path =
        QFileDialog::getSaveFileName(this, Shown(appearance::lab::kSaveSetupTitle),
                                     Shown(appearance::lab::kSetupFileName), Shown(appearance::lab::kSetupFilter));
    if (!path.isEmpty()) saveSetupFile(path);
}

void LabWindow::saveLog() {
    const QString path =
        QFileDialog::getSaveFileName(this, Shown(appearance::lab::kSaveLogTitle), Shown(appearance::lab::kLogFileName),
                                     QStringLiteral("CSV (*.csv)"));
    if (path.isEmpty()) return;
    // Read after the dialog has closed, so the file holds the log as it is at that moment. What is
    // written is the control's own file form, not the table's text that the copy button uses.
    const std::string text = control_.CollisionLogFile();
    QSaveFile file(path);
    // Written through a temporary file as in saveSetupFile(), so a failed save does not damage an
    // older log.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), static_cast<qint64>(text.size())) < 0 ||
        !file.commit()) {
        QMessageBox::warning(this, Shown(appearance::lab::kLabTitle),
                             Shown(appearance::lab::kSaveFailed).arg(path, file.errorString()));
    }
}

// Opens a setup from text that the caller already has, by the same way as a file but without
// message boxes. The caller learns of a refusal from the result.
bool LabWindow::openSetupText(const std::string& text) {
    Show(control_.SetupOpened(text));
    return control_.refusal().message.empty();
}

void LabWindow::copySetupLink() {
    // The link is made from the setup alone, so it carries the initial conditions and not the time
    // reached or the log.
    QApplication::clipboard()->setText(FromUtf8(lab_control::LabLink(KOLIDAR_PAGE_URL, control_.setup())));
}

// Prints what the control shows, on a printer or into a PDF, whichever the dialog ends with. Page
// size, full page and the proposed file are set before the dialog, which works on this same
// printer object and may change them.
void LabWindow::printResults() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // The page keeps its own margins; the whole sheet is the device.
    printer.setFullPage(true);
    printer.setDocName(QStringLiteral("Kolidar 2D"));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A proposal in the user's documents folder, which the dialog can replace; the check below
    // therefore asks the printer for the final name.
    printer.setOutputFileName(QDir(folder).filePath(Shown(appearance::lab::kPrintFileName)));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(Shown(appearance::lab::kPrintTitle));
    if (dialog.exec() != QDialog::Accepted) return;
    // For a file, tries whether it can be written before anything is painted, so that a failure
    // can be reported. The temporary QFile is closed at the end of the condition, before painting
    // opens the file again. A real printer skips this test.
    if (printer.outputFormat() == QPrinter::PdfFormat && !QFile(printer.outputFileName()).open(QIODevice::WriteOnly)) {
        QMessageBox::warning(this, Shown(appearance::lab::kLabTitle),
                             Shown(appearance::lab::kPrintFailed).arg(printer.outputFileName()));
        return;
    }
    // The control is read now and not when the button was pressed, and the date is that of the
    // printing.
    PaintLabPrintout(printer, control_, QDate::currentDate());
}
