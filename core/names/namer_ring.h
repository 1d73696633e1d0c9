// The benzene ring as parent ("benzol", "phenol", "benzoes\xE4ure", ...) and
// as substituent ("phenyl", "4-chlorphenyl").
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/names/namer_analysis.h"
#include "core/names/namer_substituent.h"

namespace molvana::names {

// How many principal groups the ring carries as suffixes: OH, SH and NH2 on
// its carbons, the carbons of COOH, CHO, CN and CONH2 bonded to it.
int RingPrincipalCount(const Analysis& analysis, int ring);

// The ring as the parent of the whole molecule; nullopt when a branch has
// no name the namer gives.
std::optional<std::string> RingParentName(const Analysis& analysis, int ring);

// The ring bonded to the parent at `atom`, leaving it towards `from`.
std::optional<SubstituentName> PhenylName(const Analysis& analysis, uint32_t atom, uint32_t from);

}  // namespace molvana::names
