/*
 * Turns a formula string into a molecule in steps that depend on each other. ReadFormula first
 * finds the catalogue group for each piece between bonds, along with any groups at a ring's
 * corners. CheckBonds then compares the bonds written around each group with those it takes, and
 * Build lays out the atoms and bonds. A fault ends the reading with an empty molecule, so Build
 * sees only groups that passed. The vectors of written groups, identified groups and corners share
 * one index.
 */
#include "core/chem/reader.h"

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "core/chem/notation.h"

namespace molvana::chem {

namespace {

// An end of the chain counts as 0 bonds. The checks below need a single bond to convert to 1 and a
// double one to 2.
int OrderOf(const WrittenBond* bond) { return bond ? static_cast<int>(bond->order) : 0; }

ReadFault GroupFault(FaultId id, const WrittenGroup& written, int bonds = 0, int takes = 0) {
    return ReadFault{id, written.position, std::string(written.text), bonds, takes};
}

// Whether a group's bonds add up: `before` and `after` are the bonds on
// either side, null at an end of the chain.
std::optional<ReadFault> CheckBonds(const Group& group, const WrittenGroup& written, const WrittenBond* before,
                                    const WrittenBond* after) {
    const int left = OrderOf(before);
    const int right = OrderOf(after);
    // A ring at an end of the chain passes too, as a missing neighbour counts 0.
    if (group.ring) {
        if (left > 1 || right > 1) return GroupFault(FaultId::kRingSingleBonds, written);
        return std::nullopt;
    }
    // Two different attachment atoms take one single bond each, so such a group at an end of the
    // chain fails here with a 0 on one side.
    if (group.left != group.right) {
        if (left != 1 || right != 1) return GroupFault(FaultId::kBondOnEachSide, written);
        return std::nullopt;
    }
    // From here on both bonds meet at one atom, so their orders are added: a group that takes 2
    // fits as 1 + 1 inside a chain or as 0 + 2 at its start.
    const int takes = FreeValence(group, group.left);
    if (takes == 0 && left + right > 0) return GroupFault(FaultId::kStandsAlone, written);
    // Tested ahead of the sum so that this case gets its own fault. A group that takes 1 and has
    // no neighbour falls through to kValence, with 0 against 1.
    if (takes == 1 && before && after) return GroupFault(FaultId::kEndOfChainOnly, written);
    if (left + right != takes) return GroupFault(FaultId::kValence, written, left + right, takes);
    return std::nullopt;
}

// A side group at one of a ring's corners: "(C6H6/2OH)".
struct CornerGroup {
    uint8_t atom;  // the ring atom, corner - 1
    const Group* group;
};

ReadFault CornerFault(const WrittenGroup& written, size_t offset, std::string_view text) {
    return ReadFault{FaultId::kUnknownGroup, written.position + offset, std::string(text), 0, 0};
}

// The corner groups after the ring's text, from its first '/' on: each a
// corner 2, 3, 5 or 6 and a group that takes one bond.
std::variant<std::vector<CornerGroup>, ReadFault> ReadCornerGroups(const WrittenGroup& written, size_t slash) {
    // The caller passes the index of a '/', so rest starts with one and each search for the next
    // can begin a byte later. Closing parentheses at the end are cut off: "(C6H6/2OH)" leaves
    // "/2OH".
    std::string_view rest = written.text.substr(slash);
    while (rest.ends_with(')')) rest.remove_suffix(1);
    std::vector<CornerGroup> corners;
    for (size_t at = 0; at < rest.size();) {
        // In "/2OH/5Cl" the pieces are "/2OH" at 0 and "/5Cl" at 4; for the last one, min turns
        // npos into the end of the text.
        const size_t next = std::min(rest.find('/', at + 1), rest.size());
        const std::string_view piece = rest.substr(at, next - at);
        const size_t offset = slash + at;
        // A piece needs its slash, its digit and at least one byte of group; a shorter one gets
        // '\0', which the next test refuses.
        const char corner = piece.size() > 2 ? piece[1] : '\0';
        if (corner != '2' && corner != '3' && corner != '5' && corner != '6')
            return CornerFault(written, offset, piece);
        auto identified = IdentifyCornerGroup({piece.substr(2), written.position + offset + 2});
        // The group's own fault is replaced by one that shows the whole piece, slash and number
        // included.
        if (std::holds_alternative<ReadFault>(identified)) return CornerFault(written, offset, piece);
        const Group* group = std::get<const Group*>(identified);
        const auto atom = static_cast<uint8_t>(corner - '1');
        // Build takes a hydrogen off the ring atom for each corner group, so a corner can be used
        // only once.
        const bool taken =
            std::any_of(corners.begin(), corners.end(), [&](const CornerGroup& c) { return c.atom == atom; });
        if (group->ring || group->left != group->right || FreeValence(*group, group->left) != 1 || taken)
            return CornerFault(written, offset, piece);
        corners.push_back({atom, group});
        at = next;
    }
    return corners;
}

bool IsHydrogen(const Group* group) { return group->atomCount == 1 && group->atoms[0].element == Element::kH; }

// Works in passes: the first fixes where each group's atoms will start, the second appends atoms
// and inner bonds in that same order, and the third joins neighbouring groups.
Molecule Build(const WrittenFormula& written, const std::vector<const Group*>& groups,
               const std::vector<std::vector<CornerGroup>>& corners) {
    const size_t n = groups.size();
    // A hydrogen group beside another group becomes one of that group's
    // hydrogens; only "H-H" keeps its hydrogens as atoms.
    std::vector<bool> folded(n, false);
    // Index of each group's first atom in the molecule. A folded group adds no atoms, so it shares
    // the base of the group after it: in "H-CHO" both are 0.
    std::vector<uint32_t> base(n, 0);
    uint32_t atoms = 0, bonds = 0;
    for (size_t i = 0; i < n; ++i) {
        folded[i] = IsHydrogen(groups[i]) && ((i > 0 && !IsHydrogen(groups[i - 1])) ||
                                              (i + 1 < n && !IsHydrogen(groups[i + 1])));
        base[i] = atoms;
        if (folded[i]) continue;
        atoms += groups[i]->atomCount;
        // The extra one leaves room for the bond to the next group.
        bonds += groups[i]->bondCount + 1;
        for (const CornerGroup& corner : corners[i]) {
            // Corner atoms lie between the ring's own atoms and the next group's; leaving them out
            // of the count would shift every later base.
            atoms += corner.group->atomCount;
            bonds += corner.group->bondCount + 1;
        }
    }

    Molecule molecule;
    molecule.atoms.reserve(atoms);
    molecule.bonds.reserve(bonds);
    for (size_t i = 0; i < n; ++i) {
        if (folded[i]) continue;
        const Group& group = *groups[i];
        for (uint8_t a = 0; a < group.atomCount; ++a) {
            const GroupAtom& atom = group.atoms[a];
            molecule.atoms.push_back({atom.element, atom.hydrogens, atom.aromatic, atom.charge});
        }
        for (uint8_t b = 0; b < group.bondCount; ++b) {
            const GroupBond& bond = group.bonds[b];
            molecule.bonds.push_back({base[i] + bond.first, base[i] + bond.second, bond.order});
        }
        for (const CornerGroup& corner : corners[i]) {
            // Taken before the side group's atoms are appended, so it is the index of the first of
            // them.
            const auto sideBase = static_cast<uint32_t>(molecule.atoms.size());
            const Group& side = *corner.group;
            for (uint8_t a = 0; a < side.atomCount; ++a) {
                const GroupAtom& atom = side.atoms[a];
                molecule.atoms.push_back({atom.element, atom.hydrogens, atom.aromatic, atom.charge});
            }
            for (uint8_t b = 0; b < side.bondCount; ++b) {
                const GroupBond& bond = side.bonds[b];
                molecule.bonds.push_back({sideBase + bond.first, sideBase + bond.second, bond.order});
            }
            --molecule.atoms[base[i] + corner.atom].hydrogens;
            molecule.bonds.push_back({base[i] + corner.atom, sideBase + side.left, BondOrder::kSingle});
        }
    }
    // A folded group has no atom of its own behind from or to, so its hydrogen is added at the
    // other end's index. Next to a ring, the hydrogen taken for the bond is given back this way
    // and the count stays as it was.
    for (size_t i = 0; i + 1 < n; ++i) {
        const uint32_t from = base[i] + groups[i]->right;
        const uint32_t to = base[i + 1] + groups[i + 1]->left;
        // A bond into a ring takes the hydrogen of the atom it joins.
        if (!folded[i] && groups[i]->ring) --molecule.atoms[from].hydrogens;
        if (!folded[i + 1] && groups[i + 1]->ring) --molecule.atoms[to].hydrogens;
        if (folded[i]) ++molecule.atoms[to].hydrogens;
        else if (folded[i + 1]) ++molecule.atoms[from].hydrogens;
        else molecule.bonds.push_back({from, to, written.bonds[i].order});
    }
    return molecule;
}

}  // namespace

Reading ReadFormula(std::string_view formula) {
    if (formula.empty()) return {{}, ReadFault{FaultId::kEmptyFormula, 0, {}, 0, 0}};
    const WrittenFormula written = SplitFormula(formula);
    const size_t n = written.groups.size();

    std::vector<const Group*> groups;
    std::vector<std::vector<CornerGroup>> corners(n);
    groups.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        // A copy, so that cutting it at the slash leaves the full text in written.groups for
        // ReadCornerGroups and for the faults of CheckBonds.
        WrittenGroup group = written.groups[i];
        if (group.text.empty()) {
            // The bond before the gap is reported, or the one after it when the string begins with
            // a bond. "CH3--OH" has an empty group at index 1 and reports bonds[0], the first
            // dash.
            const WrittenBond& bond = written.bonds[i == 0 ? 0 : i - 1];
            return {{}, ReadFault{FaultId::kBondWithoutGroup, bond.position,
                                  std::string(1, static_cast<char>(bond.byte)), 0, 0}};
        }
        const size_t slash = group.text.find('/');
        if (slash != std::string_view::npos) group.text = group.text.substr(0, slash);
        auto identified = IdentifyGroup(group);
        if (auto* fault = std::get_if<ReadFault>(&identified)) return {{}, std::move(*fault)};
        groups.push_back(std::get<const Group*>(identified));
        if (slash == std::string_view::npos) continue;
        if (!groups.back()->ring)
            return {{}, ReadFault{FaultId::kUnknownByte, group.position + slash, "/", 0, 0}};
        auto read = ReadCornerGroups(written.groups[i], slash);
        if (auto* fault = std::get_if<ReadFault>(&read)) return {{}, std::move(*fault)};
        corners[i] = std::get<std::vector<CornerGroup>>(std::move(read));
    }

    // Runs only once every group is known, so an unknown group at the right end is reported ahead
    // of a bond fault further left.
    for (size_t i = 0; i < n; ++i) {
        const WrittenBond* before = i > 0 ? &written.bonds[i - 1] : nullptr;
        const WrittenBond* after = i + 1 < n ? &written.bonds[i] : nullptr;
        if (auto fault = CheckBonds(*groups[i], written.groups[i], before, after)) return {{}, std::move(*fault)};
    }
    return {Build(written, groups, corners), std::nullopt};
}

}  // namespace molvana::chem
