// Writes the help dialogs' texts as JSON for the web page, from the same
// sources the desktop dialogs use, so the page cannot drift from them.
// Usage: export_help_texts OUTPUT.json
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

#include "ui/description_text.h"
#include "ui/help_texts.h"

namespace {

// A placement outside the three cases ends as an empty string. With no default label, a compiler
// that checks switches over enums can point out a newly added placement.
QString PlacementName(kolidar::RunPlacement placement) {
    switch (placement) {
        case kolidar::RunPlacement::AtCaret: return QStringLiteral("caret");
        case kolidar::RunPlacement::NewParagraph: return QStringLiteral("paragraph");
        case kolidar::RunPlacement::StyleOnly: return QStringLiteral("style");
    }
    return {};
}

// The only colours the description uses.
QString ColourName(Qt::GlobalColor colour) {
    // Every other colour, black included, comes out as #000000, so a further colour in the
    // description needs its own case here.
    switch (colour) {
        case Qt::red: return QStringLiteral("#ff0000");
        case Qt::blue: return QStringLiteral("#0000ff");
        default: return QStringLiteral("#000000");
    }
}

QJsonValue Look(const std::optional<kolidar::RunLook>& look) {
    // A run without a look becomes JSON null instead of an object of default values, so a reader
    // of the file can tell the two apart.
    if (!look) return QJsonValue::Null;
    return QJsonObject{
        {QStringLiteral("colour"), ColourName(look->colour)},
        {QStringLiteral("bold"), look->styles.testFlag(kolidar::FontStyle::Bold)},
        {QStringLiteral("italic"), look->styles.testFlag(kolidar::FontStyle::Italic)},
        {QStringLiteral("underline"), look->styles.testFlag(kolidar::FontStyle::Underline)},
    };
}

}  // namespace

// No translator is installed here, so the toString() calls below give the Polish source texts. The
// exit code is 2 for a wrong argument count, 1 when the file cannot be opened or written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.json\n", argv[0]);
        return 2;
    }
    namespace t = kolidar::help_text;
    QJsonArray runs;
    // An array, because it keeps the runs in their order; QJsonObject sorts its keys, so the order
    // of the entries in the objects does not matter.
    for (const kolidar::DescriptionRun& run : kolidar::DescriptionRuns()) {
        runs.append(QJsonObject{{QStringLiteral("placement"), PlacementName(run.placement)},
                                {QStringLiteral("look"), Look(run.look)},
                                {QStringLiteral("text"), run.text}});
    }
    const QJsonObject texts{
        {QStringLiteral("seriesHeading"), t::kSeriesHeading.toString()},
        {QStringLiteral("seriesSubtitle"), t::kSeriesSubtitle.toString()},
        {QStringLiteral("programName"), t::kProgramName.toString()},
        {QStringLiteral("freeware"), t::kFreeware.toString()},
        {QStringLiteral("creditLine"), t::kCreditLine.toString()},
        {QStringLiteral("webAddressHint"), t::kWebAddressHint.toString()},
        {QStringLiteral("authorWebAddress"), t::kAuthorWebAddress.toString()},
        {QStringLiteral("freewareNotice"), t::kFreewareNotice.toString()},
        {QStringLiteral("descriptionRuns"), runs},
    };
    QFile out(QString::fromLocal8Bit(argv[1]));
    // The open is tried first, and a failure there skips the write.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(QJsonDocument(texts).toJson(QJsonDocument::Indented)) < 0) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
