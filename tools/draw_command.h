// The exporter's command line: parses the arguments, draws, writes.
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace molvana {

inline constexpr int kExitOk = 0;
inline constexpr int kExitOutputFailed = 1;
inline constexpr int kExitUsage = 2;

inline constexpr size_t kMaxFormulaBytes = 1000;

// What the command needs to know about its surroundings. The program fills
// in the terminal flags from isatty; tests set them, and may replace the PNG
// maker, which throws std::runtime_error when it cannot make a picture.
struct DrawEnvironment {
    bool stdoutIsTerminal = false;
    bool stderrIsTerminal = false;
    std::function<std::string(std::string_view formula)> makePng;  // empty: PanePng
};

// args excludes the program name. Returns the exit status.
int RunDrawCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const DrawEnvironment& env = {});

// The file name --all gives the compound in row `row` of the catalogue: the
// row in three digits, a hyphen, then the name (Windows-1252 bytes) as UTF-8
// with every character other than A-Z, a-z, 0-9, the German umlauts, "ß" and
// , + ( ) ' - replaced by "_", so that no name can reach outside the folder
// or hide the file; then "." and the extension.
std::string CatalogueFileName(size_t row, std::string_view name, std::string_view extension);

}  // namespace molvana
