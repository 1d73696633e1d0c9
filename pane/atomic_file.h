// Writes a whole file or nothing: the text goes to a temporary file beside
// the target, which is renamed over it only when everything was written.
#pragma once

#include <string>

namespace molvana {

// Throws std::system_error with the reason (an errno value) when the file
// cannot be written; the target is then as it was.
void WriteFileAtomically(const std::string& path, const std::string& contents);

}  // namespace molvana
