// A molecule put together from the parts of a name: atoms and bonds first,
// the hydrogens each atom's valence leaves at the end.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/chem/molecule.h"

namespace molvana::names {

// Appends `part`'s atoms and bonds; returns the index its first atom got.
uint32_t Append(chem::Molecule& molecule, const chem::Molecule& part);

// Appends `part` bonded by its first atom to `atom`; returns the index of
// that first atom.
uint32_t Attach(chem::Molecule& molecule, uint32_t atom, const chem::Molecule& part,
                chem::BondOrder order = chem::BondOrder::kSingle);

// The bonds an atom takes beyond those it has (aromatic bonds count one and
// a half); negative when it has too many.
int FreeBonds(const chem::Molecule& molecule, uint32_t atom);

// Gives every atom the hydrogens its valence leaves. Returns the first atom
// that has more bonds than its valence allows, and then changes nothing.
std::optional<uint32_t> Saturate(chem::Molecule& molecule);

// The hydroxyl oxygens of the carboxyl groups, before Saturate: each an
// oxygen with one single bond to a carbon that has a double-bonded oxygen.
std::vector<uint32_t> CarboxylOxygens(const chem::Molecule& molecule);

}  // namespace molvana::names
