// Reading what a pupil or a teacher types: a molecular formula in any of
// the ways people write one, and words compared as German readers do.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/chem/molecular_formula.h"

namespace molvana::quiz {

// "C4H10O", "C₄H₁₀O", "c4 h10 o" (letter case counts only where it tells
// Cl from C and l), in any order of its elements, each named once; nullopt
// for anything else.
std::optional<chem::ElementCounts> ReadMolecularFormula(std::string_view utf8);

// Lower case, "ä", "ö", "ü", "ß" as "ae", "oe", "ue", "ss", blanks and
// hyphens left out: "Carbonsäure" and "carbonsaeure" fold alike.
std::string Folded(std::string_view utf8);

}  // namespace molvana::quiz
