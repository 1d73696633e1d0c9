// The exporter's command line: parses the arguments, draws, writes.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace molvana {

inline constexpr int kExitOk = 0;
inline constexpr int kExitOutputFailed = 1;
inline constexpr int kExitUsage = 2;

inline constexpr size_t kMaxFormulaBytes = 1000;

// args excludes the program name. Returns the exit status.
int RunDrawCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace molvana
