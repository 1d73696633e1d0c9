/*
 * Builds molecules in three stages: bare carbon skeletons, the same with one multiple bond, and
 * each of those with one group at a carbon. Molecules are compared by canonical form after their
 * hydrogens are filled in, so one reached by several routes is kept as first made. AcyclicIsomers
 * uses a single set of forms throughout, so a molecule with a group is also checked against the
 * hydrocarbons.
 */
#include "acyclic_isomers.h"

#include <set>

#include "core/chem/canonical_form.h"
#include "core/names/molecule_draft.h"

namespace molvana::test {

namespace {

using chem::BondOrder;
using chem::Element;

chem::Molecule OneAtom(Element element) { return chem::Molecule{{chem::Atom{element}}, {}}; }

// Takes a copy, so the hydrogens filled in for the comparison do not reach the caller's molecule.
std::string FormOf(chem::Molecule molecule) {
    names::Saturate(molecule);
    return chem::CanonicalForm(molecule);
}

// Adds the molecule (without hydrogens) when its form is new.
bool AddNew(std::vector<Isomer>& found, std::set<std::string>& forms, chem::Molecule molecule, std::string made) {
    // A true result from Saturate drops the molecule; AcyclicIsomers relies on this and attaches
    // groups such as OH without asking for free bonds first.
    if (names::Saturate(molecule)) return false;
    if (!forms.insert(chem::CanonicalForm(molecule)).second) return false;
    found.push_back({std::move(molecule), std::move(made)});
    return true;
}

// Three carbons with the second bond double read "3C 0-1 1=2", the bond numbers being places in
// the atom list.
std::string Picture(const chem::Molecule& m) {
    std::string text = std::to_string(m.atoms.size()) + "C";
    for (const chem::Bond& bond : m.bonds) {
        text += ' ' + std::to_string(bond.first);
        text += bond.order == BondOrder::kSingle ? '-' : bond.order == BondOrder::kDouble ? '=' : '#';
        text += std::to_string(bond.second);
    }
    return text;
}

std::vector<chem::Molecule> Skeletons(int maxCarbons) {
    std::vector<chem::Molecule> all{OneAtom(Element::kC)};
    std::set<std::string> forms{FormOf(all[0])};
    // The list grows while it is walked, so its size is read anew and entries are reached by
    // index, as a push may move them. maxCarbons must be at least 1, since growth stops at exactly
    // that count; 4 gives methane, ethane, propane, butane and isobutane.
    for (size_t i = 0; i < all.size(); ++i) {
        if (static_cast<int>(all[i].atoms.size()) == maxCarbons) continue;
        for (uint32_t at = 0; at < all[i].atoms.size(); ++at) {
            if (names::FreeBonds(all[i], at) < 1) continue;
            chem::Molecule grown = all[i];
            names::Attach(grown, at, OneAtom(Element::kC));
            if (forms.insert(FormOf(grown)).second) all.push_back(std::move(grown));
        }
    }
    return all;
}

bool HasMultipleBond(const chem::Molecule& m, uint32_t atom) {
    for (const chem::Bond& bond : m.bonds)
        if ((bond.first == atom || bond.second == atom) && bond.order != BondOrder::kSingle) return true;
    return false;
}

// A carbon with at most one carbon neighbour, bonded to it by a single bond:
// CH3 at a chain's end, or the carbon of methane.
bool IsEnd(const chem::Molecule& m, uint32_t atom) { return names::FreeBonds(m, atom) >= 3; }

}  // namespace

std::vector<Isomer> AcyclicIsomers(int maxCarbons) {
    std::vector<Isomer> hydrocarbons;
    std::set<std::string> forms;
    for (const chem::Molecule& skeleton : Skeletons(maxCarbons)) {
        AddNew(hydrocarbons, forms, skeleton, Picture(skeleton));
        for (size_t b = 0; b < skeleton.bonds.size(); ++b)
            for (const BondOrder order : {BondOrder::kDouble, BondOrder::kTriple}) {
                chem::Molecule unsaturated = skeleton;
                unsaturated.bonds[b].order = order;
                AddNew(hydrocarbons, forms, unsaturated, Picture(unsaturated));
            }
    }
    // A copy, since this list grows while the hydrocarbons are still being walked.
    std::vector<Isomer> all = hydrocarbons;
    for (const Isomer& parent : hydrocarbons) {
        chem::Molecule bare = parent.molecule;
        // AddNew left the hydrogens filled in; they are cleared to make room for a group, and
        // AddNew fills them in again.
        for (chem::Atom& atom : bare.atoms) atom.hydrogens = 0;
        for (uint32_t at = 0; at < bare.atoms.size(); ++at) {
            const std::string where = parent.made + " at " + std::to_string(at);
            for (const auto& [element, label] : {std::pair{Element::kO, "OH"}, std::pair{Element::kN, "NH2"},
                                                 std::pair{Element::kCl, "Cl"}, std::pair{Element::kBr, "Br"}}) {
                chem::Molecule m = bare;
                names::Attach(m, at, OneAtom(element));
                AddNew(all, forms, std::move(m), where + " +" + label);
            }
            if (!HasMultipleBond(bare, at)) {
                chem::Molecule m = bare;
                names::Attach(m, at, OneAtom(Element::kO), BondOrder::kDouble);
                AddNew(all, forms, std::move(m), where + " =O");
            }
            if (IsEnd(bare, at)) {
                // The end carbon becomes the group's own, so the carbon count stays the same:
                // methane gives formic acid and ethane acetic acid. Either group takes three bonds
                // of that carbon, two and one for the acid, three for the nitrile.
                chem::Molecule acid = bare;
                names::Attach(acid, at, OneAtom(Element::kO), BondOrder::kDouble);
                names::Attach(acid, at, OneAtom(Element::kO));
                AddNew(all, forms, std::move(acid), where + " COOH");
                chem::Molecule nitrile = bare;
                names::Attach(nitrile, at, OneAtom(Element::kN), BondOrder::kTriple);
                AddNew(all, forms, std::move(nitrile), where + " CN");
            }
        }
    }
    return all;
}

}  // namespace molvana::test
