// Which side of the chain a branch's side group takes. Branches side by
// side ("CH(CH3)", "CH(C2H5)", "C(CH3)", joined by single or double bonds)
// take turns below and above, so that their side hydrogens stay apart; the
// first ethyl branch of such a run hangs below, since upwards it needs the
// room the pane keeps for the caption.
#pragma once

#include <cstdint>

#include "core/render/scan.h"

namespace molvana {

// Whether the branch group at position q draws its side group above the
// chain; false for a group that is none of the three.
bool BranchTurnsUpward(const Scan& s, int64_t q);

// Whether the "CH(NH2)" at position q draws its amino group above the
// chain: after a branch hanging below, or before an ethyl branch hanging
// below.
bool AminoTurnsUpward(const Scan& s, int64_t q);

// Whether the "C(CH3)2" at position q has a group with a side group bonded
// right before it ("CH(CH3)", "CH(C2H5)", "CH(NH2)", "C(CH3)"), or right
// after it (those or another "C(CH3)2"): its methyl groups above and below
// leave such a neighbour no side to turn to, so the bond between them is
// drawn longer.
bool CrowdedBefore(const Scan& s, int64_t q);
bool CrowdedAfter(const Scan& s, int64_t q);

}  // namespace molvana
