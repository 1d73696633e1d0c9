// A molecule written as a formula string of the notation, so that the
// reader gives the same molecule back and the renderer draws it: a chain of
// the notation's groups, side groups where a group has them, benzene rings
// with their corner groups.
#pragma once

#include <string>

#include "core/chem/molecule.h"
#include "core/words/messages.h"

namespace molvana::names {

struct FormulaWriting {
    std::string formula;  // Windows-1252, the triple bond as its byte; empty when refused
    std::string refusal;  // Windows-1252, in the language asked for: which group the notation lacks
};

// Of all chains through the molecule that the notation can write, the one
// with the most carbon atoms (then the fewest other atoms) in the chain.
FormulaWriting WriteFormula(const chem::Molecule& molecule, Language language = Language::kGerman);

}  // namespace molvana::names
