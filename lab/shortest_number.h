// Numbers as the lab writes them into files and onto its command line, and
// reads them back: the shortest text that reads back as the very same double
// ("0.1", "2.5e-7", "-0"), with a full stop for the decimal point whatever the
// locale the program runs in.
//
// Written with the C library's correctly rounded printf and strtod in the
// "C" locale: the WebAssembly build's standard library has no
// floating-point std::to_chars or std::from_chars.
#pragma once

#include <string>
#include <string_view>

namespace lab {

std::string ShortestText(double value);

// Reads a number in JSON's syntax (already checked) to the nearest double,
// an infinity when it is too large for one.
double ReadNumberText(std::string_view text);

}  // namespace lab
