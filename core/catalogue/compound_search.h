// Finding compounds by a few typed letters: anywhere in a name, or in a
// formula string. Names are compared the way a reader spells them: letter
// case, hyphens, commas and blanks do not count, "ä", "ö" and "ü" equal
// "ae", "oe" and "ue" and also the plain vowel (a reader who cannot type the
// umlaut often drops it), and "ß" equals "ss". Formula strings are compared
// as they are written, letter case included, with "#" for the triple bond.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/catalogue.h"

namespace molvana {

// A name or query folded for comparison (Windows-1252 bytes in):
// "1,4-Benzoldisäure" and "14 benzoldisaeure" both become "14benzoldisaure".
std::string NameSearchKey(std::string_view text);

class CompoundQuery {
public:
    // The query as the user typed it, in Windows-1252.
    explicit CompoundQuery(std::string_view query);

    bool Empty() const { return nameKey_.empty() && formulaPart_.empty(); }
    bool Matches(const Compound& compound) const;

private:
    std::string nameKey_;
    std::string formulaPart_;  // blanks dropped, "#" as the triple-bond byte
};

// The positions in `compounds` of every compound the query matches, in the
// order given. An empty query matches nothing.
std::vector<size_t> MatchingCompounds(std::string_view query, std::span<const Compound> compounds);

}  // namespace molvana
