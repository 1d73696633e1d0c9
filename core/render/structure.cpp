#include "core/render/structure.h"

#include <array>
#include <cstring>
#include <vector>

#include "core/render/primitives.h"
#include "core/render/scan.h"

namespace molvana {

namespace {

// What the byte at a position may draw, so that the scan passes over the
// others (digits, ')', most letters) at the cost of one table look-up.
enum class ByteKind : unsigned char {
    kNothing,
    kCarbon,
    kHydrogen,
    kOpening,
    kSingleBond,
    kDoubleBond,
    kTripleBond,
    kChainAtom
};

constexpr std::array<ByteKind, 256> kByteKinds = [] {
    std::array<ByteKind, 256> kinds{};
    kinds['C'] = ByteKind::kCarbon;
    kinds['H'] = ByteKind::kHydrogen;
    kinds['('] = ByteKind::kOpening;
    kinds['-'] = ByteKind::kSingleBond;
    kinds['='] = ByteKind::kDoubleBond;
    kinds[TripleBond] = ByteKind::kTripleBond;
    kinds['O'] = ByteKind::kChainAtom;
    kinds['N'] = ByteKind::kChainAtom;
    return kinds;
}();

// The rule groups at a 'C' at s.p, which they leave at the last byte they
// took.
void CarbonRulesAt(Scan& s) {
    const int64_t p = s.p;
    const unsigned char next = s.at(p + 1);
    if (next == 'H') {
        // The byte after the H picks the group. The group's 'H' cannot end
        // the string here, nor begin it, so it draws nothing; neither does
        // the '(' of a branch, a hydrogen count or the 'O' of "CHO" (no bond
        // before it). The scan steps over them.
        const unsigned char third = s.at(p + 2);
        switch (third) {
            case '(': BranchRules(s); break;
            case 'O': AldehydeRules(s); break;
            case '2': MethyleneRules(s); break;
            case '3': MethylRules(s); break;
            case '4': MethaneRules(s); break;
            case '-':
            case '=': MethineRules(s); break;
            case TripleBond: AlkyneRules(s); break;
            default: break;
        }
        if (third == '(') s.p += 2 + SideGroupLength(s, p + 3);
        else if (third == 'O' || (third >= '2' && third <= '4')) s.p += 2;
        else if (p + 1 < s.n) s.p += 1;
        return;
    }
    // A methylated carbon may move p past its group; the carbon rules then
    // look at the byte there.
    if (next == '(') MethylatedCarbonRules(s);
    CarbonRules(s);
}

// memcpy for the short strings of formulas, without a call into the C
// library: in blocks of 8 bytes, the last block overlapping the one before
// it, so that no byte before or after the string is read.
void CopyBytes(unsigned char* to, std::string_view from) {
    const size_t size = from.size();
    if (size < 8) {
        for (size_t i = 0; i < size; ++i) to[i] = static_cast<unsigned char>(from[i]);
        return;
    }
    for (size_t i = 0; i + 8 < size; i += 8) std::memcpy(to + i, from.data() + i, 8);
    std::memcpy(to + size - 8, from.data() + size - 8, 8);
}

}  // namespace

void DrawStructure(Canvas& canvas, std::string_view S, int32_t X, int32_t Y) {
    if (S.empty()) return;
    // The bytes between 0 bytes that every read beside them finds; on the
    // stack for any formula a user writes, on the heap beyond that.
    constexpr size_t kOnStack = 4096;
    std::array<unsigned char, kOnStack + 2 * kReadReach> onStack;
    std::vector<unsigned char> onHeap;
    unsigned char* padded = onStack.data();
    if (S.size() > kOnStack) {
        onHeap.resize(S.size() + 2 * kReadReach);
        padded = onHeap.data();
    }
    std::memset(padded, 0, kReadReach);
    CopyBytes(padded + kReadReach, S);
    std::memset(padded + kReadReach + S.size(), 0, kReadReach);
    Scan s(canvas, S, padded, X, Y);
    const unsigned char* positions = padded + kReadReach - 1;  // positions[p]: the byte at p
    // Every rule group draws only at its own bytes: the carbon rules at 'C'
    // (the chain groups and branches at "CH", the methylated carbons at
    // "C(", the other carbon rules at any other 'C'), the terminal hydrogen
    // at an 'H' that ends the string, the leading groups at an 'H' or '(' in
    // position 1, the bond rules at a bond character, the chain atoms at an
    // 'O' or 'N' after a bond. So the byte at p picks the groups worth
    // trying, which keep their usual order; the rest draw nothing.
    for (int64_t p = 1; p <= s.n; ++p) {
        const ByteKind kind = kByteKinds[positions[p]];
        if (kind == ByteKind::kNothing) continue;
        s.p = p;
        switch (kind) {
            case ByteKind::kCarbon: CarbonRulesAt(s); break;
            case ByteKind::kHydrogen:
                if (p == s.n) TerminalHydrogenRule(s);
                if (p == 1) LeadingGroupRules(s);
                break;
            case ByteKind::kOpening:
                if (p == 1) LeadingGroupRules(s);
                break;
            case ByteKind::kSingleBond: SingleBondRules(s); break;
            case ByteKind::kDoubleBond: DoubleBondRules(s); break;
            case ByteKind::kTripleBond: TripleBondRules(s); break;
            case ByteKind::kChainAtom:
                if (IsBondChar(positions[p - 1])) ChainAtomRules(s);
                break;
            case ByteKind::kNothing: break;
        }
        p = s.p;
        // Most groups are followed by a single bond: its rules are tried at
        // once, without looking its byte up again.
        if (positions[p + 1] == '-') {
            s.p = ++p;
            SingleBondRules(s);
            p = s.p;
        }
    }
}

}  // namespace molvana
