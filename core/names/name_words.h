// The words names are made of, folded as name_text.h folds them: the chain
// stems, the substituent prefixes, the benzene parents and the anions of
// the esters' trivial names.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace molvana::names {

struct Stem {
    std::string_view word;  // "but"
    int carbons;
};

// Meth- to Eicos-.
std::span<const Stem> ChainStems();

// The longest stem `text` begins with.
std::optional<Stem> StemAt(std::string_view text);

struct SubstituentWord {
    std::string word;         // "methyl", "chlor"
    std::string smiles;       // bonded by its first atom
    bool doubleBond = false;  // "oxo": a double bond to the parent
    bool alkyl = false;       // a carbon group an ester, ether or ketone can name ("ethyl", "phenyl")
};

// The longest substituent prefix `text` begins with.
std::optional<SubstituentWord> SubstituentAt(std::string_view text);

struct RingParentWord {
    std::string_view word;    // "phenol"
    std::string_view smiles;  // the ring's six atoms first, in order; its group on the first
};

// The longest benzene parent `text` begins with ("benzol", "phenol", ...).
std::optional<RingParentWord> RingParentAt(std::string_view text);

// The acid of an ester's anion word: "essigsaeure" for "acetat".
std::optional<std::string_view> AcidOfAnion(std::string_view anion);

}  // namespace molvana::names
