// The units a formula string is a chain of: each benzene ring one unit,
// every other atom one of its own.
#pragma once

#include <optional>
#include <vector>

#include "core/chem/molecule.h"

namespace molvana::names {

struct Units {
    std::vector<int> unitOf;                   // per atom
    std::vector<std::vector<uint32_t>> atoms;  // per unit; a ring's six in ring order
};

// nullopt when an aromatic atom lies in no six-membered ring of aromatic
// bonds.
std::optional<Units> FindUnits(const chem::Molecule& molecule, const chem::Neighbours& neighbours);

}  // namespace molvana::names
