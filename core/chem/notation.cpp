#include "core/chem/notation.h"

#include <initializer_list>
#include <optional>
#include <string>

#include "core/text/notation.h"

namespace molvana::chem {

namespace {

constexpr BondOrder kSingle = BondOrder::kSingle;
constexpr BondOrder kDouble = BondOrder::kDouble;
constexpr BondOrder kTriple = BondOrder::kTriple;

constexpr GroupAtom A(Element element, int hydrogens = 0) {
    return {element, static_cast<uint8_t>(hydrogens), false, 0};
}

constexpr GroupAtom Charged(Element element, int charge) { return {element, 0, false, static_cast<int8_t>(charge)}; }

constexpr GroupBond B(int first, int second, BondOrder order) {
    return {static_cast<uint8_t>(first), static_cast<uint8_t>(second), order};
}

constexpr Group MakeGroup(std::string_view text, bool sideGroup, std::initializer_list<GroupAtom> atoms,
                          std::initializer_list<GroupBond> bonds = {}, int left = 0, int right = 0) {
    Group group{text, sideGroup, false, 0, {}, 0, {}, static_cast<uint8_t>(left), static_cast<uint8_t>(right)};
    for (const GroupAtom& atom : atoms) group.atoms[group.atomCount++] = atom;
    for (const GroupBond& bond : bonds) group.bonds[group.bondCount++] = bond;
    return group;
}

constexpr Group Chain(std::string_view text, std::initializer_list<GroupAtom> atoms,
                      std::initializer_list<GroupBond> bonds = {}, int left = 0, int right = 0) {
    return MakeGroup(text, false, atoms, bonds, left, right);
}

constexpr Group Side(std::string_view text, std::initializer_list<GroupAtom> atoms,
                     std::initializer_list<GroupBond> bonds = {}, int left = 0, int right = 0) {
    return MakeGroup(text, true, atoms, bonds, left, right);
}

// Six aromatic CH; the chain bonds to opposite corners, as the picture
// draws the ring between its left and right neighbours.
constexpr Group BenzeneRing() {
    Group ring = Side("C6H6", {});
    ring.ring = true;
    for (int i = 0; i < 6; ++i) {
        ring.atoms[ring.atomCount++] = {Element::kC, 1, true, 0};
        ring.bonds[ring.bondCount++] = B(i, (i + 1) % 6, BondOrder::kAromatic);
    }
    ring.right = 3;
    return ring;
}

using enum Element;

constexpr Group kGroups[] = {
    Chain("CH3", {A(kC, 3)}),
    Chain("CH2", {A(kC, 2)}),
    Chain("CH", {A(kC, 1)}),
    Chain("C", {A(kC)}),
    Chain("CH4", {A(kC, 4)}),
    Chain("H", {A(kH)}),
    Chain("CHO", {A(kC, 1), A(kO)}, {B(0, 1, kDouble)}),
    Chain("CO", {A(kC), A(kO)}, {B(0, 1, kDouble)}),
    // The carbon bonds to the left, the single-bonded oxygen to the right.
    Chain("COO", {A(kC), A(kO), A(kO)}, {B(0, 1, kDouble), B(0, 2, kSingle)}, 0, 2),
    Chain("COOH", {A(kC), A(kO), A(kO, 1)}, {B(0, 1, kDouble), B(0, 2, kSingle)}),
    Chain("CN", {A(kC), A(kN)}, {B(0, 1, kTriple)}),
    Chain("CH(OH)", {A(kC, 1), A(kO, 1)}, {B(0, 1, kSingle)}),
    Chain("CH(NH2)", {A(kC, 1), A(kN, 2)}, {B(0, 1, kSingle)}),
    Chain("CH(CH3)", {A(kC, 1), A(kC, 3)}, {B(0, 1, kSingle)}),
    // An ethyl branch, written as school books condense it.
    Chain("CH(C2H5)", {A(kC, 1), A(kC, 2), A(kC, 3)}, {B(0, 1, kSingle), B(1, 2, kSingle)}),
    Chain("CH(Br)", {A(kC, 1), A(kBr)}, {B(0, 1, kSingle)}),
    Chain("CH(Cl)", {A(kC, 1), A(kCl)}, {B(0, 1, kSingle)}),
    Chain("C(CH3)", {A(kC), A(kC, 3)}, {B(0, 1, kSingle)}),
    Chain("C(CH3)2", {A(kC), A(kC, 3), A(kC, 3)}, {B(0, 1, kSingle), B(0, 2, kSingle)}),
    Chain("C(Cl)2", {A(kC), A(kCl), A(kCl)}, {B(0, 1, kSingle), B(0, 2, kSingle)}),
    Chain("C(OH)(COOH)", {A(kC), A(kO, 1), A(kC), A(kO), A(kO, 1)},
          {B(0, 1, kSingle), B(0, 2, kSingle), B(2, 3, kDouble), B(2, 4, kSingle)}),
    // The ester from the alcohol's side: the oxygen bonds to the left, the
    // carbon to the right.
    Chain("OOC", {A(kO), A(kC), A(kO)}, {B(0, 1, kSingle), B(1, 2, kDouble)}, 0, 1),
    Chain("O", {A(kO)}),
    Chain("N", {A(kN)}),
    // In the chain or, as the catalogue has always written it, in parentheses.
    Chain("NH", {A(kN, 1)}),
    Side("OH", {A(kO, 1)}),
    Side("NH2", {A(kN, 2)}),
    Side("SH", {A(kS, 1)}),
    // N+ with O= and O-, bonded to the chain by the nitrogen.
    Side("NO2", {Charged(kN, 1), A(kO), Charged(kO, -1)}, {B(0, 1, kDouble), B(0, 2, kSingle)}),
    // One nitrogen bonds to the left, the other to the right.
    Side("NN", {A(kN), A(kN)}, {B(0, 1, kDouble)}, 0, 1),
    Side("Br", {A(kBr)}),
    Side("Cl", {A(kCl)}),
    Side("F", {A(kF)}),
    Side("I", {A(kI)}),
    BenzeneRing(),
};

// Groups written only at a ring's corner, where the renderer draws them
// atom by atom: the acetoxy group, bonded by its ester oxygen.
constexpr Group kCornerOnlyGroups[] = {
    Side("OCOCH3", {A(kO), A(kC), A(kO), A(kC, 3)}, {B(0, 1, kSingle), B(1, 2, kDouble), B(1, 3, kSingle)}),
};

std::optional<BondOrder> BondOfByte(unsigned char byte) {
    switch (byte) {
        case '-': return BondOrder::kSingle;
        case '=': return BondOrder::kDouble;
        case '#':
        case TripleBond: return BondOrder::kTriple;
        default: return std::nullopt;
    }
}

bool IsGroupByte(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
           byte == '(' || byte == ')';
}

// "CH(OH" matches "CH(OH)": the group's own closing parenthesis is among
// those stripped.
bool Matches(const Group& group, std::string_view core) {
    if (core == group.text) return true;
    return group.text.ends_with(')') && core == group.text.substr(0, group.text.size() - 1);
}

ReadFault Fault(FaultId id, size_t position, std::string_view text) {
    return ReadFault{id, position, std::string(text), 0, 0};
}

}  // namespace

WrittenFormula SplitFormula(std::string_view formula) {
    WrittenFormula written;
    size_t start = 0;
    for (size_t i = 0; i < formula.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(formula[i]);
        const std::optional<BondOrder> order = BondOfByte(byte);
        if (!order) continue;
        written.groups.push_back({formula.substr(start, i - start), start + 1});
        written.bonds.push_back({*order, byte, i + 1});
        start = i + 1;
    }
    written.groups.push_back({formula.substr(start), start + 1});
    return written;
}

int FreeValence(const Group& group, uint8_t atom) {
    // In halves, so that an aromatic bond counts one and a half.
    const GroupAtom& self = group.atoms[atom];
    int halves = 2 * Valence(self.element, self.charge) - 2 * self.hydrogens;
    for (uint8_t i = 0; i < group.bondCount; ++i) {
        const GroupBond& bond = group.bonds[i];
        if (bond.first != atom && bond.second != atom) continue;
        halves -= bond.order == BondOrder::kAromatic ? 3 : 2 * static_cast<int>(bond.order);
    }
    return halves / 2;
}

std::variant<const Group*, ReadFault> IdentifyGroup(const WrittenGroup& written) {
    std::string_view text = written.text;
    for (size_t i = 0; i < text.size(); ++i)
        if (!IsGroupByte(static_cast<unsigned char>(text[i])))
            return Fault(FaultId::kUnknownByte, written.position + i, text.substr(i, 1));

    std::string_view core = text;
    while (core.starts_with('(')) core.remove_prefix(1);
    const bool opened = core.size() < text.size();
    while (core.ends_with(')')) core.remove_suffix(1);

    for (const Group& group : kGroups) {
        if (!Matches(group, core)) continue;
        if (group.sideGroup && !opened) return Fault(FaultId::kNeedsParentheses, written.position, text);
        return &group;
    }
    return Fault(FaultId::kUnknownGroup, written.position, text);
}

std::variant<const Group*, ReadFault> IdentifyCornerGroup(const WrittenGroup& written) {
    for (const Group& group : kCornerOnlyGroups)
        if (written.text == group.text) return &group;
    const std::string side = "(" + std::string(written.text) + ")";
    return IdentifyGroup({side, written.position});
}

}  // namespace molvana::chem
