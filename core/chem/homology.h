// What two members of a homologous series share: the same functional
// groups, each on the same kind of carbon, and the same rings. Their
// formulas then differ by a number of CH2 (relation.h checks that).
#pragma once

#include <string>
#include <vector>

#include "core/chem/molecule.h"

namespace molvana::chem {

// One word per functional group and ring, sorted, e.g. {"C=C", "OH on
// primary C"}. Two molecules are homologues only when these agree:
// - a halogen, an OH, an amine or nitro nitrogen, a nitrile, and each carbon
//   of a C=O say whether their carbon is a ring carbon or a chain carbon;
// - an OH on a chain carbon also says whether that carbon is primary
//   (methanol's counts as primary), secondary or tertiary, which decides
//   the alcohol's class; an amine says how many hydrogens its nitrogen
//   keeps (primary, secondary amine);
// - a C=O says what else its carbon carries besides carbon: OH (acid), an
//   ester oxygen and whether that goes on to a ring, an amide nitrogen, a
//   halogen; with nothing else, a hydrogen makes it an aldehyde (methanal
//   with two counts as one), none a ketone;
// - an ether oxygen says the kinds of its two carbons;
// - C=C, C#C, N=N and each benzene ring stand as themselves.
std::vector<std::string> FunctionalGroups(const Molecule& molecule);

}  // namespace molvana::chem
