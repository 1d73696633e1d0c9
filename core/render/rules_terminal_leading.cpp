// A hydrogen that ends the string after '-', and the groups that can open
// it: a hydrogen "H-", or a substituent "(OH)-", "(SH)-", "(NH2)-", "(NO2)-",
// "(Br)-", "(Cl)-", "(I)-", "(F)-". A leading group is drawn whole at position 1 and then moves the
// cursor left, so that the rest of the formula follows right after it.
#include "core/render/scan.h"

namespace molvana {

namespace {

// "H-" at the start.
void LeadingHydrogen(Scan& s) {
    s.label(s.fromX(20), s.row(40), s.text(1));
    s.line(s.fromX(33), s.row(54), s.fromX(48), s.row(54));
    s.moveX(-5);
}

// "(NH2)-" at the start: the N with its two hydrogens (text S[3]) to the
// upper and lower left. The bond to the right is the stroke of the '-'.
void LeadingNitrogen(Scan& s) {
    s.moveX(20);
    s.label(s.fromX(35), s.row(40), s.text(2));  // N
    s.label(s.fromX(-5), s.row(70), s.text(3));  // lower H
    s.label(s.fromX(-5), s.row(10), s.text(3));  // upper H
    s.line(s.fromX(11), s.row(28), s.fromX(31), s.row(48));
    s.line(s.fromX(11), s.row(81), s.fromX(31), s.row(61));
    s.moveX(-40);
}

// "(NO2)-" at the start: the mirror image of the side nitro group, the
// oxygens to the upper and lower left of the N+.
void LeadingNitro(Scan& s) {
    s.moveX(20);
    s.label(s.fromX(35), s.row(40), s.text(2));  // N
    s.label(s.fromX(-5), s.row(10), s.text(3));  // upper O
    s.label(s.fromX(-5), s.row(70), s.text(3));  // lower O
    s.line(s.fromX(11), s.row(28), s.fromX(31), s.row(48));
    s.line(s.fromX(7), s.row(32), s.fromX(27), s.row(52));
    s.line(s.fromX(11), s.row(81), s.fromX(31), s.row(61));
    s.line(s.fromX(42), s.row(42), s.fromX(48), s.row(42));  // + at the N
    s.line(s.fromX(45), s.row(39), s.fromX(45), s.row(45));
    s.line(s.fromX(-14), s.row(74), s.fromX(-8), s.row(74));  // - at the lower O
    s.line(s.fromX(-4), s.row(15), s.fromX(3), s.row(15));    // lone pairs of the upper O
    s.line(s.fromX(-9), s.row(20), s.fromX(-9), s.row(27));
    s.line(s.fromX(-4), s.row(95), s.fromX(3), s.row(95));  // lone pairs of the lower O
    s.line(s.fromX(-9), s.row(80), s.fromX(-9), s.row(87));
    s.line(s.fromX(9), s.row(80), s.fromX(9), s.row(87));
    s.moveX(-40);
}

// "(OH)-" or "(SH)-" at the start: H, O or S with its lone-pair strokes, and
// both bonds.
// Before a ring "(C6H6)" the cursor stays 20 pixels further right, so that
// the ring's left corner meets the bond. Before a group written without a
// parenthesis, such as "(OH)-CH2-", it does too, so that the group stands
// where it stands after "(OH)-(CH2", at the end of the bond.
void LeadingOxygen(Scan& s) {
    s.label(s.fromX(15), s.row(40), s.text(3));  // H
    s.label(s.fromX(45), s.row(40), s.text(2));  // O
    s.line(s.fromX(28), s.row(54), s.fromX(39), s.row(54));
    s.line(s.fromX(60), s.row(54), s.fromX(76), s.row(54));
    s.line(s.fromX(46), s.row(45), s.fromX(53), s.row(45));
    s.line(s.fromX(46), s.row(65), s.fromX(53), s.row(65));
    s.moveX(-58);
    if (s.at(6) == '(' && s.at(7) == 'C' && s.at(8) == '6') s.moveX(20);
    if (s.at(5) == '-' && s.at(6) != '(') s.moveX(20);
}

// "(Br)-" and "(Cl)-" at the start: the two letters and the bond.
void LeadingTwoLetterHalogen(Scan& s) {
    s.label(s.col(-5), s.row(40), s.text2(2));
    s.line(s.col(18), s.row(54), s.col(33), s.row(54));
    s.moveX(-58);
}

// "(I)-" and "(F)-" at the start.
void LeadingOneLetterHalogen(Scan& s) {
    s.label(s.col(10), s.row(40), s.text(2));
    s.line(s.col(18), s.row(54), s.col(33), s.row(54));
    s.moveX(-38);
}

}  // namespace

void TerminalHydrogenRule(Scan& s) {
    const int64_t p = s.p;
    if (s.at(p) == 'H' && p == s.n && s.at(p - 1) == '-') s.label(s.col(-30), s.row(40), s.text(p));
}

void LeadingGroupRules(Scan& s) {
    if (s.p != 1) return;
    if (s.at(1) == 'H') {
        LeadingHydrogen(s);
        return;
    }
    if (s.at(1) != '(') return;
    switch (s.at(2)) {
        case 'N':
            if (s.at(3) == 'O') LeadingNitro(s);
            else LeadingNitrogen(s);
            break;
        case 'O':
        case 'S': LeadingOxygen(s); break;
        case 'B': LeadingTwoLetterHalogen(s); break;
        case 'C':
            if (s.at(3) == 'l') LeadingTwoLetterHalogen(s);
            break;
        case 'I':
        case 'F': LeadingOneLetterHalogen(s); break;
        default: break;
    }
}

}  // namespace molvana
