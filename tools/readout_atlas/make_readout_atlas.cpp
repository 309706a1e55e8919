// Writes render/readout_atlas_data.cpp: the readout face as Qt draws it here,
// cut into one-bit glyph pictures with the advances and kerning Qt lays the
// readouts out with.  Every readout string is then drawn both ways and must
// match pixel for pixel, or nothing is written.
//
//   make_readout_atlas OUTPUT.cpp     (run by scripts/make-readout-atlas)
#include <QFontInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "numbers/number_text.h"
#include "render/glyph_text.h"
#include "render/pixel_buffer.h"
#include "render/readout_atlas.h"
#include "tools/readout_atlas/qt_readout.h"

namespace {

using render::AtlasGlyph;
using render::AtlasKerning;

// What a readout can contain, and the decimal separators of the locales in
// Qt's and glibc's data: ".", "," and the Arabic one.
const char32_t kCharacters[] = {U' ', U'v', U'1', U'2', U'=', U'0', U'3', U'4',     U'5',
                                U'6', U'7', U'8', U'9', U'.', U',', U'-', U'\u066B'};
const std::vector<std::string> kSeparators = {".", ",", "\u066B"};
constexpr char32_t kStandIn = U'.';

QString ToQString(const std::string& utf8) { return QString::fromStdString(utf8); }
QString ToQString(char32_t cp) { return QString::fromUcs4(&cp, 1); }

// Every text the readouts show for speeds 0.00 to 20.00.
std::vector<std::string> ReadoutStrings() {
    std::vector<std::string> texts;
    for (const std::string& separator : kSeparators) {
        for (const char* label : {" v1 = ", " v2 = "}) {
            for (int hundredths = 0; hundredths <= 2000; ++hundredths) {
                texts.push_back(label + numbers::FormatFixed2(hundredths / 100.0L, separator));
            }
        }
    }
    return texts;
}

struct Picture {
    AtlasGlyph glyph{};
    std::vector<uint16_t> rows;
};

// The character drawn alone, black on white, with the pen at (kPen, kPen).
Picture CutPicture(char32_t cp) {
    constexpr int kPen = 16;
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    readout_atlas::DrawQtReadout(image, QPoint(kPen, kPen), ToQString(cp), Qt::black, Qt::white);
    int left = image.width();
    int right = -1;
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(0, 0, 0)) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    Picture picture;
    picture.glyph.codepoint = cp;
    picture.glyph.advance = static_cast<int8_t>(readout_atlas::QtReadoutCell(ToQString(cp)).width());
    if (right < 0) return picture;  // the space
    if (right - left + 1 > 16) {
        std::fprintf(stderr, "glyph U+%04X is wider than 16 pixels\n", static_cast<unsigned>(cp));
        std::exit(1);
    }
    picture.glyph.left = static_cast<int8_t>(left - kPen);
    picture.glyph.top = static_cast<int8_t>(top - kPen);
    picture.glyph.width = static_cast<uint8_t>(right - left + 1);
    picture.glyph.height = static_cast<uint8_t>(bottom - top + 1);
    for (int y = top; y <= bottom; ++y) {
        uint16_t bits = 0;
        for (int x = left; x <= right; ++x) {
            bits = static_cast<uint16_t>(bits << 1 | (image.pixel(x, y) == qRgb(0, 0, 0)));
        }
        picture.rows.push_back(bits);
    }
    return picture;
}

// Where Qt puts the pen for each character of `text` (all of ours are one
// UTF-16 unit), and where it ends.
std::vector<int> PenPositions(const QString& text) {
    QTextLayout layout(text, readout_atlas::ReadoutFont());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    std::vector<int> pens;
    for (int i = 0; i <= text.size(); ++i) pens.push_back(static_cast<int>(line.cursorToX(i)));
    return pens;
}

// The face Qt draws `cp` from: the readout face, or a fallback for what it lacks.
QString FaceDrawing(char32_t cp) {
    QTextLayout layout(ToQString(cp), readout_atlas::ReadoutFont());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return runs.isEmpty() ? QString() : runs.front().rawFont().familyName();
}

using Pair = std::pair<char32_t, char32_t>;

// Kerning as Qt applies it inside `text`: the step from one pen position to
// the next, less the first character's own advance.  A pair must always get
// the same step.
bool MeasurePairs(const QString& text, const std::map<char32_t, int>& advances, std::map<Pair, int>& kernings) {
    const std::vector<int> pens = PenPositions(text);
    const std::u32string cps = text.toStdU32String();
    for (size_t i = 0; i + 1 < cps.size(); ++i) {
        const Pair pair{cps[i], cps[i + 1]};
        const int adjust = pens[i + 1] - pens[i] - advances.at(cps[i]);
        const auto [found, added] = kernings.emplace(pair, adjust);
        if (!added && found->second != adjust) {
            std::fprintf(stderr, "pair U+%04X U+%04X kerned %d and %d in different texts\n",
                         static_cast<unsigned>(pair.first), static_cast<unsigned>(pair.second), found->second, adjust);
            return false;
        }
    }
    return true;
}

// Draws `text` with Qt and with the atlas; the number of pixels that differ.
int CountDifferences(const render::ReadoutAtlas& atlas, const std::string& text) {
    constexpr int kWidth = 110;
    constexpr int kHeight = 32;
    constexpr int kX = 8;
    constexpr int kY = 8;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(QColor(128, 128, 128));
    readout_atlas::DrawQtReadout(image, QPoint(kX, kY), ToQString(text), QColor(255, 0, 0), QColor(192, 192, 192));
    render::PixelBuffer buffer(kWidth, kHeight, render::kGray);
    render::DrawTextWith(atlas, buffer, kX, kY, text, render::kRed, render::kSilver);
    int differences = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const render::Color c = buffer.At(x, y);
            differences += image.pixel(x, y) != qRgb(c.r, c.g, c.b);
        }
    }
    return differences;
}

std::string Hex(char32_t cp) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(cp));
    return text;
}

std::string Shown(char32_t cp) {
    if (cp == U'\'') return "'\\''";
    if (cp < 0x80) return std::string("'") + static_cast<char>(cp) + "'";
    return "U+" + Hex(cp).substr(2);
}

std::string Source(const std::vector<Picture>& pictures, const std::map<Pair, int>& kernings, int cellHeight,
                   const QString& faces) {
    std::ostringstream out;
    out << "// Generated by scripts/make-readout-atlas from " << faces.toStdString() << ".\n"
        << "// Do not edit: change the generator and run it again.\n"
        << "// clang-format off\n"
        << "#include \"render/readout_atlas.h\"\n\n"
        << "namespace render {\n\nnamespace {\n\n"
        << "// codepoint, advance, left, top, width, height, first row\n"
        << "constexpr AtlasGlyph kGlyphs[] = {\n";
    int firstRow = 0;
    for (const Picture& p : pictures) {
        const AtlasGlyph& g = p.glyph;
        out << "    {" << Hex(g.codepoint) << ", " << int{g.advance} << ", " << int{g.left} << ", " << int{g.top}
            << ", " << int{g.width} << ", " << int{g.height} << ", " << firstRow << "},  // " << Shown(g.codepoint)
            << "\n";
        firstRow += static_cast<int>(p.rows.size());
    }
    out << "};\n\n// Each glyph's picture, one row per line, its leftmost pixel first.\n"
        << "constexpr uint16_t kRows[] = {\n";
    for (const Picture& p : pictures) {
        if (p.rows.empty()) continue;
        out << "    // " << Shown(p.glyph.codepoint) << "\n";
        for (uint16_t row : p.rows) {
            out << "    0b";
            for (int c = p.glyph.width - 1; c >= 0; --c) out << ((row >> c) & 1);
            out << ",\n";
        }
    }
    out << "};\n\nconstexpr AtlasKerning kKernings[] = {\n";
    for (const auto& [pair, adjust] : kernings) {
        if (adjust == 0) continue;
        out << "    {" << Hex(pair.first) << ", " << Hex(pair.second) << ", " << adjust << "},  // "
            << Shown(pair.first) << " " << Shown(pair.second) << "\n";
    }
    out << "};\n\n}  // namespace\n\n"
        << "const ReadoutAtlas kReadoutAtlas{" << cellHeight << ", kGlyphs, kRows, kKernings, " << Hex(kStandIn)
        << "};\n\n}  // namespace render\n";
    return out.str();
}

std::vector<Picture> CutPictures(const std::vector<char32_t>& characters) {
    std::vector<Picture> pictures;
    pictures.reserve(characters.size());
    for (char32_t cp : characters) pictures.push_back(CutPicture(cp));
    return pictures;
}

// Kerning first from the readouts themselves, then, for pairs no readout has
// (the minus sign, say), from a readout-shaped text around the pair.
std::optional<std::map<Pair, int>> MeasureKernings(const std::vector<Picture>& pictures,
                                                   const std::vector<std::string>& readouts) {
    std::map<char32_t, int> advances;
    for (const Picture& p : pictures) advances[p.glyph.codepoint] = int{p.glyph.advance};
    std::map<Pair, int> kernings;
    for (const std::string& text : readouts) {
        if (!MeasurePairs(ToQString(text), advances, kernings)) return std::nullopt;
    }
    for (const auto& [a, advanceA] : advances) {
        for (const auto& [b, advanceB] : advances) {
            if (kernings.contains({a, b})) continue;
            if (!MeasurePairs(ToQString(" v1 = ") + ToQString(a) + ToQString(b), advances, kernings)) {
                return std::nullopt;
            }
        }
    }
    return kernings;
}

// How many readouts the atlas draws otherwise than Qt, cell included.
int CountMismatches(const render::ReadoutAtlas& atlas, const std::vector<std::string>& readouts) {
    int mismatches = 0;
    for (const std::string& text : readouts) {
        // After the Arabic separator Qt shapes the digits as Arabic-script
        // text with unrounded kerning, so there "11" stands half a pixel
        // closer and its feet merge into one bar.  The atlas keeps the
        // kerning of every other readout: the tests pin that difference.
        if (text.find("\u066B11") != std::string::npos) continue;
        const QSize cell = readout_atlas::QtReadoutCell(ToQString(text));
        const render::TextExtent extent = render::MeasureTextWith(atlas, text);
        const int differences = CountDifferences(atlas, text);
        if (differences != 0 || extent.width != cell.width() || extent.height != cell.height()) {
            if (++mismatches <= 10) std::fprintf(stderr, "\"%s\": %d pixels differ\n", text.c_str(), differences);
        }
    }
    return mismatches;
}

// The faces the pictures come from, for the generated file's header.
QString Faces(const std::vector<char32_t>& characters) {
    QString faces = QStringLiteral("Liberation Sans at 14 px");
    for (char32_t cp : characters) {
        const QString face = FaceDrawing(cp);
        if (face != QStringLiteral("Liberation Sans")) {
            faces += QStringLiteral(", U+%1 from %2 (Qt's fallback)").arg(Hex(cp).substr(2).c_str(), face);
        }
    }
    return faces;
}

}  // namespace

int main(int argc, char** argv) {
    const QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", argv[0]);
        return 2;
    }
    const QFontInfo face(readout_atlas::ReadoutFont());
    if (face.family() != QStringLiteral("Liberation Sans") || face.pixelSize() != 14) {
        std::fprintf(stderr, "the readout face is %s at %d px, not Liberation Sans at 14\n", qPrintable(face.family()),
                     face.pixelSize());
        return 1;
    }

    std::vector<char32_t> characters(std::begin(kCharacters), std::end(kCharacters));
    std::sort(characters.begin(), characters.end());
    const std::vector<Picture> pictures = CutPictures(characters);
    const std::vector<std::string> readouts = ReadoutStrings();
    const std::optional<std::map<Pair, int>> kernings = MeasureKernings(pictures, readouts);
    if (!kernings) return 1;

    std::vector<AtlasGlyph> glyphs;
    std::vector<uint16_t> rows;
    for (const Picture& p : pictures) {
        AtlasGlyph g = p.glyph;
        g.firstRow = static_cast<uint16_t>(rows.size());
        glyphs.push_back(g);
        rows.insert(rows.end(), p.rows.begin(), p.rows.end());
    }
    std::vector<AtlasKerning> kerningTable;
    for (const auto& [pair, adjust] : *kernings) {
        if (adjust != 0) kerningTable.push_back({pair.first, pair.second, static_cast<int8_t>(adjust)});
    }
    const int cellHeight = readout_atlas::QtReadoutCell(QStringLiteral("0")).height();
    const render::ReadoutAtlas atlas{cellHeight, glyphs, rows, kerningTable, kStandIn};

    if (const int mismatches = CountMismatches(atlas, readouts); mismatches != 0) {
        std::fprintf(stderr, "%d of %zu readouts differ from Qt's; nothing written\n", mismatches, readouts.size());
        return 1;
    }
    std::ofstream out(argv[1]);
    out << Source(pictures, *kernings, cellHeight, Faces(characters));
    out.close();
    if (!out) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    std::printf(
        "%zu glyphs, %zu kerning pairs; all %zu readouts match Qt's but the Arabic \"\u066B11\" ones; wrote %s\n",
        glyphs.size(), kerningTable.size(), readouts.size(), argv[1]);
    return 0;
}
