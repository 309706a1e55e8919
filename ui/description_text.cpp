#include "ui/description_text.h"

namespace kolidar {

Qt::GlobalColor QtColour(RunColour colour) {
    switch (colour) {
        case RunColour::Red: return Qt::red;
        case RunColour::Blue: return Qt::blue;
        case RunColour::Black: break;
    }
    return Qt::black;
}

QString QtText(const DescriptionRun& run) {
    return QString::fromUtf8(run.text.data(), static_cast<qsizetype>(run.text.size()));
}

}  // namespace kolidar
