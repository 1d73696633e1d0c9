#include "core/render/structure.h"

#include <algorithm>
#include <iterator>

#include "core/render/primitives.h"
#include "core/render/scan.h"

namespace molvana {

namespace {

bool Contains(const unsigned char* first, const unsigned char* last, unsigned char byte) {
    return std::find(first, last, byte) != last;
}

}  // namespace

bool IsHalogenLetter(unsigned char byte) {
    return Contains(std::begin(HalogenLetters), std::end(HalogenLetters), byte);
}

void DrawStructure(Canvas& canvas, std::string_view S, int32_t X, int32_t Y) {
    if (S.empty()) return;
    Scan s(canvas, S, X, Y);
    for (s.p = 1; s.p <= s.n; ++s.p) {
        // Every rule group draws only at its own bytes: the carbon rules at
        // 'C', the terminal hydrogen at 'H', the leading groups at an 'H' or
        // '(' in position 1, the bond rules at a bond character, the chain
        // atoms at an 'O' or 'N' after a bond. So the byte at p picks the
        // groups worth trying, which keep their usual order; the other bytes
        // (digits, ')', ...) draw nothing themselves.
        // 'C', 'H' and '-' are the most frequent bytes, so they come first.
        const unsigned char byte = s.at(s.p);
        if (byte == 'C') {
            if (s.at(s.p + 1) == 'H') {
                if (s.at(s.p + 2) == '(') BranchRules(s);
                else ChainGroupRules(s);
            }
            if (s.at(s.p + 1) == '(') MethylatedCarbonRules(s);
            CarbonRules(s);
        } else if (byte == 'H') {
            TerminalHydrogenRule(s);
            LeadingGroupRules(s);
        } else if (byte == '-' || byte == '=' || byte == TripleBond) {
            BondCharRules(s);
        } else if (byte == '(') {
            LeadingGroupRules(s);
        } else if (byte == 'O' || byte == 'N') {
            ChainAtomRules(s);
        }
    }
}

}  // namespace molvana
