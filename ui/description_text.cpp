/*
 * Maps a description run's colour to Qt's, falling back to black, and looks its text up under the
 * translation context "Description".
 */
#include "ui/description_text.h"

#include "ui/translated_text.h"

namespace kolidar {

Qt::GlobalColor QtColour(RunColour colour) {
    switch (colour) {
        case RunColour::Red: return Qt::red;
        case RunColour::Blue: return Qt::blue;
        case RunColour::Black: break;
    }
    return Qt::black;
}

QString QtText(const DescriptionRun& run) { return TranslatedText("Description", run.text); }

}  // namespace kolidar
