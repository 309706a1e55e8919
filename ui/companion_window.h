// A companion window ("Pomiary", "Laboratorium": one that shows more of
// what the main window does) opened beside the main window by the rule of
// window_placement.h.
#pragma once

class QWidget;

namespace kolidar {

// Sizes and moves `companion`, a window owned by `mainWindow` about to be
// shown, beside the main window (moving the main window over if it must
// and may), and again once the window manager has framed it: its own frame
// may differ from the main window's (a resizable window has grips).
void PlaceBesideMainWindow(QWidget& companion, QWidget& mainWindow);

}  // namespace kolidar
