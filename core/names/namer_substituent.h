// The prefix a branch of the molecule is cited by: "chlor", "hydroxy",
// "methyl", "1-methylethyl", "methoxy", "(acetyloxy)", "sulfanyl", ...
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/names/namer_analysis.h"
#include "core/names/namer_words.h"

namespace molvana::names {

// The branch that starts at `atom` and leaves the parent at `from`;
// nullopt for one the namer does not name (an ester bonded by its carbonyl
// carbon, a branched acyloxy group, a group bonded by a double bond, ...). Each branch is named once
// and remembered by the analysis, so that a parent chosen among many
// chains costs no more than the branches it has.
std::optional<SubstituentName> NameSubstituent(const Analysis& analysis, uint32_t atom, uint32_t from);

}  // namespace molvana::names
