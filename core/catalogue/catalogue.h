// The compound catalogue: 466 compounds in stored order, each a formula
// string and a German name, both Windows-1252 byte strings. It is built into
// the program; nothing is read from disk.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace molvana {

struct Compound {
    std::string formula;  // condensed notation; 0xF0 stands for a triple bond
    std::string name;
};

// The built-in compounds in stored order. Converted once from the embedded
// UTF-8 on first use.
std::span<const Compound> Compounds();

// The first compound whose name equals `name` byte for byte (case counts),
// or nullptr.
const Compound* FindCompound(std::string_view name);

// The text with its letters in lower case, for the Windows-1252 letters that
// have one in the Latin-1 range ("Ä" becomes "ä"); other bytes stay.
std::string CaseFolded(std::string_view text);

// Up to `max` catalogue names nearest to a possibly misspelled name, by edit
// distance ignoring letter case; equally near names keep their stored order.
std::vector<std::string> CloseNames(std::string_view name, size_t max = 5);

}  // namespace molvana
