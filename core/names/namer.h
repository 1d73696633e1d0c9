// A molecule's current German IUPAC name, as school books print it:
// "Butan-2-ol", "Pent-3-en-2-on", "Buta-1,3-dien", "2-Methylpropan-2-ol",
// "Ethans\xE4ureethylester", "4-Aminobenzoes\xE4ure".
#pragma once

#include <optional>
#include <string>

#include "core/chem/molecule.h"

namespace molvana::names {

// The name in Windows-1252. The parent is the chain or benzene ring with
// the most principal groups (a ring before a chain of as many), then the
// most multiple bonds, the longest, the most double bonds; it is numbered
// for the lowest locants of the suffix, the multiple bonds, the prefixes
// and then the prefix first in alphabetical order. Nullopt for a molecule
// beyond these rules (an anhydride, an azo compound, a secondary amine, a
// second ester, a branch bonded by a double bond, ...) rather than a name
// that may be wrong.
std::optional<std::string> IupacName(const chem::Molecule& molecule);

}  // namespace molvana::names
