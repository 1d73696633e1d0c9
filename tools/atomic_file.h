// Writes a whole file or nothing: the text goes to a temporary file beside
// the target, which is renamed over it only when everything was written.
#pragma once

#include <string>

namespace molvana {

// Returns an empty string on success, else a description of the failure.
std::string WriteFileAtomically(const std::string& path, const std::string& contents);

}  // namespace molvana
