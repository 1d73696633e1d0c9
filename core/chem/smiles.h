// The molecule as a SMILES string, for tools that read that: "CC(=O)O".
#pragma once

#include <string>

#include "core/chem/molecule.h"

namespace molvana::chem {

// Atoms in the order of a depth-first walk from the first atom; hydrogens
// are left for the reader of the SMILES to add (they follow from the
// valences), ring carbons are written aromatic ("c1ccccc1"). Not canonical:
// canonical_form.h decides whether two molecules are the same.
std::string WriteSmiles(const Molecule& molecule);

}  // namespace molvana::chem
