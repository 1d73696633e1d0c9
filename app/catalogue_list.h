// The hidden list ListBox1 that carries the compound catalogue: its items
// alternate formula line and name line, and a selected name is looked up in
// them by reading line after line.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/catalogue.h"

namespace molvana {

// The items of the hidden list: for each compound its formula string, then
// its name, in stored order.
std::vector<std::string> CatalogueListItems(std::span<const Compound> compounds = Compounds());

// The pair (the catalogue row: its formula line is 2 * row, its name line
// 2 * row + 1) of the first name line that equals selectedName byte for
// byte (case counts). When no name matches, the last pair read, which is
// the last pair of the list. A list whose pairs run out before a name line
// (no lines, or an odd count) fails with the list's index error.
size_t FindRow(std::span<const std::string> items, std::string_view selectedName);

// The formula line of FindRow's pair.
std::string FindFormula(std::span<const std::string> items, std::string_view selectedName);

}  // namespace molvana
