/*
 * Describes a molecule as a sorted list of words, one per functional group or ring, so that two
 * molecules can be compared by comparing their lists. Words() first goes through the bonds for
 * C=C, C#C and N=N, then through the atoms for everything else, both adding to words_. A C=O group
 * is worded as a whole from its carbon, and the atoms attached to it leave their part to that
 * word. A Groups object serves one call of Words(), which moves the list out and leaves the ring
 * count advanced.
 */
#include "core/chem/homology.h"

#include <algorithm>

namespace molvana::chem {

namespace {

// Keeps a reference to the molecule, which must outlive the object.
class Groups {
public:
    explicit Groups(const Molecule& m) : m_(m), links_(m) {}

    std::vector<std::string> Words() {
        for (const Bond& bond : m_.bonds) BondWords(bond);
        for (uint32_t a = 0; a < m_.atoms.size(); ++a) AtomWords(a);
        // Sorting removes the influence of the order in which the atoms were written; repeated
        // words stay, so two OH groups differ from one.
        std::sort(words_.begin(), words_.end());
        // A member is not moved implicitly on return; without std::move the list would be copied.
        return std::move(words_);
    }

private:
    const Atom& At(uint32_t a) const { return m_.atoms[a]; }
    bool Is(uint32_t a, Element e) const { return At(a).element == e; }
    bool IsHalogen(uint32_t a) const {
        const Element e = At(a).element;
        return e == Element::kF || e == Element::kCl || e == Element::kBr || e == Element::kI;
    }
    std::string Kind(uint32_t carbon) const { return At(carbon).aromatic ? "ring C" : "chain C"; }

    int CarbonNeighbours(uint32_t a) const {
        int n = 0;
        for (const auto& link : links_.Of(a)) n += Is(link.atom, Element::kC);
        return n;
    }
    bool IsCarbonyl(uint32_t c) const {
        if (!Is(c, Element::kC) || At(c).aromatic) return false;
        for (const auto& link : links_.Of(c))
            if (link.order == BondOrder::kDouble && Is(link.atom, Element::kO)) return true;
        return false;
    }
    // Looks at every neighbour, unlike the check on the first carbon in AtomWords.
    bool OnCarbonyl(uint32_t a) const {
        for (const auto& link : links_.Of(a))
            if (IsCarbonyl(link.atom)) return true;
        return false;
    }
    // The first carbon bonded to a, other than `besides`.
    uint32_t CarbonOf(uint32_t a, uint32_t besides = UINT32_MAX) const {
        // UINT32_MAX means that there is no such carbon, so test the result before using it as an
        // index.
        for (const auto& link : links_.Of(a))
            if (link.atom != besides && Is(link.atom, Element::kC)) return link.atom;
        return UINT32_MAX;
    }

    void BondWords(const Bond& bond) {
        const bool carbons = Is(bond.first, Element::kC) && Is(bond.second, Element::kC);
        if (carbons && bond.order == BondOrder::kDouble) words_.push_back("C=C");
        if (carbons && bond.order == BondOrder::kTriple) words_.push_back("C#C");
        if (Is(bond.first, Element::kN) && Is(bond.second, Element::kN) && bond.order == BondOrder::kDouble)
            words_.push_back("N=N");
    }

    void AtomWords(uint32_t a) {
        const Atom& atom = At(a);
        if (atom.aromatic) {
            ++ringAtoms_;
            // Each benzene ring brings six aromatic atoms, so every sixth one completes a ring:
            // twelve atoms give "ring" twice. The count relies on aromatic atoms occurring only in
            // whole, unfused rings of six.
            if (ringAtoms_ % 6 == 0) words_.push_back("ring");
            return;
        }
        // Must come before the checks below, which would treat the C=O carbon as an ordinary one.
        if (IsCarbonyl(a)) return CarbonylWord(a);
        const uint32_t carbon = CarbonOf(a);
        // An acid's OH or an acid halide's halogen stops here, since CarbonylWord already names
        // it; so does the double-bonded oxygen itself.
        if (carbon == UINT32_MAX || IsCarbonyl(carbon)) return;
        if (IsHalogen(a)) words_.push_back(std::string(Symbol(atom.element)) + " on " + Kind(carbon));
        if (Is(a, Element::kO) && atom.hydrogens == 1) words_.push_back("OH on " + CarbonDegree(carbon));
        if (Is(a, Element::kO) && atom.hydrogens == 0 && links_.Count(a) == 2) EtherWord(a);
        // A positive charge occurs only on the nitro group's nitrogen, so it is enough to
        // recognise NO2.
        if (Is(a, Element::kN) && atom.charge > 0) words_.push_back("NO2 on " + Kind(carbon));
        // In CH3-NH-CO-CH3 the nitrogen's first carbon is the methyl, which passes the check
        // above; OnCarbonyl finds the C=O on the other side and keeps the amide from also counting
        // as an amine.
        if (Is(a, Element::kN) && atom.charge == 0 && atom.hydrogens > 0 && !OnCarbonyl(a))
            words_.push_back("N with " + std::to_string(atom.hydrogens) + " H on " + Kind(carbon));
        if (Is(a, Element::kC))
            for (const auto& link : links_.Of(a))
                if (link.order == BondOrder::kTriple && Is(link.atom, Element::kN))
                    words_.push_back("CN on " + Kind(carbon));
    }

    // Counts the carbons next to the one that bears the OH: ethanol's has one and is primary,
    // propan-2-ol's has two and is secondary. Methanol's has none and joins the primary ones.
    std::string CarbonDegree(uint32_t carbon) const {
        if (At(carbon).aromatic) return "ring C";
        switch (CarbonNeighbours(carbon)) {
            case 0:
            case 1: return "primary C";
            case 2: return "secondary C";
            default: return "tertiary C";
        }
    }

    void EtherWord(uint32_t o) {
        std::vector<std::string> kinds;
        for (const auto& link : links_.Of(o)) {
            // An ester oxygen whose first carbon is on the alcohol's side gets this far; its C=O
            // neighbour ends it here without an ether word.
            if (!Is(link.atom, Element::kC) || IsCarbonyl(link.atom)) return;
            kinds.push_back(Kind(link.atom));
        }
        // Sorted, so a ring-chain ether reads the same from either end. Both entries exist,
        // because the caller checked for two neighbours and a neighbour other than carbon has
        // returned above.
        std::sort(kinds.begin(), kinds.end());
        words_.push_back("ether O between " + kinds[0] + " and " + kinds[1]);
    }

    // What the C=O carbon carries besides its O and its carbons.
    void CarbonylWord(uint32_t c) {
        std::vector<std::string> parts;
        int ringCarbons = 0;
        for (const auto& link : links_.Of(c)) {
            const uint32_t b = link.atom;
            // Skips the C=O oxygen, which the word's opening "C=O" already states.
            if (link.order == BondOrder::kDouble) continue;
            if (Is(b, Element::kC)) {
                ringCarbons += At(b).aromatic;
            } else if (Is(b, Element::kO) && At(b).hydrogens == 1) {
                parts.push_back("OH");
            } else if (Is(b, Element::kO)) {
                parts.push_back("O-" + OxygenPartner(b, c));
            } else if (Is(b, Element::kN)) {
                parts.push_back("N with " + std::to_string(At(b).hydrogens) + " H");
            } else {
                parts.push_back(std::string(Symbol(At(b).element)));
            }
        }
        // Makes the word independent of bond order. Ethyl ethanoate gives "C=O O-chain C on 0 ring
        // C".
        std::sort(parts.begin(), parts.end());
        std::string word = "C=O";
        for (const std::string& part : parts) word += " " + part;
        // Hydrogen is mentioned only when nothing else is attached, to tell an aldehyde from a
        // ketone. Methanoic and ethanoic acid therefore share "C=O OH on 0 ring C" and can belong
        // to one series.
        if (parts.empty()) word += At(c).hydrogens > 0 ? " H" : " no H";
        words_.push_back(word + " on " + std::to_string(ringCarbons) + " ring C");
    }

    // The ester oxygen's other partner: a ring or chain carbon, a C=O
    // (anhydride), an OH (peroxy acid).
    std::string OxygenPartner(uint32_t o, uint32_t carbonyl) const {
        for (const auto& link : links_.Of(o)) {
            if (link.atom == carbonyl) continue;
            // Tested before the plain carbon case, since a C=O carbon would otherwise read as
            // "chain C" and an anhydride as an ester.
            if (IsCarbonyl(link.atom)) return "C=O";
            if (Is(link.atom, Element::kC)) return Kind(link.atom);
            return std::string(Symbol(At(link.atom).element));
        }
        return "?";
    }

    const Molecule& m_;
    Neighbours links_;
    std::vector<std::string> words_;
    int ringAtoms_ = 0;
};

}  // namespace

std::vector<std::string> FunctionalGroups(const Molecule& molecule) { return Groups(molecule).Words(); }

}  // namespace molvana::chem
