// Reads a formula string of the catalogue's notation (Windows-1252 bytes)
// into a molecule.
#pragma once

#include <optional>
#include <string_view>

#include "core/chem/molecule.h"
#include "core/chem/read_fault.h"

namespace molvana::chem {

struct Reading {
    Molecule molecule;                // empty when there is a fault
    std::optional<ReadFault> fault;   // the first fault, reading from the left
};

// Never throws for any input other than running out of memory. A string
// outside the notation reports its first unreadable byte or group; one that
// reads as groups reports the first group whose bonds do not add up.
// Hydrogens written as groups ("H-CHO") join the atom they are bonded to.
Reading ReadFormula(std::string_view formula);

}  // namespace molvana::chem
