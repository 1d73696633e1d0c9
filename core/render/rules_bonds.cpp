// Rules at a bond character: the stroke of a single bond, the short stroke
// before a final hydrogen, a substituent in parentheses after a single bond
// (drawn whole here from the bytes that follow), the bond into a benzene
// ring, the two strokes of a double bond and a triple bond near the end.
// None of them moves the cursor.
#include "core/render/scan.h"

namespace molvana {

namespace {

void SingleBondStroke(const Pen& pen) { pen.line(-28, 54, 12, 54); }

// A stroke before every '-' except where another rule draws that bond: before
// '(', after a leading "H" (p = 2), before the last byte, after a leading
// halogen (p = 4 after "(I)" or "(F)", p = 5 after "(Br)" or "(Cl)") and
// after a leading "(OH)" or "(SH)" (p = 5), which draws its bond to the right
// itself.
bool NeedsSingleBondStroke(const Scan& s) {
    const int64_t p = s.p;
    if (s.at(p + 1) == '(' || p == 2 || s.n == p + 1) return false;
    if (p > 5) return true;  // the common case: no leading group before it
    const bool afterLeadingHalogen = (p == 4 || p == 5) && IsHalogenLetter(s.at(p - 2));
    const bool afterLeadingOxygen =
        p == 5 && s.at(1) == '(' && (s.at(2) == 'O' || s.at(2) == 'S') && s.at(3) == 'H' && s.at(4) == ')';
    return !afterLeadingHalogen && !afterLeadingOxygen;
}

// "-H" ending the string.
void TerminalHydrogenStroke(Scan& s) { s.line(s.col(-30), s.row(54), s.col(-15), s.row(54)); }

// "-(NH2)": N with its two hydrogens (text S[p+3]) up and down to the right.
void SideNitrogen(Scan& s) {
    const int64_t p = s.p;
    const Pen pen = s.atColumn();
    pen.label(20, 40, s.text(p + 2));  // N
    pen.label(58, 70, s.text(p + 3));  // lower H
    pen.label(58, 10, s.text(p + 3));  // upper H
    pen.line(32, 48, 52, 28);
    pen.line(32, 61, 52, 81);
    SingleBondStroke(pen);
}

// "-(NO2)": N+ with the doubly bonded O up and the O- down to the right,
// the charges and the oxygens' lone pairs as short strokes beside them.
void SideNitro(Scan& s) {
    const int64_t p = s.p;
    const Pen pen = s.atColumn();
    pen.label(20, 40, s.text(p + 2));  // N
    pen.label(58, 10, s.text(p + 3));  // upper O
    pen.label(58, 70, s.text(p + 3));  // lower O
    pen.line(30, 45, 50, 25);
    pen.line(34, 48, 54, 28);
    pen.line(32, 61, 52, 81);
    pen.line(13, 42, 19, 42);  // + at the N
    pen.line(16, 39, 16, 45);
    pen.line(70, 74, 75, 74);  // - at the lower O
    pen.line(59, 15, 66, 15);  // lone pairs of the upper O
    pen.line(72, 20, 72, 27);
    pen.line(59, 95, 66, 95);  // lone pairs of the lower O
    pen.line(72, 80, 72, 87);
    pen.line(54, 80, 54, 87);
    SingleBondStroke(pen);
}

// "-(OH)" and "-(SH)": O or S with its lone-pair strokes, then H.
void SideOxygen(Scan& s) {
    const int64_t p = s.p;
    const Pen pen = s.atColumn();
    pen.label(-5, 40, s.text(p + 2));  // O
    pen.label(25, 40, s.text(p + 3));  // H
    pen.line(20, 54, 9, 54);
    pen.line(-27, 54, -11, 54);
    pen.line(-4, 45, 3, 45);
    pen.line(-4, 65, 3, 65);
}

// "-(Br)" and "-(Cl)".
void SideTwoLetterHalogen(Scan& s) {
    const Pen pen = s.atColumn();
    pen.label(-5, 40, s.text2(s.p + 2));
    pen.line(-26, 54, -11, 54);
}

// "-(I)" and "-(F)".
void SideOneLetterHalogen(Scan& s) {
    const Pen pen = s.atColumn();
    pen.label(-5, 40, s.text(s.p + 2));
    pen.line(-26, 54, -11, 54);
}

// "-(C6H6)" after a group that the ring's bond stroke belongs to: "CH3",
// "COOH" or "(CH2)", "(C6H6)", an oxygen group, "(NH2)", an azo nitrogen,
// the ester "OOC".
bool RingBondDrawn(const Scan& s) {
    const int64_t p = s.p;
    const bool alcoholSideEster = s.at(p - 1) == 'C' && s.at(p - 2) == 'O' && s.at(p - 3) == 'O';
    const bool azoNitrogen = s.at(p - 1) == 'N' && (s.at(p - 2) == '=' || s.at(p - 2) == '-');
    return s.at(p - 1) == '3' || s.at(p - 4) == 'C' || s.at(p - 2) == '6' || s.at(p - 1) == 'O' ||
           s.at(p - 4) == 'N' || azoNitrogen || alcoholSideEster;
}

void SideSubstituent(Scan& s) {
    const int64_t p = s.p;
    switch (s.at(p + 2)) {
        case 'N':
            if (s.at(p + 3) == 'O') SideNitro(s);
            else SideNitrogen(s);
            break;
        case 'O':
        case 'S': SideOxygen(s); break;
        case 'B': SideTwoLetterHalogen(s); break;
        case 'C':
            if (s.at(p + 3) == 'l') SideTwoLetterHalogen(s);
            if (s.at(p + 3) == '6' && RingBondDrawn(s)) SingleBondStroke(s.atColumn());
            break;
        case 'I':
        case 'F': SideOneLetterHalogen(s); break;
        default: break;
    }
}

void SingleBond(Scan& s) {
    const int64_t p = s.p;
    if (NeedsSingleBondStroke(s)) SingleBondStroke(s.atColumn());
    if (s.at(p + 1) == 'H' && s.n == p + 1) TerminalHydrogenStroke(s);
    if (s.at(p + 1) == '(') {
        SideSubstituent(s);
        // A '(' after position 1 draws nothing; nor does the group it opens.
        s.p = p + 1 + SideGroupLength(s, p + 2);
    }
}

void DoubleBond(Scan& s) {
    const Pen pen = s.atColumn();
    pen.line(-28, 52, 12, 52);
    pen.line(-28, 56, 12, 56);
}

// "ðCH" ending the string: the last two bytes and the triple bond.
void TerminalTripleBond(Scan& s) {
    const int64_t p = s.p;
    if (s.n != p + 2) return;
    const Pen pen = s.atColumn();
    pen.label(80, 40, s.text(p + 2));  // H
    pen.label(40, 40, s.text(p + 1));  // C
    pen.line(55, 54, 70, 54);
    pen.line(-6, 52, 34, 52);
    pen.line(-6, 55, 34, 55);
    pen.line(-6, 58, 34, 58);
}

}  // namespace

void SingleBondRules(Scan& s) { SingleBond(s); }
void DoubleBondRules(Scan& s) { DoubleBond(s); }
void TripleBondRules(Scan& s) { TerminalTripleBond(s); }

}  // namespace molvana
