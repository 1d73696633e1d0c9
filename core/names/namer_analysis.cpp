/*
 * Turns a molecule into the facts a parent is chosen from, or refuses it with nullopt. The checks
 * run in a fixed order: the atoms must form one connected piece, then the aromatic carbons are
 * split into six-membered rings, then every atom is matched against the groups that can be named.
 * The last pass leaves a role for each atom and one principal group for the whole molecule. The
 * later queries, such as PrincipalCount and ChainCarbon, read those stored results, so they hold
 * only after the passes have succeeded. The small tests for OH, SH, NH2 and C=O look only at
 * bonds, charges and hydrogen counts, which is why the passes themselves can use them.
 */
#include "core/names/namer_analysis.h"

#include <algorithm>

namespace molvana::names {

using chem::BondOrder;
using chem::Element;

namespace {

bool IsHalogen(Element e) { return e == Element::kF || e == Element::kCl || e == Element::kBr || e == Element::kI; }

// Flood fill from atom 0 that counts each atom once, when it is first seen. It needs at least one
// atom, which Of checks before calling it.
bool Connected(const chem::Molecule& molecule, const chem::Neighbours& links) {
    std::vector<bool> seen(molecule.atoms.size(), false);
    std::vector<uint32_t> stack{0};
    seen[0] = true;
    size_t reached = 1;
    while (!stack.empty()) {
        const uint32_t a = stack.back();
        stack.pop_back();
        for (const auto& link : links.Of(a))
            if (!seen[link.atom]) {
                seen[link.atom] = true;
                ++reached;
                stack.push_back(link.atom);
            }
    }
    return reached == molecule.atoms.size();
}

}  // namespace

// The result keeps a pointer to the molecule, not a copy, so the molecule must outlive the
// Analysis and stay unchanged. FindRings comes before Classify because Classify reads ringOf_ and
// rings_.
std::optional<Analysis> Analysis::Of(const chem::Molecule& molecule) {
    if (molecule.atoms.empty()) return std::nullopt;
    Analysis analysis(molecule);
    if (!Connected(molecule, analysis.links_) || !analysis.FindRings() || !analysis.Classify()) return std::nullopt;
    return analysis;
}

bool Analysis::IsOxo(uint32_t carbon, uint32_t o) const {
    // The count test comes before the access to the first link, so an oxygen without bonds is
    // never indexed. The same order protects the OH, SH and NH2 tests.
    if (atom(o).element != Element::kO || links_.Count(o) != 1 || atom(o).charge != 0) return false;
    const auto link = links_.Of(o)[0];
    return link.atom == carbon && link.order == BondOrder::kDouble;
}

bool Analysis::IsHydroxy(uint32_t o) const {
    // Hydrogens are read from the atom's own count, not from bonded atoms; Classify refuses a
    // molecule that lists hydrogen as an atom.
    return atom(o).element == Element::kO && atom(o).hydrogens == 1 && links_.Count(o) == 1 && atom(o).charge == 0 &&
           IsCarbon(links_.Of(o)[0].atom) && links_.Of(o)[0].order == BondOrder::kSingle;
}

bool Analysis::IsSulfanyl(uint32_t s) const {
    return atom(s).element == Element::kS && atom(s).hydrogens == 1 && links_.Count(s) == 1 && atom(s).charge == 0 &&
           IsCarbon(links_.Of(s)[0].atom) && links_.Of(s)[0].order == BondOrder::kSingle;
}

bool Analysis::IsSuffixHeteroatom(uint32_t a) const {
    switch (principal_) {
        case GroupClass::kAlcohol: return IsHydroxy(a);
        case GroupClass::kThiol: return IsSulfanyl(a);
        case GroupClass::kAmine: return IsAmino(a);
        // With the "-carbonsäure" suffix the whole carboxyl group hangs on the chain like an OH
        // would, so its carbon takes the heteroatom's place here.
        case GroupClass::kAcid: return carboxylicSuffix_ && IsCarbon(a) && role(a) == CarbonRole::kAcid;
        default: return false;
    }
}

bool Analysis::IsAmino(uint32_t n) const {
    return atom(n).element == Element::kN && atom(n).hydrogens == 2 && links_.Count(n) == 1 && atom(n).charge == 0 &&
           IsCarbon(links_.Of(n)[0].atom) && links_.Of(n)[0].order == BondOrder::kSingle;
}

namespace {

// Works from bonds and not from role(), because AmideSubstituent is called while Classify is still
// filling the roles.
bool HasOxo(const Analysis& analysis, uint32_t carbon) {
    if (!analysis.IsCarbon(carbon)) return false;
    for (const auto& link : analysis.links().Of(carbon))
        if (analysis.IsOxo(carbon, link.atom)) return true;
    return false;
}

}  // namespace

uint32_t Analysis::AmideSubstituent(uint32_t n) const {
    if (atom(n).element != Element::kN || atom(n).hydrogens != 1 || atom(n).charge != 0 || links_.Count(n) != 2)
        return kNone;
    const auto links = links_.Of(n);
    if (links[0].order != BondOrder::kSingle || links[1].order != BondOrder::kSingle || !IsCarbon(links[0].atom) ||
        !IsCarbon(links[1].atom))
        return kNone;
    const bool first = HasOxo(*this, links[0].atom), second = HasOxo(*this, links[1].atom);
    // Two carbonyl neighbours (an imide) and none (a secondary amine) both give kNone, and
    // Classify then refuses the nitrogen. With exactly one, the answer is the carbon on the other
    // side: for CH3-CO-NH-C6H5 it is the ring carbon.
    if (first == second) return kNone;
    return first ? links[1].atom : links[0].atom;
}

// Walks each ring once, starting from its lowest atom index, and stores the carbons in the order
// they are bonded. Any aromatic system other than separate six-membered carbon rings makes it
// return false.
bool Analysis::FindRings() {
    const auto& atoms = molecule_->atoms;
    ringOf_.assign(atoms.size(), -1);
    for (uint32_t start = 0; start < atoms.size(); ++start) {
        // A ring already walked has an index of 0 or more in all six carbons, so it is not entered
        // again from another of them.
        if (!atoms[start].aromatic || ringOf_[start] >= 0) continue;
        std::array<uint32_t, 6> ring{};
        uint32_t previous = start, current = start;
        for (size_t k = 0; k < ring.size(); ++k) {
            // Coming back to the start before six steps means a smaller ring; an aromatic atom
            // other than carbon is refused here too.
            if ((k > 0 && current == start) || !atoms[current].aromatic || atoms[current].element != Element::kC)
                return false;
            ring[k] = current;
            ringOf_[current] = static_cast<int>(rings_.size());
            uint32_t next = current;
            int aromaticBonds = 0;
            for (const auto& link : links_.Of(current)) {
                if (link.order != BondOrder::kAromatic) continue;
                ++aromaticBonds;
                // On the first step previous is the start itself, so the first aromatic neighbour
                // sets the direction. On later steps the test against previous keeps the walk from
                // turning back.
                if (link.atom != previous && next == current) next = link.atom;
            }
            // A carbon shared by two fused rings has three aromatic bonds, so naphthalene ends
            // here.
            if (aromaticBonds != 2) return false;
            previous = current;
            current = next;
        }
        // After six steps the walk must have closed; a larger ring has not yet come back to its
        // start.
        if (current != start) return false;
        rings_.push_back(ring);
    }
    return true;
}

// Each branch of the loop either accepts an atom with continue or refuses the molecule, so a new
// kind of group needs its own acceptance here. Non-aromatic carbons go on to be given a role.
bool Analysis::Classify() {
    const auto& atoms = molecule_->atoms;
    roles_.assign(atoms.size(), CarbonRole::kPlain);
    bool hydroxy = false, sulfanyl = false, amino = false;
    // Indexed by the value of CarbonRole, so its size must grow with that enum.
    std::array<bool, 7> roleSeen{};
    for (uint32_t a = 0; a < atoms.size(); ++a) {
        const Element e = atoms[a].element;
        const auto links = links_.Of(a);
        if (e == Element::kH) return false;
        if (IsHalogen(e)) {
            if (links.size() != 1 || !IsCarbon(links[0].atom) || links[0].order != BondOrder::kSingle) return false;
            continue;
        }
        if (e == Element::kS) {
            if (IsSulfanyl(a)) continue;
            return false;  // sulfides, disulfides, sulfonic acids, ...
        }
        if (e == Element::kO) {
            if (atoms[a].charge == -1) {
                // A negative oxygen is accepted only next to a positive atom, as in a nitro group;
                // a carboxylate ion is refused.
                if (links.size() != 1 || atom(links[0].atom).charge != 1) return false;
                continue;
            }
            if (links.size() == 1 && atom(links[0].atom).element == Element::kN && atom(links[0].atom).charge == 1)
                continue;  // the nitro group's O=
            if (links.size() == 1 && (IsHydroxy(a) || IsOxo(links[0].atom, a))) continue;
            if (links.size() == 2 && atoms[a].hydrogens == 0 && IsCarbon(links[0].atom) && IsCarbon(links[1].atom) &&
                links[0].order == BondOrder::kSingle && links[1].order == BondOrder::kSingle)
                continue;  // ether or ester oxygen; two carbonyls are refused below
            return false;
        }
        if (e == Element::kN) {
            if (IsAmino(a) || AmideSubstituent(a) != kNone) continue;
            if (links.size() == 1 && links[0].order == BondOrder::kTriple && IsCarbon(links[0].atom)) continue;
            // A nitro group: one single-bonded carbon and two oxygens with no other neighbour. The
            // oxygens themselves are checked in their own branch.
            if (atoms[a].charge == 1 && links.size() == 3) {
                int carbons = 0, oxygens = 0;
                for (const auto& link : links) {
                    if (IsCarbon(link.atom) && link.order == BondOrder::kSingle) ++carbons;
                    if (atom(link.atom).element == Element::kO && links_.Count(link.atom) == 1) ++oxygens;
                }
                if (carbons == 1 && oxygens == 2) continue;
            }
            return false;
        }
        // Aromatic carbons keep the role kPlain. Only their OH, SH and NH2 are noted, so that
        // phenol or aniline still gets a principal group.
        if (atoms[a].aromatic) {
            for (const auto& link : links) {
                hydroxy = hydroxy || IsHydroxy(link.atom);
                sulfanyl = sulfanyl || IsSulfanyl(link.atom);
                amino = amino || IsAmino(link.atom);
            }
            continue;
        }
        int oxo = 0, oh = 0, sh = 0, nh2 = 0, amideN = 0, etherO = 0, nitrile = 0, carbons = 0;
        for (const auto& link : links) {
            const Element ne = atom(link.atom).element;
            if (ne == Element::kC) ++carbons;
            if (IsOxo(a, link.atom)) ++oxo;
            if (IsHydroxy(link.atom)) ++oh;
            if (IsSulfanyl(link.atom)) ++sh;
            if (IsAmino(link.atom)) ++nh2;
            if (AmideSubstituent(link.atom) != kNone && link.atom != a) ++amideN;
            if (ne == Element::kO && links_.Count(link.atom) == 2) ++etherO;
            if (ne == Element::kN && link.order == BondOrder::kTriple) ++nitrile;
        }
        // An SH on a carbonyl carbon makes a thioacid, which the namer does not name.
        if (oxo > 1 || nitrile > 1 || (oxo && sh)) return false;
        CarbonRole role = CarbonRole::kPlain;
        if (nitrile) role = CarbonRole::kNitrile;
        if (oxo) {
            // A carbonyl carbon may hold one such group at most, which refuses carbonic acid,
            // carbamates and urea.
            if (oh + etherO + nh2 + amideN > 1) return false;
            if (oh) role = CarbonRole::kAcid;
            else if (etherO) role = CarbonRole::kEster;
            else if (nh2 || amideN) role = CarbonRole::kAmide;
            else if (atoms[a].hydrogens > 0) role = CarbonRole::kAldehyde;
            else if (carbons == 2) role = CarbonRole::kKetone;
            else return false;
        }
        // These groups end a chain, so their carbon has at most one carbon neighbour; methanoic
        // acid, with none, passes.
        if ((role == CarbonRole::kNitrile || role == CarbonRole::kAmide || role == CarbonRole::kAcid) && carbons > 1)
            return false;
        // The OH of an acid is part of that group and must not count as an alcohol. The NH2 of an
        // amide is kept apart from amines in the same way.
        if (role != CarbonRole::kAcid) hydroxy = hydroxy || oh > 0;
        sulfanyl = sulfanyl || sh > 0;
        if (role != CarbonRole::kAmide) amino = amino || nh2 > 0;
        roles_[a] = role;
        roleSeen[static_cast<size_t>(role)] = true;
    }
    // An oxygen between two carbonyl carbons (an anhydride) is no ester.
    for (uint32_t a = 0; a < atoms.size(); ++a) {
        if (atoms[a].element != Element::kO || links_.Count(a) != 2) continue;
        const auto links = links_.Of(a);
        // Both carbons were given the ester role because each saw a C=O and a two-bonded oxygen;
        // only now that all roles are known can the pair be recognised.
        if (roles_[links[0].atom] == CarbonRole::kEster && roles_[links[1].atom] == CarbonRole::kEster) return false;
    }
    // Aromatic carbons carry no groups of their own beyond substituents.
    for (uint32_t a = 0; a < atoms.size(); ++a)
        if (atoms[a].aromatic && ringOf_[a] < 0) return false;

    // The order of this table decides the suffix: the first role present wins, so a molecule with
    // an acid and a ketone is named as an acid. Plain carbons have no entry and fall through to
    // OH, SH and NH2.
    constexpr std::pair<CarbonRole, GroupClass> kSeniority[] = {
        {CarbonRole::kAcid, GroupClass::kAcid},         {CarbonRole::kEster, GroupClass::kEster},
        {CarbonRole::kAmide, GroupClass::kAmide},       {CarbonRole::kNitrile, GroupClass::kNitrile},
        {CarbonRole::kAldehyde, GroupClass::kAldehyde}, {CarbonRole::kKetone, GroupClass::kKetone},
    };
    for (const auto& [role, group] : kSeniority)
        if (roleSeen[static_cast<size_t>(role)]) {
            principal_ = group;
            // Two acid carbons stay a "-disäure" with both in the chain; from three on, and only
            // without a ring, they are cited outside the chain.
            carboxylicSuffix_ = group == GroupClass::kAcid && rings_.empty() &&
                                std::count(roles_.begin(), roles_.end(), CarbonRole::kAcid) > 2;
            return true;
        }
    // Alcohols rank above thiols, thiols above amines.
    principal_ = hydroxy    ? GroupClass::kAlcohol
                 : sulfanyl ? GroupClass::kThiol
                 : amino    ? GroupClass::kAmine
                            : GroupClass::kNone;
    return true;
}

// One carbon can count more than once: with two OH groups it gives 2. Where the group owns its
// carbon the answer is only 0 or 1.
int Analysis::PrincipalCount(uint32_t carbon) const {
    if (!IsCarbon(carbon)) return 0;
    switch (principal_) {
        case GroupClass::kAcid: {
            if (!carboxylicSuffix_) return role(carbon) == CarbonRole::kAcid;
            // The carboxyl carbon itself gives 0 here, since the count belongs to the chain carbon
            // that carries it; counting both would double the group.
            if (role(carbon) == CarbonRole::kAcid) return 0;
            int count = 0;
            for (const auto& link : links_.Of(carbon)) count += IsSuffixHeteroatom(link.atom);
            return count;
        }
        case GroupClass::kEster: return role(carbon) == CarbonRole::kEster;
        case GroupClass::kAmide: return role(carbon) == CarbonRole::kAmide;
        case GroupClass::kNitrile: return role(carbon) == CarbonRole::kNitrile;
        case GroupClass::kAldehyde: return role(carbon) == CarbonRole::kAldehyde;
        case GroupClass::kKetone: return role(carbon) == CarbonRole::kKetone;
        case GroupClass::kAlcohol:
        case GroupClass::kThiol:
        case GroupClass::kAmine: {
            if (role(carbon) == CarbonRole::kAcid || role(carbon) == CarbonRole::kAmide) return 0;
            int count = 0;
            for (const auto& link : links_.Of(carbon)) count += IsSuffixHeteroatom(link.atom);
            return count;
        }
        case GroupClass::kNone: return 0;
    }
    return 0;
}

// Two kinds of absence are kept apart: a null pointer means the branch has not been worked out,
// while a pointer to an empty optional means it was and has no name.
const Analysis::BranchName* Analysis::KnownBranch(uint32_t atom, uint32_t from) const {
    const auto found = branches_.find({atom, from});
    return found == branches_.end() ? nullptr : &found->second;
}

// The key has a direction: the same bond seen from its other end is a different branch. The map is
// mutable so that naming can fill it through a const Analysis.
void Analysis::RememberBranch(uint32_t atom, uint32_t from, BranchName name) const {
    branches_.insert_or_assign({atom, from}, std::move(name));
}

bool Analysis::ChainCarbon(uint32_t a) const {
    if (!IsCarbon(a) || atom(a).aromatic) return false;
    switch (role(a)) {
        // With the "-carbonsäure" suffix the carboxyl carbons must stay out of the chain, or they
        // would be numbered and cited again.
        case CarbonRole::kAcid: return principal_ == GroupClass::kAcid && !carboxylicSuffix_;
        case CarbonRole::kAmide: return principal_ == GroupClass::kAmide;
        case CarbonRole::kNitrile: return principal_ == GroupClass::kNitrile;
        // An ester carbon never lies in a chain found by this test, even when the ester is the
        // principal group.
        case CarbonRole::kEster: return false;
        default: return true;
    }
}

}  // namespace molvana::names
