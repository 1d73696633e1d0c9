// What a lesson asks of one compound: its molecular formula, its molar mass
// and its compound classes, read from its formula string.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/chem/compound_class.h"
#include "core/chem/molecular_formula.h"
#include "core/chem/molecule.h"
#include "core/chem/read_fault.h"

namespace molvana::chem {

struct Facts {
    std::optional<ReadFault> fault;  // when set, nothing below is known
    Molecule molecule;
    ElementCounts elements;
    int64_t massHundredths = 0;  // g/mol, see MolarMassHundredths
    ClassSet classes;
};

// The facts of a formula string (Windows-1252 bytes, as the catalogue
// holds it). HillFormula(facts.elements) gives "C2H6O".
Facts FactsOf(std::string_view formula);

}  // namespace molvana::chem
