// Compound names as parts of file names.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace molvana {

// The name (Windows-1252 bytes) as UTF-8 with every character other than
// A-Z, a-z, 0-9, the German umlauts, "ß" and , + ( ) ' - replaced by "_",
// so that no name can reach outside a folder or hide the file; at most
// maxBytes bytes, cut at a whole character; "_" for a name that leaves
// nothing.
std::string FileNameSafe(std::string_view name, size_t maxBytes);

}  // namespace molvana
