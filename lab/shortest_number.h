// Numbers as the lab writes them into files and onto its command line: the
// shortest text that reads back as the very same double ("0.1", "1e-07",
// "-0"), with a full stop for the decimal point whatever the locale.
#pragma once

#include <string>

namespace lab {

std::string ShortestText(double value);

}  // namespace lab
