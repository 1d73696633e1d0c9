// A text that is the same for two molecules exactly when they are the same
// molecule, however their formula strings were written: "CH2=CH-CH2-(Cl)"
// and "(Cl)-CH2-CH=CH2" give one form, as do "(Cl)-(C6H6)-(OH)" and
// "(OH)-(C6H6)-(Cl)".
#pragma once

#include <string>

#include "core/chem/molecule.h"

namespace molvana::chem {

// The molecule is read as a tree whose nodes are its atoms, except that each
// benzene ring is one node: the notation bonds a ring only at two opposite
// corners, which are alike, so a ring's bonds are interchangeable. The form
// is the tree written from its centre, each atom's branches in a fixed
// order of their own forms. For a molecule that is no such tree (the reader
// makes none), it is "?" and the atoms and bonds as given.
std::string CanonicalForm(const Molecule& molecule);

}  // namespace molvana::chem
