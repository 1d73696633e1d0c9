/*
 * Splits a molecule into single atoms and six-membered aromatic rings, scanning the atoms by index
 * and walking each ring from its lowest atom.
 */
#include "core/names/formula_units.h"

namespace molvana::names {

using chem::BondOrder;
using Link = chem::Neighbours::Link;

std::optional<Units> FindUnits(const chem::Molecule& molecule, const chem::Neighbours& neighbours) {
    Units units;
    units.unitOf.assign(molecule.atoms.size(), -1);
    for (uint32_t a = 0; a < molecule.atoms.size(); ++a) {
        if (units.unitOf[a] >= 0) continue;
        const int unit = static_cast<int>(units.atoms.size());
        units.atoms.emplace_back();
        if (!molecule.atoms[a].aromatic) {
            units.atoms.back().push_back(a);
            units.unitOf[a] = unit;
            continue;
        }
        // Walk the ring along its aromatic bonds.
        uint32_t previous = a, current = a;
        do {
            units.atoms.back().push_back(current);
            units.unitOf[current] = unit;
            // The first unclaimed aromatic neighbour is taken, but the start `a` replaces it, so
            // the walk closes as soon as it can. Excluding `previous` keeps the second step from
            // turning straight back to `a`.
            std::optional<uint32_t> next;
            for (const Link& link : neighbours.Of(current))
                if (link.order == BondOrder::kAromatic && link.atom != previous && (!next || link.atom == a))
                    if (link.atom == a || units.unitOf[link.atom] < 0) next = link.atom;
            // Reached when the remaining aromatic neighbours already belong to a unit.
            if (!next) return std::nullopt;
            previous = current;
            current = *next;
        } while (current != a);
        if (units.atoms.back().size() != 6) return std::nullopt;
    }
    return units;
}

}  // namespace molvana::names
