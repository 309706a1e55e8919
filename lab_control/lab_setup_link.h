// A laboratory setup as a link: "#lab=1." and then the setup file's text
// (lab/setup_file.h) in base64url without padding.  The file's text holds
// every number in its shortest exact form, so the link opens the very same
// setup on every front end.
//
// A link is data from anywhere: it is read strictly (the base64url in its
// one canonical spelling, then the setup file's own checks), never decoded
// further (no percent escapes), and can only ever give a setup the lab can
// start from.  The page and the desktop read it here, in the same way.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "lab/setup.h"

namespace lab_control {

inline constexpr int kLabLinkVersion = 1;

// Why a lab link was refused.
enum class LabLinkProblem {
    TooLong,       // longer than any link the program makes, by far
    NoSetup,       // an address with no setup in its fragment
    NotLab,        // another kind of setup link ("#s=") or none at all
    WrongVersion,  // a version this program does not read
    Malformed,     // not base64url of text, or not in its one spelling
    Refused,       // a setup file that the file's checks refuse
};

struct LabLinkRefusal {
    LabLinkProblem problem = LabLinkProblem::Malformed;
    // For Refused: what the setup file's checks said.
    std::string detail;
};

using LabSetupOrRefusal = std::variant<lab::Setup, LabLinkRefusal>;

// The fragment for `setup`, with its "#": "#lab=1.eyJrb2xpZGFyIjogMSwg…".
std::string LabLinkFragment(const lab::Setup& setup);

// `pageAddress` with the fragment for `setup` in place of its own; the
// fragment alone when the address is empty.
std::string LabLink(std::string_view pageAddress, const lab::Setup& setup);

// Reads a whole address, a fragment with its "#" or one without it.
LabSetupOrRefusal ReadLabLink(std::string_view link);

// What the user is told, in the language on show: why, and that the
// default setup is open instead.
std::string LabLinkMessage(const LabLinkRefusal& refusal);

// For the page: the link's setup as a setup file's text (which the lab
// opens as it opens a file), or the message when it is refused.
struct LabLinkReading {
    bool opened = false;
    std::string setupText;  // when opened
    std::string message;    // when not
};
LabLinkReading ReadLabLinkForPage(std::string_view link);

// The parts of a lab link's text, for tests and tools that build links by
// hand: base64url without padding, and back (nothing when `text` is not in
// its one spelling).
std::string Base64UrlText(std::string_view bytes);
std::optional<std::string> BytesOfBase64Url(std::string_view text);

}  // namespace lab_control
