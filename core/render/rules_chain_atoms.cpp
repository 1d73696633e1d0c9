// Atoms other than carbon that stand in the chain between two bonds: the
// ether oxygen "-O-", the ester written from the alcohol's side "-OOC-", the
// nitrogen of an amide or amine "-NH-" and of an azo group "-N=N-". Each
// letter takes the column of its position, and the cursor moves so that the
// next bond starts 14 pixels right of the group's last letter, as it does
// after a carbon group.
#include "core/render/scan.h"

namespace molvana {

namespace {

// A group's end: a bond or the end of the string.
bool EndsAt(const Scan& s, int64_t k) { return IsBondChar(s.at(k)) || k == s.n + 1; }

// The two lone-pair strokes above and below an oxygen at col(k).
void LonePairs(Scan& s, int64_t k) {
    const Pen pen = s.atColumn();
    pen.line(k + 1, 45, k + 8, 45);
    pen.line(k + 1, 65, k + 8, 65);
}

// "-O-": the oxygen with its two lone pairs.
void EtherOxygen(Scan& s) {
    const Pen pen = s.atColumn();
    pen.label(0, 40, s.text(s.p));
    LonePairs(s, 0);
    s.moveX(22);
}

// "-OOC-": the single-bonded oxygen, then the carbon with its doubly bonded
// oxygen above, as the ester "COO" draws it mirrored.
void AlcoholSideEster(Scan& s) {
    const int64_t p = s.p;
    s.label(s.col(0), s.row(40), s.text(p));       // O
    s.label(s.col(42), s.row(40), s.text(p + 2));  // C
    s.label(s.col(42), s.row(-3), s.text(p + 1));  // upper O
    LonePairs(s, 0);
    s.line(s.col(15), s.row(54), s.col(36), s.row(54));
    s.line(s.col(44), s.row(24), s.col(44), s.row(43));
    s.line(s.col(48), s.row(24), s.col(48), s.row(43));
    s.line(s.col(42), s.row(2), s.col(37), s.row(11));
    s.line(s.col(51), s.row(2), s.col(56), s.row(11));
    s.moveX(25);
}

// "-NH-": the nitrogen with its hydrogen below.
void ChainNitrogenWithHydrogen(Scan& s) {
    const int64_t p = s.p;
    const Pen pen = s.atColumn();
    pen.label(0, 40, s.text(p));      // N
    pen.label(0, 80, s.text(p + 1));  // H
    pen.line(4, 66, 4, 81);
    s.moveX(2);
}

// "-N=" or "=N-": the azo nitrogen; its bonds are the strokes of the bond
// characters beside it.
void AzoNitrogen(Scan& s) {
    const Pen pen = s.atColumn();
    pen.label(0, 40, s.text(s.p));
    s.moveX(22);
}

}  // namespace

void ChainAtomRules(Scan& s) {
    const int64_t p = s.p;
    if (!IsBondChar(s.at(p - 1))) return;
    const unsigned char next = s.at(p + 1);
    if (s.at(p) == 'O') {
        if (next == 'O' && s.at(p + 2) == 'C' && EndsAt(s, p + 3)) AlcoholSideEster(s);
        else if (EndsAt(s, p + 1)) EtherOxygen(s);
    } else if (s.at(p) == 'N') {
        if (next == 'H' && EndsAt(s, p + 2)) ChainNitrogenWithHydrogen(s);
        else if (EndsAt(s, p + 1)) AzoNitrogen(s);
    }
}

}  // namespace molvana
