// "Laboratorium": the window of one to five balls, opened from the main
// window's menu bar beside it.  It holds the lab's run control
// (lab_control/lab_screen_control.h) and its timer, passes every control's
// event to it, and shows each event's outcome in one place, Show().
// Nothing of the lab is decided here.
#pragma once

#include <QPointer>
#include <QWidget>

#include <array>
#include <string>

#include "control/outcome.h"
#include "lab_control/lab_screen_control.h"
#include "render/lab_live_frame.h"
#include "render/pixel_buffer.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLayout;
class QPushButton;
class QSlider;
class QSpinBox;
class QTableWidget;
class QTimer;
class LabPictureView;
class PixelPicture;

class LabWindow : public QWidget {
    Q_OBJECT

public:
    LabWindow(std::string decimalSeparator, QWidget* owner = nullptr);
    ~LabWindow() override;

    // Opens the lab beside `mainWindow`, or raises it when it is open.
    static LabWindow* OpenBeside(QPointer<LabWindow>& lab, QWidget& mainWindow, const std::string& decimalSeparator);

    const lab_control::LabScreenControl& control() const { return control_; }
    // The picture as last drawn.
    const render::PixelBuffer& picture() const { return picture_.buffer(); }

    // The setup file's reading and writing behind "Otwórz…" and "Zapisz
    // ustawienia…", once the file is chosen; false (with a message box) when
    // it could not be done.
    bool openSetupFile(const QString& path);
    bool saveSetupFile(const QString& path);

private:
    void createControls();
    QWidget* createSetup();
    QWidget* createTime();
    QWidget* createMeasurements();
    QLayout* createDiagrams(QWidget* box);
    template <typename Event, typename... Arguments>
    void Handle(Event event, Arguments... arguments);
    // Everything an outcome says must be shown anew.
    void Show(const control::Outcome& outcome);
    void showSetup();
    void showTimeControls();
    void showRefusal();
    void drawPicture();
    void describePicture();
    // The momentum diagram and the energy bar, with their figures.
    void showDiagrams();
    void announce(const std::string& words);
    void chooseSetupToOpen();
    void chooseSetupToSave();
    void saveLog();

    const std::string decimalSeparator_;
    lab_control::LabScreenControl control_;
    render::LabLiveFrame picture_;
    QTimer* timer_ = nullptr;
    LabPictureView* view_ = nullptr;
    QLabel* frameName_ = nullptr;
    QComboBox* presets_ = nullptr;
    QComboBox* frame_ = nullptr;
    QSpinBox* ballCount_ = nullptr;
    QTableWidget* setupTable_ = nullptr;
    QLabel* refusal_ = nullptr;
    QSlider* restitution_ = nullptr;
    QLabel* restitutionValue_ = nullptr;
    QCheckBox* walls_ = nullptr;
    QCheckBox* oneDimension_ = nullptr;
    std::array<QCheckBox*, 3> options_{};
    QPushButton* open_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* stop_ = nullptr;
    QComboBox* tempo_ = nullptr;
    QPushButton* stepBack_ = nullptr;
    QPushButton* step_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* fromStart_ = nullptr;
    QSlider* timeline_ = nullptr;
    QLabel* timeText_ = nullptr;
    QTableWidget* values_ = nullptr;
    QTableWidget* log_ = nullptr;
    PixelPicture* momentumDiagram_ = nullptr;
    QLabel* momentumFigures_ = nullptr;
    PixelPicture* energyBar_ = nullptr;
    QLabel* energyFigures_ = nullptr;
    QPushButton* copyLog_ = nullptr;
    QPushButton* saveLog_ = nullptr;
    QWidget* announcer_ = nullptr;
    bool showingSetup_ = false;
};
