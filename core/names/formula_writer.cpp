/*
 * Searches for the best formula string by trying chains through the molecule. Write splits the
 * molecule into units, links them into a graph and refuses it unless its bond count fits a tree.
 * It then takes the path between each pair of units, in both directions, and has WritePath spell
 * it out, with RingGroup for benzene rings and GroupWriter for carbons and corner groups. Attempts
 * are ranked by their counts and text, and if none succeeds the first reason recorded in the
 * shared GroupWriter becomes the refusal.
 */
#include "core/names/formula_writer.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/names/formula_groups.h"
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
    Writer(const Molecule& molecule, Language language)
        : molecule_(molecule), language_(language), neighbours_(molecule) {}

    FormulaWriting Write();

private:
    struct Attempt {
        std::string text;
        // Counts carbons that are chain units of their own; a benzene ring in the path adds
        // nothing.
        int carbons = 0;
        // Counts the other chain atoms, including the oxygen taken into "COO", plus the charge for
        // corner groups.
        int others = 0;
    };

    std::optional<Attempt> WritePath(const std::vector<int>& path, bool hydrogenFirst);
    std::optional<std::string> RingGroup(int unit, std::optional<uint32_t> left, std::optional<uint32_t> right,
                                         std::optional<int> before, std::optional<int> after);
    std::vector<int> PathBetween(int from, int to) const;
    bool Terminal(uint32_t atom, uint32_t from) const { return groups_.Terminal(atom, from); }
    std::optional<BondOrder> BondBetween(uint32_t a, uint32_t b) const { return groups_.BondBetween(a, b); }
    void Missing(MessageId what, std::vector<std::string> args = {}) { groups_.Missing(what, std::move(args)); }

    const Molecule& molecule_;
    Language language_;
    chem::Neighbours neighbours_;
    // Keeps references to the two members above, so it must stay declared after `neighbours_`. A
    // copied Writer would still read the neighbours of the one it was copied from.
    GroupWriter groups_{molecule_, neighbours_};
    Units units_;
    std::vector<std::vector<int>> unitLinks_;
    // The charge for corner groups in the path being written: RingGroup adds to it and WritePath
    // moves it into `others`. Phenol as ring and (OH) costs 1, while the ring alone with OH at
    // corner 2 costs 2, so the chain form wins.
    int cornerGroups_ = 0;
};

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
    // `one` is the index in `ring` of corner 1. With only a right neighbour it is set so that this
    // neighbour falls on corner 4: a right atom at index 1 gives one = 4, and corner 4 is then
    // ring[(4 + 3) % 6], which is index 1 again. With no neighbour in the chain the ring's first
    // atom is corner 1.
    if (left) one = indexOf(*left);
    else if (right) one = (indexOf(*right) + 3) % 6;
    // The chain can cross a ring only between opposite corners, three steps apart; adding 6 keeps
    // the remainder from going negative.
    if (left && right && (indexOf(*right) - one + 6) % 6 != 3) {
        Missing(MessageId::kFormulaLacksRingCrossing);
        return std::nullopt;
    }
    std::string text = "(C6H6";
    // Corners 1 and 4 belong to the chain, so only 2, 3, 5 and 6 can carry a written group.
    for (int corner = 2; corner <= 6; ++corner) {
        if (corner == 4) continue;
        const uint32_t atom = ring[static_cast<size_t>((one + corner - 1) % 6)];
        for (const Link& link : neighbours_.Of(atom)) {
            if (link.order == BondOrder::kAromatic) continue;
            std::optional<std::string> group = groups_.Corner(atom, link.atom);
            if (!group) return std::nullopt;
            text += "/" + std::to_string(corner) + *group;
            cornerGroups_ += 2;  // a corner group only where the chain cannot take the group
        }
    }
    // A substituent at corner 1 or 4 that is not the previous or next unit has no place in the
    // text, so the path is refused rather than written without it. The -1 for a missing neighbour
    // matches no unit, as FindUnits has given each atom one.
    for (int corner : {1, 4}) {
        const uint32_t atom = ring[static_cast<size_t>((one + corner - 1) % 6)];
        for (const Link& link : neighbours_.Of(atom))
            if (link.order != BondOrder::kAromatic && units_.unitOf[link.atom] != before.value_or(-1) &&
                units_.unitOf[link.atom] != after.value_or(-1)) {
                Missing(MessageId::kFormulaLacksRingExitGroup);
                return std::nullopt;
            }
    }
    return text + ")";
}

std::vector<int> Writer::PathBetween(int from, int to) const {
    std::vector<int> parent(units_.atoms.size(), -1);
    std::vector<int> queue{from};
    // The start is its own parent, which marks it as visited; -1 marks units not reached yet.
    parent[static_cast<size_t>(from)] = from;
    for (size_t i = 0; i < queue.size(); ++i)
        for (int next : unitLinks_[static_cast<size_t>(queue[i])])
            if (parent[static_cast<size_t>(next)] < 0) {
                parent[static_cast<size_t>(next)] = queue[i];
                queue.push_back(next);
            }
    std::vector<int> path;
    // An empty path means `to` cannot be reached from `from`. When the two are equal the path is
    // that single unit.
    if (parent[static_cast<size_t>(to)] < 0) return path;
    for (int u = to; u != from; u = parent[static_cast<size_t>(u)]) path.push_back(u);
    path.push_back(from);
    std::reverse(path.begin(), path.end());
    return path;
}

std::optional<Writer::Attempt> Writer::WritePath(const std::vector<int>& path, bool hydrogenFirst) {
    Attempt attempt;
    // An earlier path may have failed after adding corner groups, so the count starts afresh for
    // each one.
    cornerGroups_ = 0;
    if (hydrogenFirst) attempt.text = "H-";
    // The atoms of each unit that bond to the previous and the next unit.
    auto bondAtoms = [&](int a, int b) -> std::pair<uint32_t, uint32_t> {
        for (uint32_t x : units_.atoms[static_cast<size_t>(a)])
            for (const Link& link : neighbours_.Of(x))
                if (units_.unitOf[link.atom] == b) return {x, link.atom};
        // Not reached for neighbouring units of a path, since `unitLinks_` was built from the
        // bonds between them.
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
        // A unit holds either one atom or the six of a ring, so its size tells the two apart.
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
            // What is bonded to `atom` but is not the previous or next unit becomes its side
            // group, so each neighbour is either in the chain or must be written here.
            if ((before && u == *before) || (after && u == *after)) continue;
            side.push_back(link.atom);
        }
        if (a.element == Element::kC) {
            ++attempt.carbons;
            // An "H-" in front already stands for one hydrogen of the first carbon. Formic acid's
            // carbon, alone on the path, is passed on with 0 instead of 1 and comes out as "COOH".
            const int hydrogens = a.hydrogens - (i == 0 && hydrogenFirst ? 1 : 0);
            if (hydrogens < 0) return std::nullopt;
            std::optional<std::string> group = groups_.Carbon(atom, hydrogens, side);
            if (!group) return std::nullopt;
            // "CO" followed by the ester oxygen is written "COO".
            if (*group == "CO" && after && i + 2 < path.size()) {
                // Should the next unit be a ring, its front atom is a carbon and the element test
                // fails.
                const uint32_t next = units_.atoms[static_cast<size_t>(*after)].front();
                if (molecule_.atoms[next].element == Element::kO && neighbours_.Count(next) == 2 &&
                    *BondBetween(atom, next) == BondOrder::kSingle) {
                    const auto [from, to] = bondAtoms(*after, path[i + 2]);
                    if (*BondBetween(from, to) == BondOrder::kSingle) {
                        attempt.text += "COO";
                        ++attempt.others;
                        // Steps over the oxygen, which "COO" already contains. The next round then
                        // finds that oxygen at path[i - 1] and writes the bond from it, giving
                        // "CH3-COO-CH3" for methyl acetate.
                        ++i;
                        continue;
                    }
                }
            }
            attempt.text += *group;
            continue;
        }
        ++attempt.others;
        // Tells an atom at the end of the chain (1) from one inside it (2): an oxygen with a
        // hydrogen is "(OH)" at the end, and one without is "O" between two units.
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
            Missing(MessageId::kFormulaLacksGroupAroundAtom, {std::string(chem::Symbol(a.element))});
            return std::nullopt;
        }
        attempt.text += *group;
    }
    attempt.others += cornerGroups_;
    return attempt;
}

FormulaWriting Writer::Write() {
    if (molecule_.atoms.empty()) return {{}, Cp1252Message(MessageId::kFormulaMoleculeEmpty, language_)};
    std::optional<Units> units = FindUnits(molecule_, neighbours_);
    if (!units) return {{}, Cp1252Message(MessageId::kFormulaRingsBeyondBenzene, language_)};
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
    // A connected graph without rings has one bond fewer than units: ethanol's three units need
    // two. Bonds inside a benzene ring were left out above, so benzene, one unit with no bonds,
    // passes.
    if (unitBonds + 1 != units_.atoms.size()) return {{}, Cp1252Message(MessageId::kFormulaRingsOrParts, language_)};
    std::optional<Attempt> best;
    const int count = static_cast<int>(units_.atoms.size());
    for (int from = 0; from < count; ++from)
        for (int to = 0; to < count; ++to) {
            // Both directions are tried because they can differ: "COO" is formed only when the
            // path meets the carbon before the oxygen.
            const std::vector<int> path = PathBetween(from, to);
            if (path.empty()) continue;
            for (bool hydrogenFirst : {false, true}) {
                std::optional<Attempt> attempt = WritePath(path, hydrogenFirst);
                if (!attempt) continue;
                // "H-" only where it spares an odd group ("H-COOH", not "CHO-(OH)").
                if (hydrogenFirst) ++attempt->others;
                // Length settles equal counts: from either end methyl acetate has three carbons
                // and one other atom, and "CH3-COO-CH3" is shorter than "CH3-O-CO-CH3".
                if (!best || attempt->carbons > best->carbons ||
                    (attempt->carbons == best->carbons &&
                     (attempt->others < best->others ||
                      (attempt->others == best->others && !hydrogenFirst && best->text.starts_with("H-")) ||
                      (attempt->others == best->others && hydrogenFirst == best->text.starts_with("H-") &&
                       attempt->text.size() < best->text.size()))))
                    best = std::move(attempt);
                // A path written without "H-" ends the inner loop, so the second form is tried
                // only where the first failed.
                break;
            }
        }
    if (best) return {best->text, {}};
    // WritePath can give up without calling Missing, hence the general message as a fallback.
    const NameMessage lacking = groups_.MissingGroup().value_or(NameMessage{MessageId::kFormulaLacksFittingGroup, {}});
    return {{}, Cp1252Message(MessageId::kFormulaCannotWrite, language_, {Cp1252Message(lacking, language_)})};
}

}  // namespace

FormulaWriting WriteFormula(const chem::Molecule& molecule, Language language) {
    return Writer(molecule, language).Write();
}

}  // namespace molvana::names
