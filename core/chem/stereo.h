// Stereodescriptors as compound names give them: "D-(+)", "L", "DL",
// "meso", "cis", "trans", "(E)", "(Z)", "(R)", "(S)", "(+)", "(-)". The
// notation draws the constitution only, so two names of one constitution
// are told apart by their descriptors alone.
#pragma once

#include <string_view>

namespace molvana::chem {

enum class StereoMatch {
    kSame,             // no part of one contradicts the other; both or neither fix an isomer
    kDifferent,        // a part of one contradicts the other's: "DL" and "meso", "(Z)" and "(E)"
    kOneLeavesItOpen,  // one fixes a stereoisomer, the other leaves it open
};

// Compares two descriptors part by part: the Fischer part (D, L, DL, meso),
// the CIP part (R, S), the double bond's (cis as Z, trans as E: for the
// catalogue's 1,2-disubstituted double bonds they agree) and the sense of
// rotation (+, -). An empty descriptor fixes nothing.
StereoMatch MatchStereo(std::string_view first, std::string_view second);

}  // namespace molvana::chem
