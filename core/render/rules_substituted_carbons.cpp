// A carbon without hydrogen carrying side groups, "C(CH3)" and
// "C(CH3)2": the first methyl group below (above when it takes its turn
// there), the second above; or two chlorine atoms, "C(Cl)2", one above and
// one below; or a hydroxyl and a carboxyl group, "C(OH)(COOH)".
#include <algorithm>

#include "core/render/branch_sides.h"
#include "core/render/methyl_groups.h"
#include "core/render/scan.h"

namespace molvana {

namespace {

// "C(CH3)": the carbon with its methyl group below, or above when it takes
// its turn there.
void MethylatedCarbon(Scan& s) {
    const int64_t p = s.p;
    const Pen pen = s.atColumn();
    pen.label(0, 40, s.text(p));  // C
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
    const Pen pen = s.atColumn();
    pen.label(0, 40, s.text(p));  // C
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
    const Pen pen = s.atColumn();
    pen.label(0, 40, s.text(p));       // C
    pen.label(0, -3, s.text2(p + 2));  // upper Cl
    pen.label(0, 83, s.text2(p + 2));  // lower Cl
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
    pen.label(0, 40, s.text(p));       // C
    pen.label(0, -3, s.text(p + 2));   // O above
    pen.label(0, -40, s.text(p + 3));  // H above the O
    pen.line(4, 24, 4, 43);
    pen.line(4, 0, 4, -15);
    pen.line(-5, 6, -5, 17);
    pen.line(13, 6, 13, 17);
    pen.label(0, 100, s.text(p + 6));    // carboxyl C
    pen.label(-40, 135, s.text(p + 7));  // carbonyl O, lower left
    pen.label(40, 135, s.text(p + 8));   // hydroxyl O, lower right
    pen.label(70, 135, s.text(p + 9));   // its H
    pen.line(4, 66, 4, 103);
    pen.line(-4, 122, -24, 140);
    pen.line(-1, 125, -21, 143);
    pen.line(12, 122, 32, 140);
    pen.line(54, 149, 65, 149);
    pen.line(-45, 144, -45, 154);  // lone pairs of the carbonyl O
    pen.line(-39, 160, -32, 160);
    pen.line(41, 139, 48, 139);  // lone pairs of the hydroxyl O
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

}  // namespace molvana
