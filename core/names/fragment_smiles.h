// The few SMILES the name tables are written in, read as molecules: atoms
// C, N, O, F, Cl, Br, I, aromatic "c", bracket atoms with a charge
// ("[N+]", "[O-]"), branches, ring closures 1 to 9 and the bonds "-", "=",
// "#". Hydrogens are not set: molecule_draft.h gives each atom the ones its
// valence leaves.
#pragma once

#include <optional>
#include <string_view>

#include "core/chem/molecule.h"

namespace molvana::names {

// nullopt for a string outside that subset.
std::optional<chem::Molecule> ReadFragmentSmiles(std::string_view smiles);

}  // namespace molvana::names
