/*
 * Turns the atoms around one atom into the notation's text by pattern matching. Carbon sorts the
 * side atoms of a chain carbon into kinds, and the counts together with the hydrogens pick a fixed
 * string. Corner does the same for whatever hangs on a ring atom and borrows Carbon for the carbon
 * groups. A shape that matches nothing gives nullopt and leaves a reason through Missing, where
 * the first reason stays.
 */
#include "core/names/formula_groups.h"

#include <algorithm>

namespace molvana::names {

using chem::BondOrder;
using chem::Element;
using Link = chem::Neighbours::Link;

std::optional<BondOrder> GroupWriter::BondBetween(uint32_t a, uint32_t b) const {
    for (const Link& link : neighbours_.Of(a))
        if (link.atom == b) return link.order;
    return std::nullopt;
}

// Exactly three neighbours leave two beyond `from`, so needing both flags means one =O and one
// partner and nothing else on the carbon. The bond to `from` itself is not looked at.
bool GroupWriter::IsCarbonylWith(uint32_t atom, uint32_t from, Element element, int hydrogens) const {
    const chem::Atom& a = molecule_.atoms[atom];
    if (a.element != Element::kC || a.aromatic || a.charge != 0 || neighbours_.Count(atom) != 3) return false;
    bool oxo = false, other = false;
    for (const Link& link : neighbours_.Of(atom)) {
        if (link.atom == from) continue;
        const chem::Atom& b = molecule_.atoms[link.atom];
        if (!Terminal(link.atom, atom) || b.aromatic || b.charge != 0) return false;
        if (b.element == Element::kO && link.order == BondOrder::kDouble) oxo = true;
        else if (b.element == element && b.hydrogens == hydrogens && link.order == BondOrder::kSingle) other = true;
    }
    return oxo && other;
}

bool GroupWriter::IsCarboxyl(uint32_t atom, uint32_t from) const { return IsCarbonylWith(atom, from, Element::kO, 1); }

bool GroupWriter::IsEthyl(uint32_t atom, uint32_t from) const {
    const chem::Atom& a = molecule_.atoms[atom];
    if (a.element != Element::kC || a.aromatic || a.hydrogens != 2 || neighbours_.Count(atom) != 2) return false;
    for (const Link& link : neighbours_.Of(atom)) {
        // Tested before `from` is skipped, so the bond back to `from` must be single as well.
        if (link.order != BondOrder::kSingle) return false;
        if (link.atom == from) continue;
        const chem::Atom& b = molecule_.atoms[link.atom];
        if (b.element != Element::kC || b.aromatic || b.hydrogens != 3 || !Terminal(link.atom, atom)) return false;
    }
    return true;
}

bool GroupWriter::IsAcetyl(uint32_t atom, uint32_t from) const { return IsCarbonylWith(atom, from, Element::kC, 3); }

std::optional<std::string> GroupWriter::Carbon(uint32_t atom, int hydrogens, const std::vector<uint32_t>& side) {
    int oxo = 0, hydroxy = 0, nitrile = 0, amino = 0, methyl = 0, bromo = 0, chloro = 0, carboxyl = 0, ethyl = 0;
    for (uint32_t s : side) {
        const chem::Atom& a = molecule_.atoms[s];
        // Dereferenced without a check: the atoms in `side` must be neighbours of `atom`.
        const BondOrder order = *BondBetween(atom, s);
        // Carboxyl and ethyl reach beyond their first atom and would fail the Terminal test below,
        // so they are recognised first.
        if (IsCarboxyl(s, atom)) {
            ++carboxyl;
            continue;
        }
        if (IsEthyl(s, atom)) {
            ++ethyl;
            continue;
        }
        if (!Terminal(s, atom) || a.aromatic || a.charge != 0) {
            Missing(MessageId::kFormulaLacksLongSideChain);
            return std::nullopt;
        }
        if (a.element == Element::kO && order == BondOrder::kDouble) ++oxo;
        else if (a.element == Element::kO && a.hydrogens == 1) ++hydroxy;
        else if (a.element == Element::kN && order == BondOrder::kTriple) ++nitrile;
        else if (a.element == Element::kN && a.hydrogens == 2) ++amino;
        else if (a.element == Element::kC && a.hydrogens == 3) ++methyl;
        else if (a.element == Element::kBr) ++bromo;
        else if (a.element == Element::kCl) ++chloro;
        else {
            Missing(MessageId::kFormulaLacksSideGroup, {std::string(chem::Symbol(a.element))});
            return std::nullopt;
        }
    }
    const size_t n = side.size();
    if (n == 0) {
        // A hydrogen count outside 0 to 4 drops out of the switch and ends at the refusal below,
        // since the counters are all zero.
        switch (hydrogens) {
            case 4: return "CH4";
            case 3: return "CH3";
            case 2: return "CH2";
            case 1: return "CH";
            case 0: return "C";
        }
    }
    // Comparing `n` as well as the counters keeps a further neighbour from being lost: =O and OH
    // on a carbon without hydrogen have n = 2 and give "COOH", while a third side atom matches
    // none of these lines.
    if (oxo == 1 && n == 1 && hydrogens == 1) return "CHO";
    if (oxo == 1 && n == 1 && hydrogens == 0) return "CO";
    if (oxo == 1 && hydroxy == 1 && n == 2 && hydrogens == 0) return "COOH";
    if (nitrile == 1 && n == 1 && hydrogens == 0) return "CN";
    // With `n` at 1 at most one counter is set, so the order of these tests does not matter.
    if (n == 1 && hydrogens == 1) {
        if (hydroxy) return "CH(OH)";
        if (amino) return "CH(NH2)";
        if (methyl) return "CH(CH3)";
        if (ethyl) return "CH(C2H5)";
        if (bromo) return "CH(Br)";
        if (chloro) return "CH(Cl)";
    }
    if (hydrogens == 0 && methyl == 1 && n == 1) return "C(CH3)";
    if (hydrogens == 0 && methyl == 2 && n == 2) return "C(CH3)2";
    if (hydrogens == 0 && chloro == 2 && n == 2) return "C(Cl)2";
    if (hydrogens == 0 && hydroxy == 1 && carboxyl == 1 && n == 2) return "C(OH)(COOH)";
    Missing(MessageId::kFormulaLacksChainAtom);
    return std::nullopt;
}

std::optional<std::string> GroupWriter::Corner(uint32_t ringAtom, uint32_t atom) {
    const chem::Atom& a = molecule_.atoms[atom];
    std::vector<uint32_t> beyond;
    for (const Link& link : neighbours_.Of(atom))
        if (link.atom != ringAtom) beyond.push_back(link.atom);
    auto terminal = [&](uint32_t s) { return Terminal(s, atom); };
    if (beyond.empty()) {
        if (a.element == Element::kO && a.hydrogens == 1) return "OH";
        if (a.element == Element::kN && a.hydrogens == 2) return "NH2";
        if (a.element == Element::kS && a.hydrogens == 1) return "SH";
        if (a.element == Element::kC && a.hydrogens == 3 && !a.aromatic) return "CH3";
        if (a.element == Element::kBr || a.element == Element::kCl || a.element == Element::kF ||
            a.element == Element::kI)
            return std::string(chem::Symbol(a.element));
    }
    if (a.element == Element::kC && !a.aromatic && std::all_of(beyond.begin(), beyond.end(), terminal)) {
        std::vector<uint32_t> side = beyond;
        // Carbon also writes groups that are not accepted at a corner, so only three of its
        // answers pass. Where it finds no group it has already recorded its own reason, which
        // Missing keeps in place of the ring message below.
        if (auto text = Carbon(atom, a.hydrogens, side); text && (*text == "CHO" || *text == "COOH" || *text == "CN"))
            return text;
    }
    // Here `atom` is the oxygen on the ring, and the carbon beyond it must hold a =O and a CH3
    // that both end there.
    if (a.element == Element::kO && a.charge == 0 && beyond.size() == 1 && IsAcetyl(beyond[0], atom)) return "OCOCH3";
    if (a.element == Element::kN && a.charge == 1 && beyond.size() == 2 &&
        std::all_of(beyond.begin(), beyond.end(), terminal))
        return "NO2";
    Missing(MessageId::kFormulaLacksRingGroup);
    return std::nullopt;
}

}  // namespace molvana::names
