// A surface that feeds every call, with its arguments, into a hash instead of
// drawing, and keeps the texts of the frame for the readouts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "render/surface.h"
#include "sim/fingerprint.h"

namespace golden {

using sim::Fnv1a64;

class HashingSurface final : public render::Surface {
public:
    explicit HashingSurface(Fnv1a64& hash) : hash_(hash) {}

    std::vector<std::string> texts;  // TextOut's texts, in order; the caller clears them

    void SetPenColor(render::Color c) override { Call(Op::PenColor, c); }
    void SetPenWidth(int width) override { Call(Op::PenWidth, width); }
    void SetPenStyle(render::PenStyle style) override { Call(Op::PenStyle, style == render::PenStyle::Dot ? 1 : 0); }
    void SetBrushColor(render::Color c) override { Call(Op::BrushColor, c); }
    void SetFontHeight(int height) override { Call(Op::FontHeight, height); }
    void SetFontColor(render::Color c) override { Call(Op::FontColor, c); }
    void Rectangle(int x1, int y1, int x2, int y2) override { Call(Op::Rectangle, x1, y1, x2, y2); }
    void Ellipse(int x1, int y1, int x2, int y2) override { Call(Op::Ellipse, x1, y1, x2, y2); }
    void MoveTo(int x, int y) override { Call(Op::MoveTo, x, y); }
    void LineTo(int x, int y) override { Call(Op::LineTo, x, y); }
    void Polygon(std::span<const render::Point> points) override {
        Call(Op::Polygon, static_cast<int>(points.size()));
        for (const auto& p : points) {
            hash_.I32(p.x);
            hash_.I32(p.y);
        }
    }
    void TextOut(int x, int y, std::string_view text) override {
        Call(Op::TextOut, x, y);
        hash_.Text(text);
        texts.emplace_back(text);
    }

private:
    // One byte per kind of call; never renumber them, or every hash changes.
    enum class Op : uint8_t {
        PenColor = 1,
        PenWidth,
        PenStyle,
        BrushColor,
        FontHeight,
        FontColor,
        Rectangle,
        Ellipse,
        MoveTo,
        LineTo,
        Polygon,
        TextOut,
    };

    // The kind of call, then its integer arguments, four bytes each.
    template <typename... Ints>
    void Call(Op op, Ints... arguments) {
        hash_.Byte(static_cast<uint8_t>(op));
        (hash_.I32(arguments), ...);
    }
    void Call(Op op, render::Color c) {
        hash_.Byte(static_cast<uint8_t>(op));
        hash_.Byte(c.r);
        hash_.Byte(c.g);
        hash_.Byte(c.b);
    }

    Fnv1a64& hash_;
};

}  // namespace golden
