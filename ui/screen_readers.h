// What screen readers get of the windows (through Qt's accessibility layer,
// AT-SPI on Linux): names and descriptions for the controls, the sliders'
// values as their labels show them, the status line as a status bar that
// reports its changes, and the picture's changing description.
//
// Everything is found by object name, so the windows only call these once.
#pragma once

#include <string_view>

#include "sim/simulation.h"

class QDialog;
class QWidget;

namespace kolidar {

// Call once the main window's controls exist and before it is first shown:
// interfaces Qt made for them earlier are replaced by the program's own.
void NameControlsForScreenReaders(QWidget& mainWindow);

// The picture's description after a new frame.  While a run is under way
// (not idle) a change of its words (the balls touch, they stop) is also
// announced: screen readers voice only what is focused or announced.
void DescribePicture(QWidget& mainWindow, const sim::SimState& state, std::string_view decimalSeparator);

// Call after the status line may have changed: a new text is announced.
void AnnounceStatus(QWidget& mainWindow);

// Call from a help dialog's constructor, after its controls exist.
void NameHelpDialogForScreenReaders(QDialog& dialog);

}  // namespace kolidar
