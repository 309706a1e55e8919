// Every slider combination, run frame by frame as the window runs it, written
// as one line per combination: where it touched and stopped, the final drawn
// centres, the readouts after the collision, and a hash of every step's state
// bits and every frame's drawing calls.  Two processors that compute alike
// write identical files.
//
//   sweep_dump                  writes the table to standard output
//   sweep_dump --compare FILE   compares with FILE, names the first
//                               combinations that differ, exits 1 if any do
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "render/scene.h"
#include "render/surface.h"
#include "sim/simulation.h"

namespace {

// FNV-1a over 64 bits: simple, and the same on every processor because
// every value is fed in as explicit little-endian bytes.
class Hash {
public:
    void Add(uint64_t value, int bytes = 8) {
        for (int i = 0; i < bytes; ++i, value >>= 8) {
            state_ = (state_ ^ (value & 0xFF)) * 0x100000001B3ULL;
        }
    }
    void Add(int32_t value) { Add(static_cast<uint32_t>(value), 4); }
    void Add(double value) {
        uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        Add(bits);
    }
    void Add(std::string_view text) {
        Add(static_cast<uint64_t>(text.size()));
        for (const char c : text) Add(static_cast<uint8_t>(c), 1);
    }
    uint64_t Value() const { return state_; }

private:
    uint64_t state_ = 0xCBF29CE484222325ULL;
};

void AddState(Hash& hash, const sim::SimState& s) {
    for (const double v : {s.dt, s.b, s.x1, s.x2, s.v1, s.v2, s.y1, s.y2, s.d, s.m, s.vx1, s.vy1, s.vx2, s.vy2, s.u1,
                           s.u2, s.fi1, s.fi2}) {
        hash.Add(v);
    }
    for (const int32_t v : {s.px1, s.px2, s.r, s.py1, s.py2, s.k, s.h, s.hit}) hash.Add(v);
    hash.Add(uint64_t{s.out1}, 1);
    hash.Add(uint64_t{s.out2}, 1);
}

// Feeds every drawing call, with its arguments, into the hash, and keeps the
// frame's last two texts (the readouts).
class HashingSurface final : public render::Surface {
public:
    explicit HashingSurface(Hash& hash) : hash_(hash) {}
    std::vector<std::string> texts;

    void SetPenColor(render::Color c) override { Call(1, c); }
    void SetPenWidth(int width) override { Call(2, width); }
    void SetPenStyle(render::PenStyle style) override { Call(3, style == render::PenStyle::Dot ? 1 : 0); }
    void SetBrushColor(render::Color c) override { Call(4, c); }
    void SetFontHeight(int height) override { Call(5, height); }
    void SetFontColor(render::Color c) override { Call(6, c); }
    void Rectangle(int x1, int y1, int x2, int y2) override { Call(7, x1, y1, x2, y2); }
    void Ellipse(int x1, int y1, int x2, int y2) override { Call(8, x1, y1, x2, y2); }
    void MoveTo(int x, int y) override { Call(9, x, y); }
    void LineTo(int x, int y) override { Call(10, x, y); }
    void Polygon(std::span<const render::Point> points) override {
        Call(11, static_cast<int>(points.size()));
        for (const auto& p : points) Call(12, p.x, p.y);
    }
    void TextOut(int x, int y, std::string_view text) override {
        Call(13, x, y);
        hash_.Add(text);
        texts.emplace_back(text);
    }

private:
    template <typename... Ints>
    void Call(int32_t opcode, Ints... arguments) {
        hash_.Add(opcode);
        (hash_.Add(static_cast<int32_t>(arguments)), ...);
    }
    void Call(int32_t opcode, render::Color c) { Call(opcode, c.r, c.g, c.b); }
    Hash& hash_;
};

// A run that never ends (equal masses head on: ball 1 stops dead inside the
// field) is followed this far; nothing changes after its ball 2 stops.
constexpr int kMaxFrames = 3000;

std::string Describe(int speed, int mass, int impact) {
    Hash hash;
    HashingSurface surface(hash);
    sim::SimState s;
    sim::restart(s, speed, mass, impact);
    sim::oblicz2(s);  // the first frame, drawn while idle
    render::DrawFrame(surface, s, ".");
    AddState(hash, s);
    s.dt = sim::kRunningDt;
    int contact = 0, out1 = 0, out2 = 0, frames = 0;
    bool stopped = false;
    while (!stopped && frames < kMaxFrames) {
        ++frames;
        const sim::SimState before = s;
        surface.texts.clear();
        stopped = sim::oblicz2(s);
        render::DrawFrame(surface, s, ".");
        AddState(hash, s);
        if (s.hit && !before.hit) contact = frames;
        if (s.out1 && !before.out1) out1 = frames;
        if (s.out2 && !before.out2) out2 = frames;
    }
    std::ostringstream line;
    line << speed << ' ' << mass << ' ' << impact << " contact " << contact << " out " << out1 << ' ' << out2
         << " frames " << frames << " at " << s.px1 << ',' << s.py1 - s.h << ' ' << s.px2 << ',' << s.py2 + s.h
         << " texts";
    for (const std::string& text : surface.texts) line << " \"" << text << '"';
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash.Value()));
    line << " hash " << hex;
    return line.str();
}

}  // namespace

int main(int argc, char** argv) {
    const bool compare = argc == 3 && std::string_view(argv[1]) == "--compare";
    if (argc != 1 && !compare) {
        std::cerr << "usage: sweep_dump [--compare FILE]\n";
        return 2;
    }
    std::ifstream reference;
    if (compare) {
        reference.open(argv[2]);
        if (!reference) {
            std::cerr << "sweep_dump: cannot read " << argv[2] << '\n';
            return 2;
        }
    }
    int differing = 0, lines = 0;
    for (int speed = sim::kSpeedMin; speed <= sim::kSpeedMax; ++speed) {
        for (int mass = sim::kMassMin; mass <= sim::kMassMax; ++mass) {
            for (int impact = sim::kImpactMin; impact <= sim::kImpactMax; ++impact) {
                const std::string line = Describe(speed, mass, impact);
                ++lines;
                if (!compare) {
                    std::cout << line << '\n';
                    continue;
                }
                std::string want;
                std::getline(reference, want);
                if (want != line && ++differing <= 10) {
                    std::cout << "differs:\n  here:      " << line << "\n  reference: " << want << '\n';
                }
            }
        }
    }
    if (compare) {
        std::string extra;
        if (std::getline(reference, extra)) ++differing;
        std::cout << lines << " combinations, " << differing << " differ\n";
        return differing == 0 ? 0 : 1;
    }
    return 0;
}
