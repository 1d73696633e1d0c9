// A methyl group in a column of its carbon, below or above it, with its
// three hydrogens: drawn by the branch rules and by the rules of carbons
// that carry methyl groups.
#pragma once

#include <cstdint>

#include "core/render/scan.h"

namespace molvana {

// The methyl group's C from S[c] and its hydrogens from S[h], with the
// bond to the carbon at the cursor.
void MethylBelow(Scan& s, int64_t c, int64_t h);
void MethylAbove(Scan& s, int64_t c, int64_t h);

}  // namespace molvana
