/*
 * Holds the symbol and valence of each element and builds the neighbour list that lets other code
 * walk from an atom to its bonds. The list is one flat array with a start index per atom, filled
 * by counting, summing and then placing.
 */
#include "core/chem/molecule.h"

namespace molvana::chem {

std::string_view Symbol(Element element) {
    switch (element) {
        case Element::kC: return "C";
        case Element::kH: return "H";
        case Element::kN: return "N";
        case Element::kO: return "O";
        case Element::kF: return "F";
        case Element::kCl: return "Cl";
        case Element::kBr: return "Br";
        case Element::kI: return "I";
        case Element::kS: return "S";
    }
    return "?";
}

int Valence(Element element, int charge) {
    switch (element) {
        case Element::kC: return 4;
        case Element::kN: return 3 + charge;
        case Element::kO: return 2 + charge;
        case Element::kS: return 2;
        default: return 1;
    }
}

// Each bond's atom indices must lie within the atom list, as they index start_ directly.
Neighbours::Neighbours(const Molecule& molecule) : start_(molecule.atoms.size() + 1, 0) {
    for (const Bond& bond : molecule.bonds) {
        // Counts go one slot up, so the running sum turns them into starts: bonds 0-1 and 1-2 give
        // 0,1,2,1, then 0,1,3,4.
        ++start_[bond.first + 1];
        ++start_[bond.second + 1];
    }
    for (size_t i = 1; i < start_.size(); ++i) start_[i] += start_[i - 1];
    links_.resize(start_.back());
    // start_[a] serves as atom a's write position and ends at a's end, the
    // start of a + 1; moving every entry up by one restores the starts.
    for (const Bond& bond : molecule.bonds) {
        links_[start_[bond.first]++] = {bond.second, bond.order};
        links_[start_[bond.second]++] = {bond.first, bond.order};
    }
    // Runs downwards so that each entry is read before it is overwritten.
    for (size_t i = start_.size() - 1; i > 0; --i) start_[i] = start_[i - 1];
    start_[0] = 0;
}

}  // namespace molvana::chem
