// What screen readers get of the windows (through Qt's accessibility layer,
// AT-SPI on Linux): names and descriptions for the controls, the sliders'
// values as their labels show them, the status line as a status bar that
// reports its changes, and the picture's changing description.
//
// Everything is found by object name, so the windows only call these once.
#pragma once

#include <string_view>

class QDialog;
class QWidget;

namespace kolidar {

// Call once the main window's controls exist and before it is first shown:
// interfaces Qt made for them earlier are replaced by the program's own.
void NameControlsForScreenReaders(QWidget& mainWindow);

// The picture's description after a new frame (the run control's words).
void DescribePicture(QWidget& mainWindow, std::string_view words);

// News the run control gives for screen readers, which voice only what is
// focused or announced.
void Announce(QWidget& mainWindow, std::string_view words);

// Call after the status line changed: its new text is announced.
void AnnounceStatus(QWidget& mainWindow);

// Call from a help dialog's constructor, after its controls exist.
void NameHelpDialogForScreenReaders(QDialog& dialog);

}  // namespace kolidar
