// A CH group followed by a side group in parentheses: "CH(OH)", "CH(NH2)",
// "CH(CH3)", "CH(C2H5)", "CH(Br)", "CH(Cl)". The carbon, its hydrogen and
// the side group stand in one column; afterwards the cursor moves left. The
// five rules are all tried, each with the cursor the earlier ones left.
// Right after a methyl or ethyl branch, whose group hangs below, and right
// before an ethyl branch, an amino or methyl branch turns upwards, so that
// the two side groups' hydrogens stay apart.
//
// A carbon without hydrogen carrying methyl groups, "C(CH3)" and
// "C(CH3)2": the first methyl group below, the second above; or two
// chlorine atoms, "C(Cl)2", one above and one below; or a hydroxyl and a
// carboxyl group, "C(OH)(COOH)".
#include <algorithm>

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

// Whether the group at p follows "CH(CH3)-" or "CH(C2H5)-".
bool AfterMethylBranch(const Scan& s) {
    const int64_t p = s.p;
    if (s.at(p - 1) != '-' || s.at(p - 2) != ')') return false;
    const bool methyl =
        s.at(p - 3) == '3' && s.at(p - 4) == 'H' && s.at(p - 5) == 'C' && s.at(p - 6) == '(' && s.at(p - 7) == 'H';
    return methyl || (p > 8 && s.run(p - 8, p - 3) == "H(C2H5");
}

// Whether the seven-byte group at p ("CH(CH3)", "CH(NH2)") is followed by
// "-CH(C2H5)", whose ethyl group hangs below.
bool BeforeEthylBranch(const Scan& s) {
    const int64_t p = s.p;
    return p + 15 <= s.n && s.at(p + 7) == '-' && s.run(p + 8, p + 15) == "CH(C2H5)";
}

// The hydrogen below the carbon at p, as the hydroxy branch draws it.
void HydrogenBelow(Scan& s) {
    const Pen pen = s.atColumn();
    pen.label(0, 80, s.text(s.p + 1));
    pen.line(4, 66, 4, 81);
}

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
    if (AfterMethylBranch(s) || BeforeEthylBranch(s)) {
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
    if (AfterMethylBranch(s) || BeforeEthylBranch(s)) {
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

// CH(C2H5): hydrogen above, the ethyl group hanging below as two carbons
// one under the other, spaced as the methyl branch's, the last with a
// third hydrogen at the end (all hydrogens from S[p+5]). A methyl or amino
// branch beside it turns upwards instead. X moves by -115, so that the next
// bond starts as after "CH(CH3)".
void EthylBranch(Scan& s) {
    const int64_t p = s.p;
    if (p + 6 > s.n || s.run(p + 3, p + 6) != "C2H5") return;
    const int64_t c = p + 3, h = p + 5;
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

// "C(CH3)": the carbon with its methyl group below.
void MethylatedCarbon(Scan& s) {
    const int64_t p = s.p;
    const Pen pen = s.atColumn();
    pen.label(0, 40, s.text(p));  // C
    MethylBelow(s, p + 2, p + 3);
    s.moveX(-78);
}

// "C(CH3)2": the carbon with one methyl group below and one above.
void DimethylatedCarbon(Scan& s) {
    const int64_t p = s.p;
    const Pen pen = s.atColumn();
    pen.label(0, 40, s.text(p));  // C
    MethylBelow(s, p + 2, p + 3);
    MethylAbove(s, p + 2, p + 3);
    s.moveX(-98);
}

// "C(Cl)2": the carbon with a chlorine atom above and one below, each at
// the end of a vertical stroke, as the hydroxy branch holds its oxygen.
void DichlorinatedCarbon(Scan& s) {
    const int64_t p = s.p;
    const Pen pen = s.atColumn();
    pen.label(0, 40, s.text(p));         // C
    pen.label(0, -3, s.text2(p + 2));    // upper Cl
    pen.label(0, 83, s.text2(p + 2));    // lower Cl
    pen.line(4, 24, 4, 43);
    pen.line(4, 65, 4, 84);
    s.moveX(-78);
}

// "C(OH)(COOH)": the carbon with its hydroxyl group above, as the hydroxy
// branch holds it, and a carboxyl group hanging below, its two oxygens to
// the lower left and right, so that it stays clear of the neighbours'
// hydrogens and of the Steckbrief. The next bond starts as after "CH2";
// the scan goes on after the group's last byte.
void HydroxyCarboxyCarbon(Scan& s) {
    const int64_t p = s.p;
    const Pen pen = s.atColumn();
    pen.label(0, 40, s.text(p));        // C
    pen.label(0, -3, s.text(p + 2));    // O above
    pen.label(0, -40, s.text(p + 3));   // H above the O
    pen.line(4, 24, 4, 43);
    pen.line(4, 0, 4, -15);
    pen.line(-5, 6, -5, 17);
    pen.line(13, 6, 13, 17);
    pen.label(0, 100, s.text(p + 6));   // carboxyl C
    pen.label(-40, 135, s.text(p + 7)); // carbonyl O, lower left
    pen.label(40, 135, s.text(p + 8));  // hydroxyl O, lower right
    pen.label(70, 135, s.text(p + 9));  // its H
    pen.line(4, 66, 4, 103);
    pen.line(-4, 122, -24, 140);
    pen.line(-1, 125, -21, 143);
    pen.line(12, 122, 32, 140);
    pen.line(54, 149, 65, 149);
    pen.line(-45, 144, -45, 154);  // lone pairs of the carbonyl O
    pen.line(-39, 160, -32, 160);
    pen.line(41, 139, 48, 139);    // lone pairs of the hydroxyl O
    pen.line(41, 160, 48, 160);
    s.moveX(-178);
    // The group's inner bytes are its own: the "COOH" inside must not draw
    // again as a carboxyl group.
    s.p += 10;
}

}  // namespace

void MethylatedCarbonRules(Scan& s) {
    const int64_t p = s.p;
    if (s.run(p, std::min(p + 10, s.n)) == "C(OH)(COOH)") {
        HydroxyCarboxyCarbon(s);
        return;
    }
    if (s.at(p + 2) == 'C' && s.at(p + 3) == 'l' && s.at(p + 4) == ')' && s.at(p + 5) == '2') {
        DichlorinatedCarbon(s);
        return;
    }
    if (!(s.at(p + 2) == 'C' && s.at(p + 3) == 'H' && s.at(p + 4) == '3' && s.at(p + 5) == ')')) return;
    if (s.at(p + 6) == '2') DimethylatedCarbon(s);
    else MethylatedCarbon(s);
}

void BranchRules(Scan& s) {
    HydroxyBranch(s);
    NitrogenBranch(s);
    MethylBranch(s);
    EthylBranch(s);
    HalogenBranch(s);
}

}  // namespace molvana
