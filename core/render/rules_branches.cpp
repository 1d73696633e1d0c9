// A CH group followed by a side group in parentheses: "CH(OH)", "CH(NH2)",
// "CH(CH3)", "CH(Br)", "CH(Cl)". The carbon, its hydrogen and the side group
// stand in one column; afterwards the cursor moves left. The four rules are
// all tried, each with the cursor the earlier ones left. Right after a
// methyl branch, whose methyl group hangs below, an amino or methyl branch
// turns upwards, so that the two side groups' hydrogens stay apart.
//
// A carbon without hydrogen carrying methyl groups, "C(CH3)" and
// "C(CH3)2": the first methyl group below, the second above.
#include "core/render/scan.h"

namespace molvana {

namespace {

// CH(OH): hydrogen below, OH above with the oxygen's two lone-pair strokes.
void HydroxyBranch(Scan& s) {
    const int64_t p = s.p;
    if (!(s.at(p + 3) == 'O' && s.at(p + 4) == 'H')) return;
    s.label(s.col(0), s.row(40), s.text(p));       // C
    s.label(s.col(0), s.row(80), s.text(p + 1));   // H below
    s.label(s.col(0), s.row(-3), s.text(p + 3));   // O above
    s.label(s.col(0), s.row(-40), s.text(p + 4));  // H above the O
    s.line(s.col(4), s.row(66), s.col(4), s.row(81));
    s.line(s.col(4), s.row(24), s.col(4), s.row(43));
    s.line(s.col(4), s.row(0), s.col(4), s.row(-15));
    s.line(s.col(-5), s.row(6), s.col(-5), s.row(17));
    s.line(s.col(13), s.row(6), s.col(13), s.row(17));
    s.moveX(-75);
}

// Whether the group at p follows "CH(CH3)-".
bool AfterMethylBranch(const Scan& s) {
    const int64_t p = s.p;
    return s.at(p - 1) == '-' && s.at(p - 2) == ')' && s.at(p - 3) == '3' && s.at(p - 4) == 'H' &&
           s.at(p - 5) == 'C' && s.at(p - 6) == '(' && s.at(p - 7) == 'H';
}

// The hydrogen below the carbon at p, as the hydroxy branch draws it.
void HydrogenBelow(Scan& s) {
    s.label(s.col(0), s.row(80), s.text(s.p + 1));
    s.line(s.col(4), s.row(66), s.col(4), s.row(81));
}

// A methyl group below the carbon: its C with hydrogens right, left and
// below (text S[h]), and the bond up to the carbon.
void MethylBelow(Scan& s, int64_t c, int64_t h) {
    s.label(s.col(0), s.row(100), s.text(c));
    s.label(s.col(40), s.row(100), s.text(h));
    s.label(s.col(-40), s.row(100), s.text(h));
    s.label(s.col(0), s.row(140), s.text(h));
    s.line(s.col(4), s.row(66), s.col(4), s.row(103));
    s.line(s.col(16), s.row(114), s.col(31), s.row(114));
    s.line(s.col(-24), s.row(114), s.col(-9), s.row(114));
    s.line(s.col(4), s.row(128), s.col(4), s.row(143));
}

// The mirror image: a methyl group above the carbon.
void MethylAbove(Scan& s, int64_t c, int64_t h) {
    s.label(s.col(0), s.row(-20), s.text(c));
    s.label(s.col(40), s.row(-20), s.text(h));
    s.label(s.col(-40), s.row(-20), s.text(h));
    s.label(s.col(0), s.row(-60), s.text(h));
    s.line(s.col(4), s.row(41), s.col(4), s.row(5));
    s.line(s.col(16), s.row(-6), s.col(31), s.row(-6));
    s.line(s.col(-24), s.row(-6), s.col(-9), s.row(-6));
    s.line(s.col(4), s.row(-20), s.col(4), s.row(-35));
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
    s.label(s.col(0), s.row(40), s.text(p));  // C
    HydrogenBelow(s);
    MethylAbove(s, p + 3, p + 4);
    s.moveX(-95);
}

// CH(NH2): hydrogen above, nitrogen below with two hydrogens spread out.
// Both nitrogen hydrogens take their text from S[p+4], whatever it is.
void NitrogenBranch(Scan& s) {
    const int64_t p = s.p;
    if (s.at(p + 3) != 'N') return;
    if (AfterMethylBranch(s)) {
        NitrogenBranchAbove(s);
        return;
    }
    s.label(s.col(0), s.row(40), s.text(p));       // C
    s.label(s.col(0), s.row(0), s.text(p + 1));    // H above
    s.label(s.col(0), s.row(80), s.text(p + 3));   // N below
    s.label(s.col(-25), s.row(115), s.text(p + 4));
    s.label(s.col(25), s.row(115), s.text(p + 4));
    s.line(s.col(4), s.row(26), s.col(4), s.row(41));
    s.line(s.col(4), s.row(66), s.col(4), s.row(85));
    s.line(s.col(-5), s.row(105), s.col(-15), s.row(120));
    s.line(s.col(15), s.row(105), s.col(25), s.row(120));
    s.moveX(-95);
}

// CH(CH3): hydrogen above, a methyl group below with hydrogens right, left
// and below, all three from S[p+4].
void MethylBranch(Scan& s) {
    const int64_t p = s.p;
    if (!(s.at(p + 3) == 'C' && s.at(p + 4) == 'H')) return;
    if (AfterMethylBranch(s)) {
        MethylBranchAbove(s);
        return;
    }
    s.label(s.col(0), s.row(40), s.text(p));       // C
    s.label(s.col(0), s.row(0), s.text(p + 1));    // H above
    s.label(s.col(0), s.row(100), s.text(p + 3));  // branch C
    s.label(s.col(40), s.row(100), s.text(p + 4));
    s.label(s.col(-40), s.row(100), s.text(p + 4));
    s.label(s.col(0), s.row(140), s.text(p + 4));
    s.line(s.col(4), s.row(26), s.col(4), s.row(41));
    s.line(s.col(4), s.row(66), s.col(4), s.row(103));
    s.line(s.col(16), s.row(114), s.col(31), s.row(114));
    s.line(s.col(-24), s.row(114), s.col(-9), s.row(114));
    s.line(s.col(4), s.row(128), s.col(4), s.row(143));
    s.moveX(-95);
}

// CH(Br), CH(Cl): hydrogen below, the two halogen letters above.
void HalogenBranch(Scan& s) {
    const int64_t p = s.p;
    if (!IsHalogenLetter(s.at(p + 4))) return;
    s.label(s.col(0), s.row(40), s.text(p));        // C
    s.label(s.col(0), s.row(80), s.text(p + 1));    // H below
    s.label(s.col(0), s.row(-3), s.text(p + 3));    // first halogen letter
    s.label(s.col(15), s.row(-3), s.text(p + 4));   // second halogen letter
    s.line(s.col(4), s.row(66), s.col(4), s.row(81));
    s.line(s.col(4), s.row(24), s.col(4), s.row(43));
    s.moveX(-75);
}

// "C(CH3)": the carbon with its methyl group below.
void MethylatedCarbon(Scan& s) {
    const int64_t p = s.p;
    s.label(s.col(0), s.row(40), s.text(p));  // C
    MethylBelow(s, p + 2, p + 3);
    s.moveX(-78);
}

// "C(CH3)2": the carbon with one methyl group below and one above.
void DimethylatedCarbon(Scan& s) {
    const int64_t p = s.p;
    s.label(s.col(0), s.row(40), s.text(p));  // C
    MethylBelow(s, p + 2, p + 3);
    MethylAbove(s, p + 2, p + 3);
    s.moveX(-98);
}

}  // namespace

void MethylatedCarbonRules(Scan& s) {
    const int64_t p = s.p;
    if (!(s.at(p + 2) == 'C' && s.at(p + 3) == 'H' && s.at(p + 4) == '3' && s.at(p + 5) == ')')) return;
    if (s.at(p + 6) == '2') DimethylatedCarbon(s);
    else MethylatedCarbon(s);
}

void BranchRules(Scan& s) {
    HydroxyBranch(s);
    NitrogenBranch(s);
    MethylBranch(s);
    HalogenBranch(s);
}

}  // namespace molvana
