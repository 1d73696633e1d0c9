// --facts, --facts-formula and --compare: what a lesson asks of compounds
// (molecular formula, molar mass, compound classes, how two relate), as
// text in the user's language or, with --format json, as JSON.
#pragma once

#include <string>

#include "tools/command_line.h"

namespace molvana {

// The text for options that ask for facts. Throws a usage Error for an
// unknown name or a formula string outside the notation; a string whose
// bonds do not add up has facts that say so.
std::string FactsReport(const Options& options);

}  // namespace molvana
