// The dialogs were laid out for Windows faces that a Debian desktop lacks.
// This maps each of them to an installed face of similar build, so the
// texts keep roughly their designed widths and every Polish letter has a
// glyph.
#pragma once

namespace kolidar {

// Call once after the QApplication exists and before any window is built.
// Faces that are really installed keep priority over their substitutes.
void InstallFontSubstitutes();

}  // namespace kolidar
