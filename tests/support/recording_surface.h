// A surface that writes down every call as one line of text, so a frame can
// be compared call by call.
#pragma once

#include <string>
#include <vector>

#include "render/surface.h"

namespace rendertest {

// Each override formats its arguments with Rgb, Pt or Box and passes one string to Add, so `calls`
// keeps drawing order. Wording and spacing are part of the format: changing either breaks
// comparisons with lines written out by hand.
class RecordingSurface final : public render::Surface {
public:
    // Nothing here empties the list, so a second frame is appended to the first unless the caller
    // clears it.
    std::vector<std::string> calls;

    void SetPenColor(render::Color c) override { Add("PenColor " + Rgb(c)); }
    void SetPenWidth(int width) override { Add("PenWidth " + std::to_string(width)); }
    void SetPenStyle(render::PenStyle style) override {
        Add(style == render::PenStyle::Dot ? "PenStyle dot" : "PenStyle solid");
    }
    void SetBrushColor(render::Color c) override { Add("BrushColor " + Rgb(c)); }
    void SetFontHeight(int height) override { Add("FontHeight " + std::to_string(height)); }
    void SetFontColor(render::Color c) override { Add("FontColor " + Rgb(c)); }
    void Rectangle(int x1, int y1, int x2, int y2) override { Add("Rectangle " + Box(x1, y1, x2, y2)); }
    void Ellipse(int x1, int y1, int x2, int y2) override { Add("Ellipse " + Box(x1, y1, x2, y2)); }
    void MoveTo(int x, int y) override { Add("MoveTo " + Pt(x, y)); }
    void LineTo(int x, int y) override { Add("LineTo " + Pt(x, y)); }
    // The corners (1,2) and (3,4) give "Polygon (1,2) (3,4)"; an empty span gives just "Polygon".
    void Polygon(std::span<const render::Point> points) override {
        std::string line = "Polygon";
        for (const auto& p : points) line += " " + Pt(p.x, p.y);
        Add(line);
    }
    // The quotes make leading and trailing blanks visible; quotes within the text are not escaped.
    void TextOut(int x, int y, std::string_view text) override {
        Add("TextOut " + Pt(x, y) + " \"" + std::string(text) + "\"");
    }

private:
    void Add(std::string line) { calls.push_back(std::move(line)); }
    static std::string Rgb(render::Color c) {
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    }
    static std::string Pt(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }
    // Corners stay in the order passed, so 1, 2, 3, 4 gives "(1,2)-(3,4)" and the same box with
    // swapped corners gives a different line.
    static std::string Box(int x1, int y1, int x2, int y2) { return Pt(x1, y1) + "-" + Pt(x2, y2); }
};

}  // namespace rendertest
