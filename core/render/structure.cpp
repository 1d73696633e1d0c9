#include "core/render/structure.h"

#include "core/render/primitives.h"
#include "core/render/scan.h"

namespace molvana {

void DrawStructure(Canvas& canvas, std::string_view S, int32_t X, int32_t Y) {
    if (S.empty()) return;
    Scan s(canvas, S, X, Y);
    for (s.p = 1; s.p <= s.n; ++s.p) {
        // Every rule group draws only at its own bytes: the carbon rules at
        // 'C' (the chain groups and branches at "CH", the methylated carbons
        // at "C(", the other carbon rules at any other 'C'), the terminal
        // hydrogen at an 'H' that ends the string, the leading groups at an
        // 'H' or '(' in position 1, the bond rules at a bond character, the
        // chain atoms at an 'O' or 'N' after a bond. So the bytes at p pick
        // the groups worth trying, which keep their usual order; the other
        // bytes (digits, ')', ...) draw nothing themselves.
        const int64_t p = s.p;
        switch (s.at(p)) {
            case 'C': {
                const unsigned char next = s.at(p + 1);
                if (next == 'H') {
                    const unsigned char third = s.at(p + 2);
                    if (third == '(') BranchRules(s);
                    else ChainGroupRules(s);
                    // The group's 'H' cannot end the string here, nor begin
                    // it, so it draws nothing; neither does the '(' of a
                    // branch, a hydrogen count or the 'O' of "CHO" (no bond
                    // before it). The scan steps over them.
                    if (third == '(' || third == 'O' || (third >= '2' && third <= '4')) s.p += 2;
                    else if (p + 1 < s.n) s.p += 1;
                    break;
                }
                // A methylated carbon may move p past its group; the carbon
                // rules then look at the byte there.
                if (next == '(') MethylatedCarbonRules(s);
                CarbonRules(s);
                break;
            }
            case 'H':
                if (p == s.n) TerminalHydrogenRule(s);
                if (p == 1) LeadingGroupRules(s);
                break;
            case '-':
            case '=':
            case TripleBond: BondCharRules(s); break;
            case '(':
                if (p == 1) LeadingGroupRules(s);
                break;
            case 'O':
            case 'N': ChainAtomRules(s); break;
            default: break;
        }
    }
}

}  // namespace molvana
