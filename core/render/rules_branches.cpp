// A CH group followed by a side group in parentheses: "CH(OH)", "CH(NH2)",
// "CH(CH3)", "CH(C2H5)", "CH(Br)", "CH(Cl)". The carbon, its hydrogen and
// the side group stand in one column; afterwards the cursor moves left. The
// five rules are all tried, each with the cursor the earlier ones left.
// Methyl and ethyl branches side by side take turns below and above the
// chain, and an amino branch beside one hanging below turns upwards
// (branch_sides.h), so that the side groups' hydrogens stay apart.
//
// A carbon without hydrogen carrying methyl groups, "C(CH3)" and
// "C(CH3)2": the first methyl group below (above when it takes its turn
// there), the second above; or two chlorine atoms, "C(Cl)2", one above and
// one below; or a hydroxyl and a carboxyl group, "C(OH)(COOH)".
#include <algorithm>

#include "core/render/branch_sides.h"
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
    if (AminoTurnsUpward(s, p)) {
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
    if (BranchTurnsUpward(s, p)) {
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

// A carbon of an ethyl branch at `row` below or above the chain: its C
// with hydrogens right and left (text S[h]).
void BranchCarbon(Scan& s, int64_t row, int64_t c, int64_t h) {
    s.label(s.col(0), s.row(row), s.text(c));
    s.label(s.col(40), s.row(row), s.text(h));
    s.label(s.col(-40), s.row(row), s.text(h));
    s.line(s.col(16), s.row(row + 14), s.col(31), s.row(row + 14));
    s.line(s.col(-24), s.row(row + 14), s.col(-9), s.row(row + 14));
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
    s.label(s.col(0), s.row(40), s.text(p));        // C
    s.label(s.col(0), s.row(80), s.text(p + 1));    // H below
    s.label(s.col(0), s.row(-3), s.text(p + 3));    // first halogen letter
    s.label(s.col(15), s.row(-3), s.text(p + 4));   // second halogen letter
    s.line(s.col(4), s.row(66), s.col(4), s.row(81));
    s.line(s.col(4), s.row(24), s.col(4), s.row(43));
    s.moveX(-75);
}

// "C(CH3)": the carbon with its methyl group below, or above when it takes
// its turn there.
void MethylatedCarbon(Scan& s) {
    const int64_t p = s.p;
    s.label(s.col(0), s.row(40), s.text(p));  // C
    if (BranchTurnsUpward(s, p)) MethylAbove(s, p + 2, p + 3);
    else MethylBelow(s, p + 2, p + 3);
    s.moveX(-78);
}

// "C(CH3)2": the carbon with one methyl group below and one above. Beside
// a group with a side group, the bond between them is drawn longer, by
// kCrowdedRoom, to keep the hydrogens apart.
constexpr int32_t kCrowdedRoom = 40;

void DimethylatedCarbon(Scan& s) {
    const int64_t p = s.p;
    if (CrowdedBefore(s, p)) {
        s.line(s.col(-8), s.row(54), s.col(-8 + kCrowdedRoom), s.row(54));
        s.moveX(kCrowdedRoom);
    }
    s.label(s.col(0), s.row(40), s.text(p));  // C
    MethylBelow(s, p + 2, p + 3);
    MethylAbove(s, p + 2, p + 3);
    if (CrowdedAfter(s, p)) {
        s.line(s.col(14), s.row(54), s.col(14 + kCrowdedRoom), s.row(54));
        s.moveX(kCrowdedRoom);
    }
    s.moveX(-98);
}

// "C(Cl)2": the carbon with a chlorine atom above and one below, each at
// the end of a vertical stroke, as the hydroxy branch holds its oxygen.
void DichlorinatedCarbon(Scan& s) {
    const int64_t p = s.p;
    s.label(s.col(0), s.row(40), s.text(p));         // C
    s.label(s.col(0), s.row(-3), s.text2(p + 2));    // upper Cl
    s.label(s.col(0), s.row(83), s.text2(p + 2));    // lower Cl
    s.line(s.col(4), s.row(24), s.col(4), s.row(43));
    s.line(s.col(4), s.row(65), s.col(4), s.row(84));
    s.moveX(-78);
}

// "C(OH)(COOH)": the carbon with its hydroxyl group above, as the hydroxy
// branch holds it, and a carboxyl group hanging below, its two oxygens to
// the lower left and right, so that it stays clear of the neighbours'
// hydrogens and of the Steckbrief. The next bond starts as after "CH2";
// the scan goes on after the group's last byte.
void HydroxyCarboxyCarbon(Scan& s) {
    const int64_t p = s.p;
    s.label(s.col(0), s.row(40), s.text(p));        // C
    s.label(s.col(0), s.row(-3), s.text(p + 2));    // O above
    s.label(s.col(0), s.row(-40), s.text(p + 3));   // H above the O
    s.line(s.col(4), s.row(24), s.col(4), s.row(43));
    s.line(s.col(4), s.row(0), s.col(4), s.row(-15));
    s.line(s.col(-5), s.row(6), s.col(-5), s.row(17));
    s.line(s.col(13), s.row(6), s.col(13), s.row(17));
    s.label(s.col(0), s.row(100), s.text(p + 6));   // carboxyl C
    s.label(s.col(-40), s.row(135), s.text(p + 7)); // carbonyl O, lower left
    s.label(s.col(40), s.row(135), s.text(p + 8));  // hydroxyl O, lower right
    s.label(s.col(70), s.row(135), s.text(p + 9));  // its H
    s.line(s.col(4), s.row(66), s.col(4), s.row(103));
    s.line(s.col(-4), s.row(122), s.col(-24), s.row(140));
    s.line(s.col(-1), s.row(125), s.col(-21), s.row(143));
    s.line(s.col(12), s.row(122), s.col(32), s.row(140));
    s.line(s.col(54), s.row(149), s.col(65), s.row(149));
    s.line(s.col(-45), s.row(144), s.col(-45), s.row(154));  // lone pairs of the carbonyl O
    s.line(s.col(-39), s.row(160), s.col(-32), s.row(160));
    s.line(s.col(41), s.row(139), s.col(48), s.row(139));    // lone pairs of the hydroxyl O
    s.line(s.col(41), s.row(160), s.col(48), s.row(160));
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
