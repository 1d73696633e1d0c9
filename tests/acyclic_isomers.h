// The acyclic molecules of school chemistry with up to seven carbons, made
// one by one rather than listed: every carbon skeleton, each with at most
// one C=C or C#C, each with at most one characteristic group.
#pragma once

#include <string>
#include <vector>

#include "core/chem/molecule.h"

namespace molvana::test {

struct Isomer {
    chem::Molecule molecule;  // hydrogens set
    std::string made;         // how it was made, for messages: "C-C=C-C +OH at 2"
};

// Every carbon skeleton of 1 to `maxCarbons` carbons (the alkanes), each
// also with one double or triple bond on each distinct bond where the
// valences allow it; and each of these also with one group at each distinct
// carbon: OH, NH2, Cl, Br, =O (aldehyde or ketone) on a carbon without a
// multiple bond, and COOH or CN in place of a CH3 (or CH4) end. One molecule
// per canonical form, in the order made.
std::vector<Isomer> AcyclicIsomers(int maxCarbons);

}  // namespace molvana::test
