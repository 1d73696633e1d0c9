// The words of German substitutive names and how they join: stems, the
// multiplying prefixes, locant lists and the prefixes in alphabetical
// order. Windows-1252, lower case until the finished name is capitalised.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace molvana::names {

// "meth", "eth", ... "tetracos" for 1 to 24 carbons.
std::optional<std::string> ChainStem(int carbons);

// "di", "tri", ... "tetracosa" (24); for a compound prefix (one in
// parentheses) "bis", "tris", "tetrakis", ...; empty for one; beyond 24
// kNoMultiplier, which makes the whole name void.
inline constexpr char kNoMultiplier = '\x01';
std::string Multiplier(int count, bool compound = false);

// The locant of a prefix on an amide's nitrogen, written "N" and before
// the numbers.
inline constexpr int kNitrogenLocant = 0;

// "1,2,3" from locants in any order; "N,2".
std::string LocantList(std::vector<int> locants);

// A detachable prefix: "chlor", "methyl", or a compound one written in
// parentheses, "1-methylethyl", at its locant.
struct CitedPrefix {
    std::string name;
    bool compound = false;
    int locant = 0;
};

// The name of a substituent group as a prefix cites it.
struct SubstituentName {
    std::string name;       // lower case, without its parentheses
    bool compound = false;  // written in parentheses: it has prefixes or locants of its own
};

// The key prefixes are ordered by: the letters of the name, multipliers
// left out (they are added after sorting).
std::string AlphabeticKey(std::string_view name);

// The prefixes grouped by name in alphabetical order, each with its locants
// and multiplier: "2-brom-1,1-dichlor", or without locants "bromdichlor".
std::string JoinPrefixes(std::vector<CitedPrefix> prefixes, bool withLocants);

// The locants of the prefixes, taken in alphabetical order of their names:
// the last rule for choosing a numbering.
std::vector<int> AlphabeticLocants(std::vector<CitedPrefix> prefixes);

// The name with its first letter in upper case, locants aside:
// "N-Phenylethanamid", "2-Methylpropan".
std::string Capitalised(std::string name);

}  // namespace molvana::names
