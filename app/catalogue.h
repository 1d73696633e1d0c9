// The compound catalogue: 774 lines alternating formula line and name line,
// 387 pairs in stored order, all Windows-1252 byte strings. It is built into
// the program; nothing is read from disk.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace molvana {

// The built-in catalogue: line 2k is the formula string of pair k, line
// 2k + 1 its name. Converted once from the embedded UTF-8 on first use.
const std::vector<std::string>& CatalogueLines();

// The line at a 0-based index, as the window's hidden list reads it. An index
// outside 0 to count - 1 throws std::out_of_range carrying the list's index
// error, "Listenindex überschreitet das Maximum (<index>)" (UTF-8).
const std::string& LineAt(std::span<const std::string> lines, std::ptrdiff_t index);

// The formula string of the first pair whose name line equals selectedName
// byte for byte (case counts). When no name matches, the formula string of
// the last pair read, which is the last pair of the list. A list whose pairs
// run out before a name line (no lines, or an odd count) fails like LineAt.
std::string FindFormula(std::span<const std::string> lines, std::string_view selectedName);

// FindFormula on the built-in catalogue.
std::string FindFormula(std::string_view selectedName);

// Up to `max` catalogue names nearest to a possibly misspelled name, by edit
// distance ignoring letter case; equally near names keep their stored order.
std::vector<std::string> CloseNames(std::string_view name, size_t max = 5);

}  // namespace molvana
