/*
 * Runs the simulation for one combination of slider positions and condenses it into a GoldenRun:
 * step numbers, final ball positions, readouts and two hashes. RunFrames is the common loop;
 * RunAsTheWindowDoes passes it surfaces that hash the drawing, while Trace passes surfaces that
 * record it, so both go through the same steps. ToLine and FromLine turn a result into a table
 * line and back and must agree on field order and number bases. Differences then words the
 * mismatches between two results.
 */
#include "golden_run.h"

#include <charconv>
#include <cstdio>
#include <utility>

#include "tests/support/hashing_surface.h"
#include "tests/support/recording_surface.h"
#include "render/scene.h"
#include "sim/fingerprint.h"
#include "sim/simulation.h"

namespace golden {

namespace {

using sim::AddState;
using sim::Fnv1a64;

// Calls onFrame(step, state, surface's frame) for the idle frame (step 0)
// and every frame after Start, as the window draws them.  Returns the steps
// made after Start.
template <typename NewSurface, typename OnFrame>
int RunFrames(sim::SimState& s, int speed, int mass, int impact, NewSurface&& newSurface, OnFrame&& onFrame) {
    // The state belongs to the caller and is left as the last step made it, which
    // RunAsTheWindowDoes relies on for the final positions.
    sim::Restart(s, speed, mass, impact);
    {
        auto surface = newSurface();
        sim::Step(s);
        render::DrawFrame(surface, s, kSeparator);
        onFrame(0, s, surface);
    }
    // Set after the idle step, so that frame 0 still runs with the dt that Restart left.
    s.dt = sim::kRunningDt;
    for (int step = 1; step <= kStepCap; ++step) {
        auto surface = newSurface();
        // The result is acted on after drawing and onFrame, so the frame of the stopping step is
        // included. A run that never stops returns kStepCap, the same number as one that stops
        // exactly there.
        const bool stopped = sim::Step(s);
        render::DrawFrame(surface, s, kSeparator);
        onFrame(step, s, surface);
        if (stopped) return step;
    }
    return kStepCap;
}

// The number after " v1 = ".
std::string ReadoutNumber(const std::string& text) { return text.substr(text.rfind(' ') + 1); }

// Pads to 16 digits, so 255 ends in "ff" after fourteen zeros; the buffer's 17th character is the
// terminator.
std::string Hex(uint64_t value) {
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(value));
    return buffer;
}

// Gives the fewest digits that read back as the same double, such as "0.1", whatever the locale.
// to_chars writes no terminator, hence the string is built from both ends.
std::string Shortest(double value) {
    char buffer[32];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr};
}

}  // namespace

GoldenRun RunAsTheWindowDoes(int speed, int mass, int impact) {
    GoldenRun run;
    run.speed = speed;
    run.mass = mass;
    run.impact = impact;
    // Both hashes live outside the loop and are fed by reference, so they depend on the order of
    // the frames as well as their content.
    Fnv1a64 frames;
    Fnv1a64 states;
    sim::SimState s;
    std::vector<std::string> lastTexts;
    sim::SimState before;
    run.steps = RunFrames(
        s, speed, mass, impact, [&] { return HashingSurface(frames); },
        [&](int step, const sim::SimState& after, HashingSurface& surface) {
            // Without a mark, a drawing call moved from the end of one frame to the start of the
            // next could leave the hash unchanged.
            frames.Byte(0xFF);  // the end of a frame
            AddState(states, after);
            // Step 0 has no earlier frame to compare with and just fills in before. Later a flag
            // counts where it changes: hit clear after step 119 and set after 120 gives contact
            // step 120.
            if (step > 0) {
                if (after.hit && !before.hit) run.contactStep = step;
                if (after.out1 && !before.out1) run.ball1OutStep = step;
                if (after.out2 && !before.out2) run.ball2OutStep = step;
            }
            before = after;
            // Overwritten in each frame, so the last frame's texts remain for the readouts.
            lastTexts = std::move(surface.texts);
        });
    // The offset h has opposite signs for the two balls: with h 10, a py1 of 100 gives 90 and a
    // py2 of 100 gives 110.
    run.ball1 = {s.px1, s.py1 - s.h};
    run.ball2 = {s.px2, s.py2 + s.h};
    // Two texts in every frame; "?" keeps a line readable if that ever breaks.
    run.readout1 = lastTexts.size() == 2 ? ReadoutNumber(lastTexts[0]) : "?";
    run.readout2 = lastTexts.size() == 2 ? ReadoutNumber(lastTexts[1]) : "?";
    run.framesHash = frames.value();
    run.statesHash = states.value();
    return run;
}

// The column names must follow the order in ToLine. FromLine returns nullopt for these lines,
// since "#" is not a number, so a reader has to skip them first.
std::string_view TableHeader() {
    return "# Every slider combination run as the window runs it: restart, one idle frame, then Start\n"
           "# and one frame per tick until both balls stop (at most 40000 steps; the equal-mass\n"
           "# head-on runs never stop).  Steps count from Start; 0 means never.  Written by\n"
           "# scripts/golden-table; read by golden_table_test.\n"
           "# speed mass impact contact-step ball1-out-step ball2-out-step steps ball1-x,y ball2-x,y\n"
           "#   v1-readout v2-readout frames-hash states-hash (FNV-1a 64)\n";
}

// Fields are parted by single spaces, so a readout must be neither empty nor contain a space, or
// FromLine could not read the line back.
std::string ToLine(const GoldenRun& r) {
    std::string line;
    for (const int value : {r.speed, r.mass, r.impact, r.contactStep, r.ball1OutStep, r.ball2OutStep, r.steps}) {
        line += std::to_string(value) + ' ';
    }
    line += std::to_string(r.ball1.x) + ',' + std::to_string(r.ball1.y) + ' ';
    line += std::to_string(r.ball2.x) + ',' + std::to_string(r.ball2.y) + ' ';
    line += r.readout1 + ' ' + r.readout2 + ' ' + Hex(r.framesHash) + ' ' + Hex(r.statesHash);
    return line;
}

namespace {

// Splits at single spaces; parses with from_chars, which no locale affects.
class Fields {
public:
    // Holds a view, so the text must outlive this object and the fields taken from it.
    explicit Fields(std::string_view line) : rest_(line) {}

    // Two spaces in a row give an empty field, and so does reading past the end; either one clears
    // ok_ for good.
    std::string_view Next() {
        const size_t end = rest_.find(' ');
        const std::string_view field = rest_.substr(0, end);
        // For the last field npos + 1 would wrap to 0 and hand out the same text again.
        rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
        if (field.empty()) ok_ = false;
        return field;
    }
    template <typename Number>
    Number NextNumber(int base = 10) {
        return Parse<Number>(Next(), base);
    }
    // Reads "12,-3" as x 12 and y -3. A second comma fails in Parse, which would have text left
    // over.
    render::Point NextPoint() {
        const std::string_view field = Next();
        const size_t comma = field.find(',');
        if (comma == std::string_view::npos) {
            ok_ = false;
            return {};
        }
        return {Parse<int>(field.substr(0, comma), 10), Parse<int>(field.substr(comma + 1), 10)};
    }
    // Also demands that nothing is left, so it is meaningful only after the last field has been
    // taken.
    bool ok() const { return ok_ && rest_.empty(); }

private:
    template <typename Number>
    Number Parse(std::string_view text, int base) {
        Number value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
        // The number must use up the whole text: "12x" fails although 12 was read, as do an empty
        // text and a value too large for the type.
        if (error != std::errc() || end != text.data() + text.size()) ok_ = false;
        return value;
    }

    std::string_view rest_;
    bool ok_ = true;
};

}  // namespace

// Reads on after a bad field and checks once at the end, so a partly filled result is never
// returned.
std::optional<GoldenRun> FromLine(std::string_view line) {
    Fields f(line);
    GoldenRun r;
    r.speed = f.NextNumber<int>();
    r.mass = f.NextNumber<int>();
    r.impact = f.NextNumber<int>();
    r.contactStep = f.NextNumber<int>();
    r.ball1OutStep = f.NextNumber<int>();
    r.ball2OutStep = f.NextNumber<int>();
    r.steps = f.NextNumber<int>();
    r.ball1 = f.NextPoint();
    r.ball2 = f.NextPoint();
    r.readout1 = f.Next();
    r.readout2 = f.Next();
    r.framesHash = f.NextNumber<uint64_t>(16);
    r.statesHash = f.NextNumber<uint64_t>(16);
    if (!f.ok()) return std::nullopt;
    return r;
}

// Returns an empty list when the results agree. Readouts are compared as text, so "1.5" and "1.50"
// differ.
std::vector<std::string> Differences(const GoldenRun& got, const GoldenRun& expected) {
    std::vector<std::string> out;
    const auto compare = [&](const char* field, const auto& g, const auto& e, auto text) {
        if (!(g == e)) out.push_back(std::string(field) + " " + text(g) + ", expected " + text(e));
    };
    const auto number = [](int v) { return std::to_string(v); };
    const auto point = [](render::Point p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; };
    const auto quoted = [](const std::string& s) { return '"' + s + '"'; };
    compare(
        "slider positions",
        std::to_string(got.speed) + ' ' + std::to_string(got.mass) + ' ' + std::to_string(got.impact),
        std::to_string(expected.speed) + ' ' + std::to_string(expected.mass) + ' ' + std::to_string(expected.impact),
        quoted);
    compare("contact step", got.contactStep, expected.contactStep, number);
    compare("ball 1 out step", got.ball1OutStep, expected.ball1OutStep, number);
    compare("ball 2 out step", got.ball2OutStep, expected.ball2OutStep, number);
    compare("steps", got.steps, expected.steps, number);
    compare("ball 1 drawn centre", got.ball1, expected.ball1, point);
    compare("ball 2 drawn centre", got.ball2, expected.ball2, point);
    compare("v1 readout", got.readout1, expected.readout1, quoted);
    compare("v2 readout", got.readout2, expected.readout2, quoted);
    compare("frames hash", got.framesHash, expected.framesHash, Hex);
    compare("states hash", got.statesHash, expected.statesHash, Hex);
    return out;
}

// Frame numbers match the step columns of the table, so a changed hash can be followed up by
// comparing two traces. Doubles go through Shortest, which keeps even a difference in the last bit
// visible.
void Trace(int speed, int mass, int impact, std::ostream& out) {
    sim::SimState s;
    RunFrames(
        s, speed, mass, impact, [] { return rendertest::RecordingSurface(); },
        [&](int step, const sim::SimState& a, const rendertest::RecordingSurface& surface) {
            out << "frame " << step << '\n';
            for (const auto& call : surface.calls) out << "  " << call << '\n';
            out << "  state dt " << Shortest(a.dt) << " b " << Shortest(a.b) << " px1 " << a.px1 << " px2 " << a.px2
                << " r " << a.r << " x1 " << Shortest(a.x1) << " x2 " << Shortest(a.x2) << " v1 " << Shortest(a.v1)
                << " v2 " << Shortest(a.v2) << " y1 " << Shortest(a.y1) << " y2 " << Shortest(a.y2) << " d "
                << Shortest(a.d) << " py1 " << a.py1 << " py2 " << a.py2 << " m " << Shortest(a.m) << " k " << a.k
                << " h " << a.h << " hit " << a.hit << " out1 " << int{a.out1} << " out2 " << int{a.out2} << " vx1 "
                << Shortest(a.vx1) << " vy1 " << Shortest(a.vy1) << " vx2 " << Shortest(a.vx2) << " vy2 "
                << Shortest(a.vy2) << " u1 " << Shortest(a.u1) << " u2 " << Shortest(a.u2) << " fi1 " << Shortest(a.fi1)
                << " fi2 " << Shortest(a.fi2) << '\n';
        });
}

}  // namespace golden
