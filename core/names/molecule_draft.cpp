/*
 * Joins molecule parts and works out the hydrogens their bonds leave room for. Bonds are counted
 * in halves so that aromatic bonds stay whole numbers, and hydrogens already set on an atom are
 * not counted. Saturate therefore belongs after the last Append or Attach.
 */
#include "core/names/molecule_draft.h"

namespace molvana::names {

namespace {

using chem::BondOrder;
using chem::Element;

int Halves(BondOrder order) { return order == BondOrder::kAromatic ? 3 : 2 * static_cast<int>(order); }

// A benzene carbon of valence 4 has 8 halves, less 3 for each of two aromatic bonds; the 2 left
// make one hydrogen.
int FreeHalves(const chem::Molecule& molecule, uint32_t atom) {
    const chem::Atom& self = molecule.atoms[atom];
    int halves = 2 * chem::Valence(self.element, self.charge);
    for (const chem::Bond& bond : molecule.bonds)
        if (bond.first == atom || bond.second == atom) halves -= Halves(bond.order);
    return halves;
}

}  // namespace

uint32_t Append(chem::Molecule& molecule, const chem::Molecule& part) {
    const auto base = static_cast<uint32_t>(molecule.atoms.size());
    molecule.atoms.insert(molecule.atoms.end(), part.atoms.begin(), part.atoms.end());
    // The part's bond indices shift by `base`. `part` must not be `molecule` itself, whose vectors
    // grow during the loop.
    for (const chem::Bond& bond : part.bonds)
        molecule.bonds.push_back({base + bond.first, base + bond.second, bond.order});
    return base;
}

uint32_t Attach(chem::Molecule& molecule, uint32_t atom, const chem::Molecule& part, BondOrder order) {
    const uint32_t base = Append(molecule, part);
    // The bond goes to the part's first atom, so `part` must not be empty.
    molecule.bonds.push_back({atom, base, order});
    return base;
}

int FreeBonds(const chem::Molecule& molecule, uint32_t atom) {
    const int halves = FreeHalves(molecule, atom);
    // Rounds down for negative values too, so an atom half a bond over its valence gives -1 and
    // not 0.
    return halves >= 0 ? halves / 2 : (halves - 1) / 2;
}

std::optional<uint32_t> Saturate(chem::Molecule& molecule) {
    std::vector<uint8_t> hydrogens(molecule.atoms.size());
    for (uint32_t i = 0; i < molecule.atoms.size(); ++i) {
        const int halves = FreeHalves(molecule, i);
        // Returns the first atom that has too many bonds or an odd half left. The counts are
        // stored only after the loop, so a failure leaves the molecule unchanged.
        if (halves < 0 || halves % 2 != 0) return i;
        hydrogens[i] = static_cast<uint8_t>(halves / 2);
    }
    for (uint32_t i = 0; i < molecule.atoms.size(); ++i) molecule.atoms[i].hydrogens = hydrogens[i];
    return std::nullopt;
}

std::vector<uint32_t> CarboxylOxygens(const chem::Molecule& molecule) {
    const chem::Neighbours neighbours(molecule);
    auto isOxygen = [&](uint32_t atom) {
        return molecule.atoms[atom].element == Element::kO && molecule.atoms[atom].charge == 0;
    };
    std::vector<uint32_t> found;
    for (uint32_t o = 0; o < molecule.atoms.size(); ++o) {
        // An ester's bridging oxygen has two neighbours and drops out here; the =O drops out at
        // the bond test below.
        if (!isOxygen(o) || neighbours.Count(o) != 1) continue;
        const chem::Neighbours::Link carbon = neighbours.Of(o)[0];
        if (carbon.order != BondOrder::kSingle || molecule.atoms[carbon.atom].element != Element::kC) continue;
        for (const chem::Neighbours::Link link : neighbours.Of(carbon.atom))
            if (link.order == BondOrder::kDouble && isOxygen(link.atom)) {
                found.push_back(o);
                break;
            }
    }
    return found;
}

}  // namespace molvana::names
