#include "core/chem/molecular_formula.h"

namespace molvana::chem {

namespace {

// Thousandths of a g/mol, in the order of Element.
constexpr std::array<int64_t, kElementCount> kAtomicWeightThousandths = {
    12011,   // C
    1008,    // H
    14007,   // N
    15999,   // O
    18998,   // F
    35450,   // Cl
    79904,   // Br
    126900,  // I
    32060,   // S
};

}  // namespace

ElementCounts CountElements(const Molecule& molecule) {
    ElementCounts counts;
    for (const Atom& atom : molecule.atoms) {
        ++counts[atom.element];
        counts[Element::kH] += atom.hydrogens;
    }
    return counts;
}

std::string HillFormula(const ElementCounts& counts) {
    std::string out;
    ForEachInHillOrder(counts, [&out](Element element, int64_t n) {
        out += Symbol(element);
        if (n > 1) out += std::to_string(n);
    });
    return out;
}

int64_t MolarMassHundredths(const ElementCounts& counts) {
    int64_t thousandths = 0;
    for (size_t i = 0; i < counts.count.size(); ++i) thousandths += counts.count[i] * kAtomicWeightThousandths[i];
    return (thousandths + 5) / 10;
}

}  // namespace molvana::chem
