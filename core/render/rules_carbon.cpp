// Rules at a carbon not followed by a hydrogen: the benzene ring with any
// side groups at its corners, the nitrile group, the oxygen groups "CO",
// "COO" and "COOH", and the carbons beside a triple bond or between two
// double bonds. Each rule fixes S[p+1] to a different byte, so at most one
// of them draws at a position.
#include "core/render/scan.h"

namespace molvana {

namespace {

// "(C6H6)": a hexagon with an inscribed circle, no letters.
void Ring(Scan& s) {
    const Pen pen = s.atColumn();
    pen.line(-27, 54, -7, 89);
    pen.line(-7, 89, 33, 89);
    pen.line(33, 89, 53, 54);
    pen.line(53, 54, 33, 19);
    pen.line(33, 19, -7, 19);
    pen.line(-7, 19, -27, 54);
    s.circle(s.col(13), s.row(54), 25);
    s.moveX(-19);
}

// "CN": C and N 40 pixels apart, three strokes between, one right of the N.
void Nitrile(Scan& s) {
    const int64_t p = s.p;
    const Pen pen = s.atColumn();
    pen.label(0, 40, s.text(p));        // C
    pen.label(40, 40, s.text(p + 1));   // N
    pen.line(15, 52, 34, 52);
    pen.line(15, 55, 34, 55);
    pen.line(15, 58, 34, 58);
    pen.line(53, 48, 53, 61);
}

// The C with its doubly bonded O above it, shared by "CO" and "COO".
void CarbonWithUpperOxygen(const Pen& pen, LabelText carbon, LabelText oxygen) {
    pen.label(0, 40, carbon);
    pen.label(0, -3, oxygen);
}

void UpperOxygenBond(const Pen& pen) {
    pen.line(2, 24, 2, 43);
    pen.line(6, 24, 6, 43);
}

void UpperOxygenLonePairs(const Pen& pen) {
    pen.line(0, 2, -5, 11);
    pen.line(9, 2, 14, 11);
}

// "CO": the O above the C.
void Carbonyl(Scan& s) {
    const int64_t p = s.p;
    const Pen pen = s.atColumn();
    CarbonWithUpperOxygen(pen, s.text(p), s.text(p + 1));
    UpperOxygenBond(pen);
    UpperOxygenLonePairs(pen);
    s.moveX(5);
}

// "COO" not followed by 'H': the second O to the right of the C; its text
// is the byte of the first O.
void Ester(Scan& s) {
    const int64_t p = s.p;
    const Pen pen = s.atColumn();
    const LabelText oxygen = s.text(p + 1);
    CarbonWithUpperOxygen(pen, s.text(p), oxygen);
    pen.label(42, 40, oxygen);  // right O
    UpperOxygenBond(pen);
    pen.line(15, 54, 35, 54);
    pen.line(43, 45, 50, 45);
    pen.line(43, 65, 50, 65);
    UpperOxygenLonePairs(pen);
    s.moveX(25);
}

// "COOH" starting the string: the group drawn to the left of its C.
void LeadingCarboxyl(Scan& s) {
    const int64_t p = s.p;
    s.moveX(50);
    const Pen pen = s.atCursor();
    pen.label(35, 40, s.text(p));       // C
    pen.label(0, 0, s.text(p + 1));     // hydroxyl O
    pen.label(0, 80, s.text(p + 2));    // carbonyl O
    pen.label(-30, 0, s.text(p + 3));   // H
    pen.line(11, 21, 31, 41);
    pen.line(11, 83, 31, 61);
    pen.line(14, 87, 34, 65);
    pen.line(-18, 14, -3, 14);
    pen.line(1, 105, 9, 105);
    pen.line(-4, 90, -4, 100);
    pen.line(1, 5, 9, 5);
    pen.line(1, 25, 9, 25);
    s.moveX(-20);
}

// "COOH" anywhere else: the group drawn to the right of its C.
void Carboxyl(Scan& s) {
    const int64_t p = s.p;
    const Pen pen = s.atColumn();
    pen.label(0, 40, s.text(p));        // C
    pen.label(35, 0, s.text(p + 1));    // hydroxyl O
    pen.label(35, 80, s.text(p + 2));   // carbonyl O
    pen.label(65, 0, s.text(p + 3));    // H
    pen.line(12, 41, 29, 21);
    pen.line(12, 61, 32, 83);
    pen.line(9, 65, 29, 87);
    pen.line(47, 14, 62, 14);
    pen.line(36, 105, 44, 105);
    pen.line(48, 90, 48, 100);
    pen.line(36, 5, 44, 5);
    pen.line(36, 25, 44, 25);
}

// "ðC-": the far carbon of a triple bond, one column further right.
void AfterTripleBond(Scan& s) {
    const Pen pen = s.atColumn();
    pen.label(20, 40, s.text(s.p));
    s.moveX(45);
}

// "-Cð": the near carbon of a triple bond, with the bond's three strokes.
void BeforeTripleBond(Scan& s) {
    const Pen pen = s.atColumn();
    pen.label(0, 40, s.text(s.p));
    pen.line(14, 52, 54, 52);
    pen.line(14, 55, 54, 55);
    pen.line(14, 58, 54, 58);
}

// "=C=": a carbon between two double bonds.
void BetweenDoubleBonds(Scan& s) {
    const Pen pen = s.atColumn();
    pen.label(0, 40, s.text(s.p));
    s.moveX(25);
}

}  // namespace

void CarbonRules(Scan& s) {
    const int64_t p = s.p;
    const unsigned char before = s.at(p - 1);
    const unsigned char next = s.at(p + 1);

    if (next == '6' && before == '(') {
        const bool sideGroups = s.at(p + 4) == '/';
        if (sideGroups) RingCornerGroups(s);
        Ring(s);
        if (sideGroups) SkipRingCornerGroups(s);
        // "6H6)" after the ring's C: digits, an 'H' after one, a ')'.
        else if (s.at(p + 2) == 'H' && s.at(p + 3) == '6' && s.at(p + 4) == ')') s.p = p + 4;
        return;
    }
    if (before == TripleBond && next == '-') AfterTripleBond(s);
    if (before == '-' && next == TripleBond) BeforeTripleBond(s);
    if (before == '=' && next == '=') BetweenDoubleBonds(s);
    // The oxygens and the nitrogen drawn with their carbon follow no bond,
    // and the 'H' of "COOH" no '-', so none of them draws where it stands:
    // the scan passes over them.
    if (next == 'N') {
        Nitrile(s);
        s.p = p + 1;
    } else if (next == 'O') {
        if (s.at(p + 2) != 'O') {
            Carbonyl(s);
            s.p = p + 1;
        } else if (s.at(p + 3) != 'H') {
            Ester(s);
            s.p = p + 2;
        } else {
            if (p == 1) LeadingCarboxyl(s);
            else Carboxyl(s);
            s.p = p + 3;
        }
    }
}

}  // namespace molvana
