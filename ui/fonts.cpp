#include "ui/fonts.h"

#include <QFont>
#include <QStringList>

namespace kolidar {

namespace {

struct Substitute {
    const char* missingFace;
    const char* firstChoice;
    const char* secondChoice;
};

// Liberation Sans and Serif (fonts-liberation2) share the advance widths of
// Arial and Times New Roman, so labels sized for those faces still fit.
// DejaVu (fonts-dejavu-core) is the second choice: wider, but complete.
constexpr Substitute kSubstitutes[] = {
    {"Arial", "Liberation Sans", "DejaVu Sans"},
    {"Times New Roman", "Liberation Serif", "DejaVu Serif"},
    // The old bitmap dialog face is close to Arial at small sizes; fontconfig
    // alone would pick the much wider DejaVu Sans.
    {"MS Sans Serif", "Liberation Sans", "DejaVu Sans"},
    // Arial Black is a face of its own, heavier than bold.  Lato (fonts-lato)
    // has a true black weight with every Polish letter; DejaVu has no black
    // weight, so a heading asking for it would get plain bold.
    {"Arial Black", "Lato", "DejaVu Sans"},
};

}  // namespace

void InstallFontSubstitutes() {
    for (const Substitute& substitute : kSubstitutes) {
        QFont::insertSubstitutions(
            QString::fromLatin1(substitute.missingFace),
            QStringList{QString::fromLatin1(substitute.firstChoice), QString::fromLatin1(substitute.secondChoice)});
    }
}

}  // namespace kolidar
