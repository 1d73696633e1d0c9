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
    s.label(s.col(0), s.row(40), s.text(p));        // C
    s.label(s.col(40), s.row(40), s.text(p + 1));   // N
    s.line(s.col(15), s.row(52), s.col(34), s.row(52));
    s.line(s.col(15), s.row(55), s.col(34), s.row(55));
    s.line(s.col(15), s.row(58), s.col(34), s.row(58));
    s.line(s.col(53), s.row(48), s.col(53), s.row(61));
}

// The C with its doubly bonded O above it, shared by "CO" and "COO".
void CarbonWithUpperOxygen(Scan& s) {
    const int64_t p = s.p;
    s.label(s.col(0), s.row(40), s.text(p));       // C
    s.label(s.col(0), s.row(-3), s.text(p + 1));   // upper O
}

void UpperOxygenBond(Scan& s) {
    s.line(s.col(2), s.row(24), s.col(2), s.row(43));
    s.line(s.col(6), s.row(24), s.col(6), s.row(43));
}

void UpperOxygenLonePairs(Scan& s) {
    s.line(s.col(0), s.row(2), s.col(-5), s.row(11));
    s.line(s.col(9), s.row(2), s.col(14), s.row(11));
}

// "CO": the O above the C.
void Carbonyl(Scan& s) {
    CarbonWithUpperOxygen(s);
    UpperOxygenBond(s);
    UpperOxygenLonePairs(s);
    s.moveX(5);
}

// "COO" not followed by 'H': the second O to the right of the C; its text
// is the byte of the first O.
void Ester(Scan& s) {
    const int64_t p = s.p;
    CarbonWithUpperOxygen(s);
    s.label(s.col(42), s.row(40), s.text(p + 1));  // right O
    UpperOxygenBond(s);
    s.line(s.col(15), s.row(54), s.col(35), s.row(54));
    s.line(s.col(43), s.row(45), s.col(50), s.row(45));
    s.line(s.col(43), s.row(65), s.col(50), s.row(65));
    UpperOxygenLonePairs(s);
    s.moveX(25);
}

// "COOH" starting the string: the group drawn to the left of its C.
void LeadingCarboxyl(Scan& s) {
    const int64_t p = s.p;
    s.moveX(50);
    s.label(s.fromX(35), s.row(40), s.text(p));       // C
    s.label(s.fromX(0), s.row(0), s.text(p + 1));     // hydroxyl O
    s.label(s.fromX(0), s.row(80), s.text(p + 2));    // carbonyl O
    s.label(s.fromX(-30), s.row(0), s.text(p + 3));   // H
    s.line(s.fromX(11), s.row(21), s.fromX(31), s.row(41));
    s.line(s.fromX(11), s.row(83), s.fromX(31), s.row(61));
    s.line(s.fromX(14), s.row(87), s.fromX(34), s.row(65));
    s.line(s.fromX(-18), s.row(14), s.fromX(-3), s.row(14));
    s.line(s.fromX(1), s.row(105), s.fromX(9), s.row(105));
    s.line(s.fromX(-4), s.row(90), s.fromX(-4), s.row(100));
    s.line(s.fromX(1), s.row(5), s.fromX(9), s.row(5));
    s.line(s.fromX(1), s.row(25), s.fromX(9), s.row(25));
    s.moveX(-20);
}

// "COOH" anywhere else: the group drawn to the right of its C.
void Carboxyl(Scan& s) {
    const int64_t p = s.p;
    s.label(s.col(0), s.row(40), s.text(p));        // C
    s.label(s.col(35), s.row(0), s.text(p + 1));    // hydroxyl O
    s.label(s.col(35), s.row(80), s.text(p + 2));   // carbonyl O
    s.label(s.col(65), s.row(0), s.text(p + 3));    // H
    s.line(s.col(12), s.row(41), s.col(29), s.row(21));
    s.line(s.col(12), s.row(61), s.col(32), s.row(83));
    s.line(s.col(9), s.row(65), s.col(29), s.row(87));
    s.line(s.col(47), s.row(14), s.col(62), s.row(14));
    s.line(s.col(36), s.row(105), s.col(44), s.row(105));
    s.line(s.col(48), s.row(90), s.col(48), s.row(100));
    s.line(s.col(36), s.row(5), s.col(44), s.row(5));
    s.line(s.col(36), s.row(25), s.col(44), s.row(25));
}

// "ðC-": the far carbon of a triple bond, one column further right.
void AfterTripleBond(Scan& s) {
    s.label(s.col(20), s.row(40), s.text(s.p));
    s.moveX(45);
}

// "-Cð": the near carbon of a triple bond, with the bond's three strokes.
void BeforeTripleBond(Scan& s) {
    s.label(s.col(0), s.row(40), s.text(s.p));
    s.line(s.col(14), s.row(52), s.col(54), s.row(52));
    s.line(s.col(14), s.row(55), s.col(54), s.row(55));
    s.line(s.col(14), s.row(58), s.col(54), s.row(58));
}

// "=C=": a carbon between two double bonds.
void BetweenDoubleBonds(Scan& s) {
    s.label(s.col(0), s.row(40), s.text(s.p));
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
        return;
    }
    if (next == 'N') Nitrile(s);
    if (next == 'O') {
        if (s.at(p + 2) != 'O') Carbonyl(s);
        else if (s.at(p + 3) != 'H') Ester(s);
        else if (p == 1) LeadingCarboxyl(s);
        else Carboxyl(s);
    }
    if (before == TripleBond && next == '-') AfterTripleBond(s);
    if (before == '-' && next == TripleBond) BeforeTripleBond(s);
    if (before == '=' && next == '=') BetweenDoubleBonds(s);
}

}  // namespace molvana
