// A setup as a link: the part of an address after "#" that says which
// setup to open.  The page puts it on the clipboard, the page and the
// desktop program (`kolidar --setup LINK`) open it.
//
//   #s=1.<speed>.<mass>.<impact>      the three sliders' positions
//   #lab=1.<base64url of a lab setup file>   (reserved for the laboratory)
//
// The kind comes first, then the format's version, so that a new kind or a
// new version can be added without breaking the links already sent out.
// A link is data from anywhere (a pupil's chat, a forged address): it is
// read strictly, character by character, never decoded (no percent
// escapes), and it can only ever choose slider positions in their ranges.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace control {

// The three slider positions of a setup.
struct SliderSetup {
    int speed = 0;
    int mass = 0;
    int impact = 0;
    friend bool operator==(const SliderSetup&, const SliderSetup&) = default;
};

// Why a link was refused.
enum class LinkProblem {
    TooLong,       // longer than any link the program makes, by far
    NoSetup,       // an address with no setup in its fragment
    UnknownKind,   // neither "s=" nor a kind this program knows
    LabSetup,      // a laboratory setup, which this screen cannot open
    WrongVersion,  // a version this program does not read
    Malformed,     // not three whole numbers in plain digits
    OutOfRange,    // a position beyond its slider's ends
};

inline constexpr int kSetupLinkVersion = 1;
// The longest text (address or fragment) read at all; the program's own
// links are under 30 characters past the page's address.
inline constexpr std::size_t kMaxSetupLinkLength = 2048;

// The fragment for `setup`, with its "#": "#s=1.6.5.100".
std::string SetupLinkFragment(const SliderSetup& setup);

// `pageAddress` with the fragment for `setup` in place of its own; the
// fragment alone when the address is empty.
std::string SetupLink(std::string_view pageAddress, const SliderSetup& setup);

using SetupOrProblem = std::variant<SliderSetup, LinkProblem>;

// Reads a whole address ("https://…/#s=1.6.5.100"), a fragment with its
// "#" or a fragment without it ("s=1.6.5.100").
SetupOrProblem ReadSetupLink(std::string_view link);

// For the command line's refusal: what is wrong, in a few English words.
std::string_view LinkProblemText(LinkProblem problem);

}  // namespace control
