// What molvana-draw --help prints.
#pragma once

#include <string>

namespace molvana {

// The usage text in the user's language.
std::string UsageText();

}  // namespace molvana
