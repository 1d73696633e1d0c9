// Writing one of the exporter's files, whole or not at all.
#pragma once

#include <string>

namespace molvana {

// Throws an output ExportError, "cannot write "<path>": <reason>", when the
// file cannot be written; the target is then as it was.
void WriteOutputFile(const std::string& path, const std::string& contents);

}  // namespace molvana
