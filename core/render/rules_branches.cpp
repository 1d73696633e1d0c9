// A CH group followed by a side group in parentheses: "CH(OH)", "CH(NH2)",
// "CH(CH3)", "CH(C2H5)", "CH(Br)", "CH(Cl)". The carbon, its hydrogen and
// the side group stand in one column; afterwards the cursor moves left. The
// five rules are all tried, each with the cursor the earlier ones left.
// Methyl and ethyl branches side by side take turns below and above the
// chain, and an amino branch beside one hanging below turns upwards
// (branch_sides.h), so that the side groups' hydrogens stay apart.
#include "core/render/branch_sides.h"
#include "core/render/methyl_groups.h"
#include "core/render/scan.h"

namespace molvana {

namespace {

// CH(OH): hydrogen below, OH above with the oxygen's two lone-pair strokes.
void HydroxyBranch(Scan& s) {
    const int64_t p = s.p;
    if (!(s.at(p + 3) == 'O' && s.at(p + 4) == 'H')) return;
    const Pen pen = s.atColumn();
    pen.label(0, 40, s.text(p));       // C
    pen.label(0, 80, s.text(p + 1));   // H below
    pen.label(0, -3, s.text(p + 3));   // O above
    pen.label(0, -40, s.text(p + 4));  // H above the O
    pen.line(4, 66, 4, 81);
    pen.line(4, 24, 4, 43);
    pen.line(4, 0, 4, -15);
    pen.line(-5, 6, -5, 17);
    pen.line(13, 6, 13, 17);
    s.moveX(-75);
}

// The hydrogen below the carbon at p, as the hydroxy branch draws it.
void HydrogenBelow(Scan& s) {
    const Pen pen = s.atColumn();
    pen.label(0, 80, s.text(s.p + 1));
    pen.line(4, 66, 4, 81);
}


// CH(NH2) after a methyl branch: hydrogen below, the nitrogen above with
// its two hydrogens spread upwards.
void NitrogenBranchAbove(Scan& s) {
    const int64_t p = s.p;
    s.label(s.col(0), s.row(40), s.text(p));      // C
    HydrogenBelow(s);
    s.label(s.col(0), s.row(-3), s.text(p + 3));  // N above
    s.label(s.col(-25), s.row(-38), s.text(p + 4));
    s.label(s.col(25), s.row(-38), s.text(p + 4));
    s.line(s.col(4), s.row(24), s.col(4), s.row(43));
    s.line(s.col(-5), s.row(0), s.col(-15), s.row(-15));
    s.line(s.col(15), s.row(0), s.col(25), s.row(-15));
    s.moveX(-95);
}

// CH(CH3) after a methyl branch: hydrogen below, the methyl group above.
void MethylBranchAbove(Scan& s) {
    const int64_t p = s.p;
    const Pen pen = s.atColumn();
    pen.label(0, 40, s.text(p));  // C
    HydrogenBelow(s);
    MethylAbove(s, p + 3, p + 4);
    s.moveX(-95);
}

// CH(NH2): hydrogen above, nitrogen below with two hydrogens spread out.
// Both nitrogen hydrogens take their text from S[p+4], whatever it is.
void NitrogenBranch(Scan& s) {
    const int64_t p = s.p;
    if (s.at(p + 3) != 'N') return;
    if (AminoTurnsUpward(s, p)) {
        NitrogenBranchAbove(s);
        return;
    }
    const Pen pen = s.atColumn();
    pen.label(0, 40, s.text(p));       // C
    pen.label(0, 0, s.text(p + 1));    // H above
    pen.label(0, 80, s.text(p + 3));   // N below
    pen.label(-25, 115, s.text(p + 4));
    pen.label(25, 115, s.text(p + 4));
    pen.line(4, 26, 4, 41);
    pen.line(4, 66, 4, 85);
    pen.line(-5, 105, -15, 120);
    pen.line(15, 105, 25, 120);
    s.moveX(-95);
}

// CH(CH3): hydrogen above, a methyl group below with hydrogens right, left
// and below, all three from S[p+4].
void MethylBranch(Scan& s) {
    const int64_t p = s.p;
    if (!(s.at(p + 3) == 'C' && s.at(p + 4) == 'H')) return;
    if (BranchTurnsUpward(s, p)) {
        MethylBranchAbove(s);
        return;
    }
    const Pen pen = s.atColumn();
    pen.label(0, 40, s.text(p));       // C
    pen.label(0, 0, s.text(p + 1));    // H above
    pen.label(0, 100, s.text(p + 3));  // branch C
    pen.label(40, 100, s.text(p + 4));
    pen.label(-40, 100, s.text(p + 4));
    pen.label(0, 140, s.text(p + 4));
    pen.line(4, 26, 4, 41);
    pen.line(4, 66, 4, 103);
    pen.line(16, 114, 31, 114);
    pen.line(-24, 114, -9, 114);
    pen.line(4, 128, 4, 143);
    s.moveX(-95);
}

// A carbon of an ethyl branch at `row` below or above the chain: its C
// with hydrogens right and left (text S[h]).
void BranchCarbon(Scan& s, int64_t row, int64_t c, int64_t h) {
    const Pen pen = s.atColumn();
    pen.label(0, row, s.text(c));
    pen.label(40, row, s.text(h));
    pen.label(-40, row, s.text(h));
    pen.line(16, row + 14, 31, row + 14);
    pen.line(-24, row + 14, -9, row + 14);
}

// CH(C2H5) taking its turn above the chain: hydrogen below, the ethyl
// group standing above as the mirror image of the one hanging below.
void EthylBranchAbove(Scan& s, int64_t c, int64_t h) {
    s.label(s.col(0), s.row(40), s.text(s.p));  // C
    HydrogenBelow(s);
    BranchCarbon(s, -20, c, h);
    s.line(s.col(4), s.row(41), s.col(4), s.row(5));
    BranchCarbon(s, -80, c, h);
    s.line(s.col(4), s.row(-17), s.col(4), s.row(-55));
    s.label(s.col(0), s.row(-120), s.text(h));
    s.line(s.col(4), s.row(-80), s.col(4), s.row(-95));
    s.moveX(-115);
}

// CH(C2H5): hydrogen above, the ethyl group hanging below as two carbons
// one under the other, spaced as the methyl branch's, the last with a
// third hydrogen at the end (all hydrogens from S[p+5]); above instead
// when it takes its turn there. X moves by -115, so that the next bond
// starts as after "CH(CH3)".
void EthylBranch(Scan& s) {
    const int64_t p = s.p;
    if (p + 6 > s.n || s.run(p + 3, p + 6) != "C2H5") return;
    const int64_t c = p + 3, h = p + 5;
    if (BranchTurnsUpward(s, p)) {
        EthylBranchAbove(s, c, h);
        return;
    }
    s.label(s.col(0), s.row(40), s.text(p));     // C
    s.label(s.col(0), s.row(0), s.text(p + 1));  // H above
    s.line(s.col(4), s.row(26), s.col(4), s.row(41));
    BranchCarbon(s, 100, c, h);
    s.line(s.col(4), s.row(66), s.col(4), s.row(103));
    BranchCarbon(s, 160, c, h);
    s.line(s.col(4), s.row(128), s.col(4), s.row(163));
    s.label(s.col(0), s.row(200), s.text(h));
    s.line(s.col(4), s.row(188), s.col(4), s.row(203));
    s.moveX(-115);
}

// CH(Br), CH(Cl): hydrogen below, the two halogen letters above.
void HalogenBranch(Scan& s) {
    const int64_t p = s.p;
    if (!IsHalogenLetter(s.at(p + 4))) return;
    const Pen pen = s.atColumn();
    pen.label(0, 40, s.text(p));        // C
    pen.label(0, 80, s.text(p + 1));    // H below
    pen.label(0, -3, s.text(p + 3));    // first halogen letter
    pen.label(15, -3, s.text(p + 4));   // second halogen letter
    pen.line(4, 66, 4, 81);
    pen.line(4, 24, 4, 43);
    s.moveX(-75);
}

}  // namespace

// A methyl group below the carbon: its C with hydrogens right, left and
// below (text S[h]), and the bond up to the carbon.
void MethylBelow(Scan& s, int64_t c, int64_t h) {
    const Pen pen = s.atColumn();
    pen.label(0, 100, s.text(c));
    pen.label(40, 100, s.text(h));
    pen.label(-40, 100, s.text(h));
    pen.label(0, 140, s.text(h));
    pen.line(4, 66, 4, 103);
    pen.line(16, 114, 31, 114);
    pen.line(-24, 114, -9, 114);
    pen.line(4, 128, 4, 143);
}

// The mirror image: a methyl group above the carbon.
void MethylAbove(Scan& s, int64_t c, int64_t h) {
    const Pen pen = s.atColumn();
    pen.label(0, -20, s.text(c));
    pen.label(40, -20, s.text(h));
    pen.label(-40, -20, s.text(h));
    pen.label(0, -60, s.text(h));
    pen.line(4, 41, 4, 5);
    pen.line(16, -6, 31, -6);
    pen.line(-24, -6, -9, -6);
    pen.line(4, -20, 4, -35);
}

void BranchRules(Scan& s) {
    HydroxyBranch(s);
    NitrogenBranch(s);
    MethylBranch(s);
    EthylBranch(s);
    HalogenBranch(s);
}

}  // namespace molvana
