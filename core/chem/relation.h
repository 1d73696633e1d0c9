// How two compounds relate, as a lesson on isomers asks it.
#pragma once

#include <cstdint>

#include "core/chem/facts.h"

namespace molvana::chem {

enum class Relation {
    kSame,          // one molecule, whatever the two strings look like
    kIsomers,       // one molecular formula, two molecules
    kHomologues,    // the same classes, formulas differing by a number of CH2
    kDifferent,     // anything else: the molecular formulas differ
    kUndetermined,  // one of the two strings has a fault
};

struct Comparison {
    Relation relation = Relation::kUndetermined;
    int64_t ch2Steps = 0;  // homologues: how many CH2 the formulas differ by (>= 1)
};

// The relation checks the molecule itself (its canonical form) only when the
// molecular formulas agree.
Comparison Compare(const Facts& first, const Facts& second);

}  // namespace molvana::chem
