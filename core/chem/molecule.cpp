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
    }
    return "?";
}

int Valence(Element element) {
    switch (element) {
        case Element::kC: return 4;
        case Element::kN: return 3;
        case Element::kO: return 2;
        default: return 1;
    }
}

Neighbours::Neighbours(const Molecule& molecule) : start_(molecule.atoms.size() + 1, 0) {
    for (const Bond& bond : molecule.bonds) {
        ++start_[bond.first + 1];
        ++start_[bond.second + 1];
    }
    for (size_t i = 1; i < start_.size(); ++i) start_[i] += start_[i - 1];
    links_.resize(start_.back());
    std::vector<uint32_t> next(start_.begin(), start_.end() - 1);
    for (const Bond& bond : molecule.bonds) {
        links_[next[bond.first]++] = {bond.second, bond.order};
        links_[next[bond.second]++] = {bond.first, bond.order};
    }
}

}  // namespace molvana::chem
