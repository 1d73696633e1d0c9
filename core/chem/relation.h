// How two compounds relate, as a lesson on isomers asks it.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/chem/facts.h"

namespace molvana::chem {

enum class Relation {
    kSame,              // one molecule, whatever the two strings look like
    kStereoisomers,     // one constitution, names with contradicting stereodescriptors
    kSameConstitution,  // one constitution; one name fixes a stereoisomer, the other does not
    kIsomers,           // one molecular formula, two constitutions
    kHomologues,        // the same functional groups on the same kinds of carbon and the
                        // same rings (homology.h), formulas differing by n CH2, n >= 1
    kDifferent,         // anything else: the molecular formulas differ
    kUndetermined,      // one of the two strings has a fault
};

struct Comparison {
    Relation relation = Relation::kUndetermined;
    int64_t ch2Steps = 0;  // homologues: how many CH2 the formulas differ by (>= 1)
};

// The relation checks the molecule itself (its canonical form) only when the
// molecular formulas agree. The stereodescriptors are those the compounds'
// names give (stereo.h); empty for a formula string alone.
Comparison Compare(const Facts& first, const Facts& second, std::string_view firstStereo = {},
                   std::string_view secondStereo = {});

}  // namespace molvana::chem
