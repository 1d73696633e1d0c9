#include "core/names/formula_writer.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/names/formula_units.h"
#include "core/text/notation.h"

namespace molvana::names {

namespace {

using chem::BondOrder;
using chem::Element;
using chem::Molecule;
using Link = chem::Neighbours::Link;

std::string BondText(BondOrder order) {
    switch (order) {
        case BondOrder::kDouble: return "=";
        case BondOrder::kTriple: return std::string(1, static_cast<char>(TripleBond));
        default: return "-";
    }
}

class Writer {
public:
    Writer(const Molecule& molecule) : molecule_(molecule), neighbours_(molecule) {}

    FormulaWriting Write();

private:
    struct Attempt {
        std::string text;
        int carbons = 0;
        int others = 0;
    };

    std::optional<Attempt> WritePath(const std::vector<int>& path, bool hydrogenFirst);
    std::optional<std::string> CarbonGroup(uint32_t atom, int hydrogens, const std::vector<uint32_t>& side);
    std::optional<std::string> CornerGroup(uint32_t ringAtom, uint32_t atom);
    std::optional<std::string> RingGroup(int unit, std::optional<uint32_t> left, std::optional<uint32_t> right,
                                         std::optional<int> before, std::optional<int> after);
    std::vector<int> PathBetween(int from, int to) const;
    bool Terminal(uint32_t atom, uint32_t from) const {
        return neighbours_.Count(atom) == 1 && Neighbour(atom) == from;
    }
    uint32_t Neighbour(uint32_t atom) const { return neighbours_.Of(atom)[0].atom; }
    // `atom`, bonded to `from`, a carbon with a C=O and an OH beyond it.
    bool IsCarboxyl(uint32_t atom, uint32_t from) const;
    // `atom`, bonded to `from`, a carbon with a C=O and a CH3 beyond it.
    bool IsAcetyl(uint32_t atom, uint32_t from) const;
    bool IsCarbonylWith(uint32_t atom, uint32_t from, Element element, int hydrogens) const;
    std::optional<BondOrder> BondBetween(uint32_t a, uint32_t b) const {
        for (const Link& link : neighbours_.Of(a))
            if (link.atom == b) return link.order;
        return std::nullopt;
    }
    void Missing(std::string what) {
        if (missing_.empty()) missing_ = std::move(what);
    }

    const Molecule& molecule_;
    chem::Neighbours neighbours_;
    Units units_;
    std::vector<std::vector<int>> unitLinks_;
    std::string missing_;
    int cornerGroups_ = 0;
};

bool Writer::IsCarbonylWith(uint32_t atom, uint32_t from, Element element, int hydrogens) const {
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

bool Writer::IsCarboxyl(uint32_t atom, uint32_t from) const {
    return IsCarbonylWith(atom, from, Element::kO, 1);
}

bool Writer::IsAcetyl(uint32_t atom, uint32_t from) const {
    return IsCarbonylWith(atom, from, Element::kC, 3);
}

std::optional<std::string> Writer::CarbonGroup(uint32_t atom, int hydrogens, const std::vector<uint32_t>& side) {
    int oxo = 0, hydroxy = 0, nitrile = 0, amino = 0, methyl = 0, bromo = 0, chloro = 0, carboxyl = 0;
    for (uint32_t s : side) {
        const chem::Atom& a = molecule_.atoms[s];
        const BondOrder order = *BondBetween(atom, s);
        if (IsCarboxyl(s, atom)) {
            ++carboxyl;
            continue;
        }
        if (!Terminal(s, atom) || a.aromatic || a.charge != 0) {
            Missing("eine Seitenkette aus mehreren Atomen an einem Kettenatom");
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
            Missing(std::string("die Seitengruppe ") + std::string(chem::Symbol(a.element)) + " an einem Kettenatom");
            return std::nullopt;
        }
    }
    const size_t n = side.size();
    if (n == 0) {
        switch (hydrogens) {
            case 4: return "CH4";
            case 3: return "CH3";
            case 2: return "CH2";
            case 1: return "CH";
            case 0: return "C";
        }
    }
    if (oxo == 1 && n == 1 && hydrogens == 1) return "CHO";
    if (oxo == 1 && n == 1 && hydrogens == 0) return "CO";
    if (oxo == 1 && hydroxy == 1 && n == 2 && hydrogens == 0) return "COOH";
    if (nitrile == 1 && n == 1 && hydrogens == 0) return "CN";
    if (n == 1 && hydrogens == 1) {
        if (hydroxy) return "CH(OH)";
        if (amino) return "CH(NH2)";
        if (methyl) return "CH(CH3)";
        if (bromo) return "CH(Br)";
        if (chloro) return "CH(Cl)";
    }
    if (hydrogens == 0 && methyl == 1 && n == 1) return "C(CH3)";
    if (hydrogens == 0 && methyl == 2 && n == 2) return "C(CH3)2";
    if (hydrogens == 0 && chloro == 2 && n == 2) return "C(Cl)2";
    if (hydrogens == 0 && hydroxy == 1 && carboxyl == 1 && n == 2) return "C(OH)(COOH)";
    Missing("ein Kettenatom mit diesen Seitengruppen");
    return std::nullopt;
}

std::optional<std::string> Writer::CornerGroup(uint32_t ringAtom, uint32_t atom) {
    const chem::Atom& a = molecule_.atoms[atom];
    const chem::Neighbours::Link* inner = nullptr;
    std::vector<uint32_t> beyond;
    for (const Link& link : neighbours_.Of(atom))
        if (link.atom != ringAtom) beyond.push_back(link.atom);
    (void)inner;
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
        if (auto text = CarbonGroup(atom, a.hydrogens, side);
            text && (*text == "CHO" || *text == "COOH" || *text == "CN"))
            return text;
    }
    if (a.element == Element::kO && a.charge == 0 && beyond.size() == 1 && IsAcetyl(beyond[0], atom))
        return "OCOCH3";
    if (a.element == Element::kN && a.charge == 1 && beyond.size() == 2 &&
        std::all_of(beyond.begin(), beyond.end(), terminal))
        return "NO2";
    Missing("eine solche Gruppe an einer Ecke des Benzolrings");
    return std::nullopt;
}

// `left` and `right` are the ring's atoms bonded to the units `before` and
// `after` it in the chain.
std::optional<std::string> Writer::RingGroup(int unit, std::optional<uint32_t> left, std::optional<uint32_t> right,
                                             std::optional<int> before, std::optional<int> after) {
    const std::vector<uint32_t>& ring = units_.atoms[static_cast<size_t>(unit)];
    auto indexOf = [&](uint32_t atom) {
        return static_cast<int>(std::find(ring.begin(), ring.end(), atom) - ring.begin());
    };
    // The corner the bond before the ring joins is 1, the one after it 4.
    int one = 0;
    if (left) one = indexOf(*left);
    else if (right) one = (indexOf(*right) + 3) % 6;
    if (left && right && (indexOf(*right) - one + 6) % 6 != 3) {
        Missing(
            "ein Benzolring, den die Kette nicht an gegen\xfc"
            "berliegenden Ecken verl\xe4sst");
        return std::nullopt;
    }
    std::string text = "(C6H6";
    for (int corner = 2; corner <= 6; ++corner) {
        if (corner == 4) continue;
        const uint32_t atom = ring[static_cast<size_t>((one + corner - 1) % 6)];
        for (const Link& link : neighbours_.Of(atom)) {
            if (link.order == BondOrder::kAromatic) continue;
            std::optional<std::string> group = CornerGroup(atom, link.atom);
            if (!group) return std::nullopt;
            text += "/" + std::to_string(corner) + *group;
            cornerGroups_ += 2;  // a corner group only where the chain cannot take the group
        }
    }
    for (int corner : {1, 4}) {
        const uint32_t atom = ring[static_cast<size_t>((one + corner - 1) % 6)];
        for (const Link& link : neighbours_.Of(atom))
            if (link.order != BondOrder::kAromatic && units_.unitOf[link.atom] != before.value_or(-1) &&
                units_.unitOf[link.atom] != after.value_or(-1)) {
                Missing("eine Gruppe an einer Ecke des Benzolrings, wo die Kette ihn verl\xe4sst");
                return std::nullopt;
            }
    }
    return text + ")";
}

std::vector<int> Writer::PathBetween(int from, int to) const {
    std::vector<int> parent(units_.atoms.size(), -1);
    std::vector<int> queue{from};
    parent[static_cast<size_t>(from)] = from;
    for (size_t i = 0; i < queue.size(); ++i)
        for (int next : unitLinks_[static_cast<size_t>(queue[i])])
            if (parent[static_cast<size_t>(next)] < 0) {
                parent[static_cast<size_t>(next)] = queue[i];
                queue.push_back(next);
            }
    std::vector<int> path;
    if (parent[static_cast<size_t>(to)] < 0) return path;
    for (int u = to; u != from; u = parent[static_cast<size_t>(u)]) path.push_back(u);
    path.push_back(from);
    std::reverse(path.begin(), path.end());
    return path;
}

std::optional<Writer::Attempt> Writer::WritePath(const std::vector<int>& path, bool hydrogenFirst) {
    Attempt attempt;
    cornerGroups_ = 0;
    if (hydrogenFirst) attempt.text = "H-";
    // The atoms of each unit that bond to the previous and the next unit.
    auto bondAtoms = [&](int a, int b) -> std::pair<uint32_t, uint32_t> {
        for (uint32_t x : units_.atoms[static_cast<size_t>(a)])
            for (const Link& link : neighbours_.Of(x))
                if (units_.unitOf[link.atom] == b) return {x, link.atom};
        return {0, 0};
    };
    for (size_t i = 0; i < path.size(); ++i) {
        const int unit = path[i];
        const std::optional<int> before = i > 0 ? std::optional<int>(path[i - 1]) : std::nullopt;
        const std::optional<int> after = i + 1 < path.size() ? std::optional<int>(path[i + 1]) : std::nullopt;
        std::optional<uint32_t> leftAtom, rightAtom;
        if (before) leftAtom = bondAtoms(unit, *before).first;
        if (after) rightAtom = bondAtoms(unit, *after).first;
        if (i > 0) {
            const auto [from, to] = bondAtoms(path[i - 1], unit);
            attempt.text += BondText(*BondBetween(from, to));
        }
        if (units_.atoms[static_cast<size_t>(unit)].size() == 6) {
            std::optional<std::string> ring = RingGroup(unit, leftAtom, rightAtom, before, after);
            if (!ring) return std::nullopt;
            attempt.text += *ring;
            continue;
        }
        const uint32_t atom = units_.atoms[static_cast<size_t>(unit)].front();
        const chem::Atom& a = molecule_.atoms[atom];
        std::vector<uint32_t> side;
        for (const Link& link : neighbours_.Of(atom)) {
            const int u = units_.unitOf[link.atom];
            if ((before && u == *before) || (after && u == *after)) continue;
            side.push_back(link.atom);
        }
        if (a.element == Element::kC) {
            ++attempt.carbons;
            const int hydrogens = a.hydrogens - (i == 0 && hydrogenFirst ? 1 : 0);
            if (hydrogens < 0) return std::nullopt;
            std::optional<std::string> group = CarbonGroup(atom, hydrogens, side);
            if (!group) return std::nullopt;
            // "CO" followed by the ester oxygen is written "COO".
            if (*group == "CO" && after && i + 2 < path.size()) {
                const uint32_t next = units_.atoms[static_cast<size_t>(*after)].front();
                if (molecule_.atoms[next].element == Element::kO && neighbours_.Count(next) == 2 &&
                    *BondBetween(atom, next) == BondOrder::kSingle) {
                    const auto [from, to] = bondAtoms(*after, path[i + 2]);
                    if (*BondBetween(from, to) == BondOrder::kSingle) {
                        attempt.text += "COO";
                        ++attempt.others;
                        ++i;
                        continue;
                    }
                }
            }
            attempt.text += *group;
            continue;
        }
        ++attempt.others;
        const size_t pathBonds = (before ? 1 : 0) + (after ? 1 : 0);
        std::optional<std::string> group;
        if (a.element == Element::kO && side.empty() && a.hydrogens == 1 && pathBonds == 1) group = "(OH)";
        else if (a.element == Element::kO && side.empty() && a.hydrogens == 0 && a.charge == 0 && pathBonds == 2)
            group = "O";
        else if (a.element == Element::kN && side.empty() && a.hydrogens == 2 && pathBonds == 1) group = "(NH2)";
        else if (a.element == Element::kN && side.empty() && a.hydrogens == 1 && pathBonds == 2) group = "NH";
        else if (a.element == Element::kN && side.empty() && a.hydrogens == 0 && a.charge == 0 && pathBonds == 2)
            group = "N";
        else if (a.element == Element::kN && a.charge == 1 && side.size() == 2 && pathBonds == 1 &&
                 Terminal(side[0], atom) && Terminal(side[1], atom))
            group = "(NO2)";
        else if (a.element == Element::kS && side.empty() && a.hydrogens == 1 && pathBonds == 1) group = "(SH)";
        else if (side.empty() && a.hydrogens == 0 && a.element != Element::kC && a.element != Element::kO &&
                 a.element != Element::kN && a.element != Element::kH && a.element != Element::kS)
            group = "(" + std::string(chem::Symbol(a.element)) + ")";
        if (!group) {
            Missing(std::string("eine solche Gruppe um ein ") + std::string(chem::Symbol(a.element)) + "-Atom");
            return std::nullopt;
        }
        attempt.text += *group;
    }
    attempt.others += cornerGroups_;
    return attempt;
}

FormulaWriting Writer::Write() {
    if (molecule_.atoms.empty()) return {{}, "Das Molek\xfcl ist leer."};
    std::optional<Units> units = FindUnits(molecule_, neighbours_);
    if (!units)
        return {{},
                "Die Formelschreibweise kennt au\xdf"
                "er dem Benzolring keine Ringe."};
    units_ = std::move(*units);
    unitLinks_.assign(units_.atoms.size(), {});
    size_t unitBonds = 0;
    for (const chem::Bond& bond : molecule_.bonds) {
        const int a = units_.unitOf[bond.first], b = units_.unitOf[bond.second];
        if (a == b) continue;
        unitLinks_[static_cast<size_t>(a)].push_back(b);
        unitLinks_[static_cast<size_t>(b)].push_back(a);
        ++unitBonds;
    }
    if (unitBonds + 1 != units_.atoms.size())
        return {{},
                "Die Formelschreibweise kennt au\xdf"
                "er dem Benzolring keine Ringe und nur zusammenh\xe4ngende Molek\xfcle."};
    std::optional<Attempt> best;
    const int count = static_cast<int>(units_.atoms.size());
    for (int from = 0; from < count; ++from)
        for (int to = 0; to < count; ++to) {
            const std::vector<int> path = PathBetween(from, to);
            if (path.empty()) continue;
            for (bool hydrogenFirst : {false, true}) {
                std::optional<Attempt> attempt = WritePath(path, hydrogenFirst);
                if (!attempt) continue;
                // "H-" only where it spares an odd group ("H-COOH", not "CHO-(OH)").
                if (hydrogenFirst) ++attempt->others;
                if (!best || attempt->carbons > best->carbons ||
                    (attempt->carbons == best->carbons &&
                     (attempt->others < best->others ||
                      (attempt->others == best->others && !hydrogenFirst && best->text.starts_with("H-")) ||
                      (attempt->others == best->others && hydrogenFirst == best->text.starts_with("H-") &&
                       attempt->text.size() < best->text.size()))))
                    best = std::move(attempt);
                break;
            }
        }
    if (best) return {best->text, {}};
    return {{},
            "Die Formelschreibweise kann dieses Molek\xfcl nicht schreiben: ihr fehlt " +
                (missing_.empty() ? std::string("eine passende Gruppe") : missing_) + "."};
}

}  // namespace

FormulaWriting WriteFormula(const chem::Molecule& molecule) { return Writer(molecule).Write(); }

}  // namespace molvana::names
