// Each class follows one pattern over atoms and bonds. Where a pattern
// names a bond without an order ("C bonded to O"), it means a single or an
// aromatic bond, as a chemist's substructure pattern does.
#include "core/chem/compound_class.h"

namespace molvana::chem {

namespace {

bool Plain(BondOrder order) { return order == BondOrder::kSingle || order == BondOrder::kAromatic; }

bool IsHalogen(Element e) { return e == Element::kF || e == Element::kCl || e == Element::kBr || e == Element::kI; }

// Answers questions about an atom by its index, from the molecule and the neighbour lists built
// once from it. It refers to the molecule without copying it, so the molecule must outlive it; an
// index must be below Size().
class Pattern {
public:
    explicit Pattern(const Molecule& molecule) : m_(molecule), links_(molecule) {}

    uint32_t Size() const { return static_cast<uint32_t>(m_.atoms.size()); }

    // False for a ring atom even when the element matches: a benzene carbon passes IsCarbon but
    // not Is(a, Element::kC). Which of the two a pattern uses decides whether ring carbons count
    // in it.
    bool Is(uint32_t a, Element e) const { return m_.atoms[a].element == e && !m_.atoms[a].aromatic; }
    bool IsCarbon(uint32_t a) const { return m_.atoms[a].element == Element::kC; }
    bool IsRingCarbon(uint32_t a) const { return IsCarbon(a) && m_.atoms[a].aromatic; }
    int Hydrogens(uint32_t a) const { return m_.atoms[a].hydrogens; }
    // Bonded atoms and hydrogens together.
    int Connections(uint32_t a) const { return static_cast<int>(links_.Count(a)) + Hydrogens(a); }

    // C=O: a non-ring carbon with a doubly bonded oxygen.
    bool IsCarbonylCarbon(uint32_t a) const {
        if (!Is(a, Element::kC)) return false;
        for (const auto& link : Range(a))
            if (link.order == BondOrder::kDouble && Is(link.atom, Element::kO)) return true;
        return false;
    }
    // An oxygen with two connections, one of them a hydrogen.
    bool IsHydroxyOxygen(uint32_t a) const { return Is(a, Element::kO) && Connections(a) == 2 && Hydrogens(a) == 1; }

    // The plainly bonded neighbours of a that satisfy test, besides `other`.
    template <typename Test>
    int CountPlain(uint32_t a, Test test, uint32_t other = UINT32_MAX) const {
        // A double or triple bond adds nothing, so the oxygen of C=O is never among its carbon's
        // plain neighbours. The default `other` is no atom's index and leaves none out.
        int n = 0;
        for (const auto& link : Range(a))
            if (Plain(link.order) && link.atom != other && test(link.atom)) ++n;
        return n;
    }

    std::span<const Neighbours::Link> Range(uint32_t a) const { return links_.Of(a); }

private:
    const Molecule& m_;
    Neighbours links_;
};

// Hydrogens may also stand as atoms of their own. Methane, one carbon without bonds, passes; a
// molecule without carbon does not.
bool IsAlkane(const Molecule& m) {
    bool carbon = false;
    for (const Atom& atom : m.atoms) {
        if (atom.aromatic || (atom.element != Element::kC && atom.element != Element::kH)) return false;
        carbon |= atom.element == Element::kC;
    }
    for (const Bond& bond : m.bonds)
        if (bond.order != BondOrder::kSingle) return false;
    return carbon;
}

// The classes found at one carbon that carries C=O.
void CarbonylClasses(const Pattern& p, uint32_t c, ClassSet& classes) {
    const auto carbon = [&](uint32_t a) { return p.IsCarbon(a); };
    // The doubly bonded oxygen counts once, so 3 means C=O and two further partners: CH3-CHO has
    // two bonded atoms and one hydrogen.
    const int connections = p.Connections(c);
    if (connections == 3) {
        const int carbons = p.CountPlain(c, carbon);
        // The carbon neighbour keeps formic acid out, whose C=O also carries one hydrogen.
        if (p.Hydrogens(c) == 1 && carbons >= 1) classes.Add(CompoundClass::kAldehyde);
        // Methanal has no carbon neighbour: its two hydrogens and the oxygen make up the three
        // connections.
        if (p.Hydrogens(c) == 2) classes.Add(CompoundClass::kAldehyde);
        if (carbons >= 2) classes.Add(CompoundClass::kKetone);
    }
    for (const auto& link : p.Range(c)) {
        const uint32_t o = link.atom;
        if (!Plain(link.order) || !p.Is(o, Element::kO)) continue;
        if (connections == 3 && p.IsHydroxyOxygen(o)) classes.Add(CompoundClass::kCarboxylicAcid);
        // The carbon beyond the oxygen must not carry C=O itself, else the oxygen belongs to an
        // anhydride. A ring carbon will do, as in a phenyl ester.
        if (connections == 3 && p.Connections(o) == 2 &&
            p.CountPlain(o, [&](uint32_t a) { return p.IsCarbon(a) && !p.IsCarbonylCarbon(a); }, c) > 0)
            classes.Add(CompoundClass::kEster);
        if (p.CountPlain(o, [&](uint32_t a) { return p.IsCarbonylCarbon(a); }, c) > 0)
            classes.Add(CompoundClass::kAnhydride);
        // In C(=O)-O-OH the hydrogen sits on the outer oxygen, so the inner one does not pass as
        // the hydroxy group of a carboxylic acid.
        if (p.CountPlain(o, [&](uint32_t a) { return p.IsHydroxyOxygen(a); }, c) > 0)
            classes.Add(CompoundClass::kPeroxyAcid);
    }
}

// Three connections leave out the nitrogen of a nitrile (one), of an azo group (two) and of an
// ammonium ion (four).
void NitrogenClasses(const Pattern& p, uint32_t n, ClassSet& classes) {
    if (p.Connections(n) != 3) return;
    const bool onCarbonyl = p.CountPlain(n, [&](uint32_t a) { return p.IsCarbonylCarbon(a); }) > 0;
    if (p.CountPlain(n, [&](uint32_t a) { return p.IsCarbonylCarbon(a) && p.Connections(a) == 3; }) > 0)
        classes.Add(CompoundClass::kAmide);
    const int h = p.Hydrogens(n);
    // CH3-NH2 passes with two hydrogens, trimethylamine with none does not. A nitrogen beside C=O
    // is no amine, even if another of its neighbours is a plain carbon.
    if ((h == 1 || h == 2) && !onCarbonyl && p.CountPlain(n, [&](uint32_t a) { return p.IsCarbon(a); }) > 0)
        classes.Add(CompoundClass::kAmine);
}

void OxygenClasses(const Pattern& p, uint32_t o, ClassSet& classes) {
    if (p.IsHydroxyOxygen(o)) {
        // Four connections mean a saturated carbon, so the OH of a carboxylic acid or on a C=C,
        // whose carbon has three, makes no alcohol.
        if (p.CountPlain(o, [&](uint32_t a) { return p.Is(a, Element::kC) && p.Connections(a) == 4; }) > 0)
            classes.Add(CompoundClass::kAlcohol);
        if (p.CountPlain(o, [&](uint32_t a) { return p.IsRingCarbon(a); }) > 0) classes.Add(CompoundClass::kPhenol);
    }
    // An ester's linking oxygen has just one carbon without C=O and fails here; anisole passes, as
    // ring carbons count.
    if (p.Connections(o) == 2 &&
        p.CountPlain(o, [&](uint32_t a) { return p.IsCarbon(a) && !p.IsCarbonylCarbon(a); }) == 2)
        classes.Add(CompoundClass::kEther);
}

}  // namespace

// Collects classes from the bonds first, then from the atoms, then from the classes already found.
// They do not exclude one another: a molecule gets the class of each pattern it meets.
ClassSet ClassesOf(const Molecule& m) {
    ClassSet classes;
    if (IsAlkane(m)) classes.Add(CompoundClass::kAlkane);
    const Pattern p(m);
    for (const Bond& bond : m.bonds) {
        const bool carbons = p.Is(bond.first, Element::kC) && p.Is(bond.second, Element::kC);
        const bool nitrogens = p.Is(bond.first, Element::kN) && p.Is(bond.second, Element::kN);
        // Both ways round are tested, as a bond may hold its two atoms in either order.
        const bool nitrile = (p.Is(bond.first, Element::kC) && p.Is(bond.second, Element::kN)) ||
                             (p.Is(bond.first, Element::kN) && p.Is(bond.second, Element::kC));
        if (bond.order == BondOrder::kDouble && carbons) classes.Add(CompoundClass::kAlkene);
        if (bond.order == BondOrder::kTriple && carbons) classes.Add(CompoundClass::kAlkyne);
        if (bond.order == BondOrder::kTriple && nitrile) classes.Add(CompoundClass::kNitrile);
        if (bond.order == BondOrder::kDouble && nitrogens) classes.Add(CompoundClass::kAzoCompound);
    }
    for (uint32_t a = 0; a < p.Size(); ++a) {
        const Atom& atom = m.atoms[a];
        if (atom.aromatic) classes.Add(CompoundClass::kAromatic);
        if (IsHalogen(atom.element) && p.CountPlain(a, [&](uint32_t b) { return p.IsCarbon(b); }) > 0)
            classes.Add(CompoundClass::kHalide);
        if (p.IsCarbonylCarbon(a)) CarbonylClasses(p, a, classes);
        if (p.Is(a, Element::kN)) NitrogenClasses(p, a, classes);
        if (p.Is(a, Element::kO)) OxygenClasses(p, a, classes);
        if (p.Is(a, Element::kS) && p.Hydrogens(a) == 1 && p.CountPlain(a, [&](uint32_t b) { return p.IsCarbon(b); }) > 0)
            classes.Add(CompoundClass::kThiol);
    }
    // Must follow the loop, since the two groups are found at different atoms. Glycine,
    // NH2-CH2-COOH, gives the amine at its nitrogen and the acid at its last carbon; how far apart
    // they lie does not matter.
    if (classes.Has(CompoundClass::kAmine) && classes.Has(CompoundClass::kCarboxylicAcid))
        classes.Add(CompoundClass::kAminoAcid);
    return classes;
}

}  // namespace molvana::chem
