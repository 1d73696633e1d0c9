// A hydrogen that ends the string after '-', and the groups that can open
// it: a hydrogen "H-", or a substituent "(OH)-", "(SH)-", "(NH2)-", "(NO2)-",
// "(Br)-", "(Cl)-", "(I)-", "(F)-". A leading group is drawn whole at position 1 and then moves the
// cursor left, so that the rest of the formula follows right after it.
#include "core/render/scan.h"

namespace molvana {

namespace {

// "H-" at the start.
void LeadingHydrogen(Scan& s) {
    const Pen pen = s.atCursor();
    pen.label(20, 40, s.text(1));
    pen.line(33, 54, 48, 54);
    s.moveX(-5);
}

// "(NH2)-" at the start: the N with its two hydrogens (text S[3]) to the
// upper and lower left. The bond to the right is the stroke of the '-'.
void LeadingNitrogen(Scan& s) {
    s.moveX(20);
    const Pen pen = s.atCursor();
    pen.label(35, 40, s.text(2));  // N
    pen.label(-5, 70, s.text(3));  // lower H
    pen.label(-5, 10, s.text(3));  // upper H
    pen.line(11, 28, 31, 48);
    pen.line(11, 81, 31, 61);
    s.moveX(-40);
}

// "(NO2)-" at the start: the mirror image of the side nitro group, the
// oxygens to the upper and lower left of the N+.
void LeadingNitro(Scan& s) {
    s.moveX(20);
    const Pen pen = s.atCursor();
    pen.label(35, 40, s.text(2));  // N
    pen.label(-5, 10, s.text(3));  // upper O
    pen.label(-5, 70, s.text(3));  // lower O
    pen.line(11, 28, 31, 48);
    pen.line(7, 32, 27, 52);
    pen.line(11, 81, 31, 61);
    pen.line(42, 42, 48, 42);  // + at the N
    pen.line(45, 39, 45, 45);
    pen.line(-14, 74, -8, 74);  // - at the lower O
    pen.line(-4, 15, 3, 15);    // lone pairs of the upper O
    pen.line(-9, 20, -9, 27);
    pen.line(-4, 95, 3, 95);  // lone pairs of the lower O
    pen.line(-9, 80, -9, 87);
    pen.line(9, 80, 9, 87);
    s.moveX(-40);
}

// "(OH)-" or "(SH)-" at the start: H, O or S with its lone-pair strokes, and
// both bonds.
// Before a ring "(C6H6)" the cursor stays 20 pixels further right, so that
// the ring's left corner meets the bond. Before a group written without a
// parenthesis, such as "(OH)-CH2-", it does too, so that the group stands
// where it stands after "(OH)-(CH2", at the end of the bond.
void LeadingOxygen(Scan& s) {
    const Pen pen = s.atCursor();
    pen.label(15, 40, s.text(3));  // H
    pen.label(45, 40, s.text(2));  // O
    pen.line(28, 54, 39, 54);
    pen.line(60, 54, 76, 54);
    pen.line(46, 45, 53, 45);
    pen.line(46, 65, 53, 65);
    s.moveX(-58);
    if (s.at(6) == '(' && s.at(7) == 'C' && s.at(8) == '6') s.moveX(20);
    if (s.at(5) == '-' && s.at(6) != '(') s.moveX(20);
}

// "(Br)-" and "(Cl)-" at the start: the two letters and the bond.
void LeadingTwoLetterHalogen(Scan& s) {
    const Pen pen = s.atColumn();
    pen.label(-5, 40, s.text2(2));
    pen.line(18, 54, 33, 54);
    s.moveX(-58);
}

// "(I)-" and "(F)-" at the start.
void LeadingOneLetterHalogen(Scan& s) {
    const Pen pen = s.atColumn();
    pen.label(10, 40, s.text(2));
    pen.line(18, 54, 33, 54);
    s.moveX(-38);
}

}  // namespace

void TerminalHydrogenRule(Scan& s) {
    const int64_t p = s.p;
    const Pen pen = s.atColumn();
    if (s.at(p) == 'H' && p == s.n && s.at(p - 1) == '-') pen.label(-30, 40, s.text(p));
}

void LeadingGroupRules(Scan& s) {
    if (s.p != 1) return;
    if (s.at(1) == 'H') {
        LeadingHydrogen(s);
        return;
    }
    if (s.at(1) != '(') return;
    // The group's bytes after its '(' draw nothing where they stand.
    const int64_t length = SideGroupLength(s, 2);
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
    s.p = 1 + length;
}

}  // namespace molvana
