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
class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QBoxLayout;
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
    // Its natural size: everything shown whole, the pictures one to one.
    QSize sizeHint() const override;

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
    // Opens a setup file's text as "Otwórz…" opens a file, without a
    // message box: false when the text is refused (the lab then says why
    // beside its setup and keeps the setup it had).
    bool openSetupText(const std::string& text);
    // "Kopiuj link": the page's address with the setup's fragment where the
    // build names one (KOLIDAR_PAGE_URL), else the fragment alone.
    void copySetupLink();
    // "Drukuj / PDF": the system's print dialog, a PDF file chosen to begin with.
    void printResults();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void createControls();
    void arrange(bool wide);
    void arrangeBars(bool wide);
    QWidget* createSetup();
    QWidget* createTime();
    QWidget* createMeasurements();
    QWidget* createPrediction();
    QLayout* createDiagrams(QWidget* box, QBoxLayout* besideLog);
    template <typename Event, typename... Arguments>
    void Handle(Event event, Arguments... arguments);
    // Everything an outcome says must be shown anew.
    void Show(const control::Outcome& outcome);
    void showSetup();
    void showTimeControls();
    void showRefusal();
    // The guess's table, its state and, once compared, its errors.
    void showPrediction();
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
    QWidget* contents_ = nullptr;  // everything, in a scroll area
    QSize naturalSize_;
    QWidget* setupPanel_ = nullptr;
    QWidget* timePanel_ = nullptr;
    QWidget* measurementsPanel_ = nullptr;
    QWidget* logPanel_ = nullptr;
    bool wide_ = true;
    QLabel* presetsLabel_ = nullptr;
    QVBoxLayout* bars_ = nullptr;
    QHBoxLayout* topBar_ = nullptr;
    QHBoxLayout* secondBar_ = nullptr;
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
    QPushButton* copyLink_ = nullptr;
    QPushButton* print_ = nullptr;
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
    QPushButton* predict_ = nullptr;
    QWidget* predictionGroup_ = nullptr;
    QLabel* predictionState_ = nullptr;
    QTableWidget* predictionTable_ = nullptr;
    QLabel* predictionErrors_ = nullptr;
    QPushButton* clearPrediction_ = nullptr;
    bool showingSetup_ = false;
};
