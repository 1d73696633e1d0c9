// The molecular formula of a molecule and its molar mass.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/chem/molecule.h"

namespace molvana::chem {

struct ElementCounts {
    std::array<int64_t, kElementCount> count{};

    int64_t operator[](Element element) const { return count[static_cast<size_t>(element)]; }
    int64_t& operator[](Element element) { return count[static_cast<size_t>(element)]; }
    bool operator==(const ElementCounts&) const = default;
};

ElementCounts CountElements(const Molecule& molecule);

// Calls visit(element, count) for each element present, in Hill order:
// carbon, hydrogen, then the others alphabetically; without carbon, all of
// them alphabetically.
template <typename Visit>
void ForEachInHillOrder(const ElementCounts& counts, Visit visit) {
    using enum Element;
    const bool carbon = counts[kC] > 0;
    if (carbon) {
        visit(kC, counts[kC]);
        if (counts[kH] > 0) visit(kH, counts[kH]);
    }
    for (Element element : {kBr, kCl, kF, kH, kI, kN, kO, kS}) {
        if (element == kH && carbon) continue;
        if (counts[element] > 0) visit(element, counts[element]);
    }
}

// "C2H6O".
std::string HillFormula(const ElementCounts& counts);

// The molar mass in hundredths of a g/mol, rounded half up, from the
// conventional standard atomic weights (H 1.008, C 12.011, N 14.007,
// O 15.999, F 18.998, Cl 35.45, Br 79.904, I 126.90, S 32.06): 4607 for
// ethanol.
// Summed in thousandths, so the result is exact.
int64_t MolarMassHundredths(const ElementCounts& counts);

}  // namespace molvana::chem
