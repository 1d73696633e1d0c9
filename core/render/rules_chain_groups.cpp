// A CH group followed by 'O', '-', '=', 0xF0 or a hydrogen count: "CHO",
// "CH-", "CH=", "CHð", "CH2", "CH3", "CH4". The digit is never drawn: it
// decides how many hydrogens stand around the carbon. A group that starts
// the string has its hydrogens on the left, one that ends it on the right.
#include "core/render/scan.h"

namespace molvana {

namespace {

bool IsFirst(const Scan& s) { return s.p == 1; }
bool IsLast(const Scan& s) { return s.n == s.p + 2; }  // the digit ends the string
bool IsInner(const Scan& s) { return s.p > 1 && s.n > s.p + 2; }

// "CHO" at the start: H upper left, C, O lower left with a double bond.
void LeadingAldehyde(Scan& s) {
    const int64_t p = s.p;
    const Pen pen = s.atCursor();
    pen.label(0, 5, s.text(p + 1));    // H
    pen.label(35, 40, s.text(p));      // C
    pen.label(0, 78, s.text(p + 2));   // O
    pen.line(11, 21, 31, 41);
    pen.line(11, 83, 31, 61);
    pen.line(14, 87, 34, 65);
    pen.line(1, 105, 9, 105);
    pen.line(-4, 90, -4, 100);
}

// "CHO" anywhere else: the mirror image, H upper right, O lower right.
void TrailingAldehyde(Scan& s) {
    const int64_t p = s.p;
    const Pen pen = s.atColumn();
    pen.label(35, 0, s.text(p + 1));    // H
    pen.label(0, 40, s.text(p));        // C
    pen.label(35, 80, s.text(p + 2));   // O
    pen.line(12, 41, 29, 21);
    pen.line(12, 61, 32, 83);
    pen.line(9, 65, 29, 87);
    pen.line(36, 105, 44, 105);
    pen.line(48, 90, 48, 100);
}

// "CH-" or "CH=": the chain carbon with its hydrogen above.
void Methine(Scan& s) {
    const int64_t p = s.p;
    const Pen pen = s.atColumn();
    pen.label(0, 0, s.text(p + 1));   // H
    pen.label(0, 40, s.text(p));      // C
    pen.line(4, 26, 4, 41);
    s.moveX(5);
}

// "CHð" at the start: H, C and the three strokes of the triple bond.
void LeadingAlkyne(Scan& s) {
    const int64_t p = s.p;
    const Pen pen = s.atCursor();
    pen.label(20, 40, s.text(p + 1));  // H
    pen.label(60, 40, s.text(p));      // C
    pen.line(38, 55, 53, 55);
    pen.line(75, 52, 115, 52);
    pen.line(75, 55, 115, 55);
    pen.line(75, 58, 115, 58);
    s.moveX(20);
}

// "CH2" at the start: hydrogens upper and lower left.
void LeadingMethylene(Scan& s) {
    const int64_t p = s.p;
    const Pen pen = s.atCursor();
    const LabelText h = s.text(p + 1);
    pen.label(0, 0, h);             // upper H
    pen.label(35, 40, s.text(p));   // C
    pen.label(0, 80, h);            // lower H
    pen.line(14, 21, 31, 41);
    pen.line(14, 86, 31, 66);
}

// "CH2" inside the chain: hydrogens above and below.
void InnerMethylene(Scan& s) {
    const int64_t p = s.p;
    const Pen pen = s.atColumn();
    const LabelText h = s.text(p + 1);
    pen.label(0, 40, s.text(p));   // C
    pen.label(0, 0, h);            // upper H
    pen.label(0, 80, h);           // lower H
    pen.line(4, 66, 4, 81);
    pen.line(4, 26, 4, 41);
    s.moveX(-18);
}

// "CH2" at the end: the cursor moves first; hydrogens upper and lower right.
void TrailingMethylene(Scan& s) {
    const int64_t p = s.p;
    s.moveX(-18);
    const Pen pen = s.atColumn();
    const LabelText h = s.text(p + 1);
    pen.label(20, 40, s.text(p));   // C
    pen.label(55, 0, h);            // upper H
    pen.label(55, 80, h);           // lower H
    pen.line(35, 65, 52, 85);
    pen.line(35, 45, 52, 25);
}

// "CH3" at the start: hydrogens above, left and below.
void LeadingMethyl(Scan& s) {
    const int64_t p = s.p;
    const Pen pen = s.atCursor();
    const LabelText h = s.text(p + 1);
    pen.label(35, 0, h);            // upper H
    pen.label(35, 40, s.text(p));   // C
    pen.label(0, 40, h);            // left H
    pen.label(35, 80, h);           // lower H
    pen.line(39, 25, 39, 40);
    pen.line(15, 54, 30, 54);
    pen.line(39, 86, 39, 71);
}

// "CH3" at the end: hydrogens right, above and below.
void TrailingMethyl(Scan& s) {
    const int64_t p = s.p;
    const Pen pen = s.atColumn();
    const LabelText h = s.text(p + 1);
    pen.label(0, 40, s.text(p));   // C
    pen.label(35, 40, h);          // right H
    pen.label(0, 0, h);            // upper H
    pen.label(0, 80, h);           // lower H
    pen.line(4, 25, 4, 40);
    pen.line(15, 54, 30, 54);
    pen.line(4, 86, 4, 71);
}

// "CH4": four hydrogens; the left one is placed from the cursor alone.
void Methane(Scan& s) {
    const int64_t p = s.p;
    s.label(s.col(20), s.row(40), s.text(p));       // C
    s.label(s.fromX(0), s.row(40), s.text(p + 1));  // left H
    s.label(s.col(55), s.row(40), s.text(p + 1));   // right H
    s.label(s.col(20), s.row(0), s.text(p + 1));    // upper H
    s.label(s.col(20), s.row(80), s.text(p + 1));   // lower H
    s.line(s.col(24), s.row(25), s.col(24), s.row(40));
    s.line(s.fromX(15), s.row(54), s.fromX(30), s.row(54));
    s.line(s.col(35), s.row(54), s.col(50), s.row(54));
    s.line(s.col(24), s.row(86), s.col(24), s.row(71));
}

}  // namespace

void AldehydeRules(Scan& s) {
    if (IsFirst(s)) LeadingAldehyde(s);
    else TrailingAldehyde(s);
}

void MethineRules(Scan& s) { Methine(s); }

void AlkyneRules(Scan& s) {
    if (IsFirst(s)) LeadingAlkyne(s);
}

void MethyleneRules(Scan& s) {
    if (IsFirst(s)) LeadingMethylene(s);
    if (IsInner(s)) InnerMethylene(s);
    if (IsLast(s)) TrailingMethylene(s);
}

void MethylRules(Scan& s) {
    if (IsFirst(s)) LeadingMethyl(s);
    if (IsLast(s)) TrailingMethyl(s);
}

void MethaneRules(Scan& s) { Methane(s); }

}  // namespace molvana
