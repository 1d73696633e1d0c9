// Chains of carbon atoms as parents or substituents: every chain a rule may
// choose, read with its principal groups, multiple bonds and prefixes, and
// the one the rules prefer.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/names/namer_analysis.h"
#include "core/names/namer_substituent.h"
#include "core/names/namer_words.h"

namespace molvana::names {

inline constexpr uint32_t kNoAtom = std::numeric_limits<uint32_t>::max();

// A chain numbered from its first atom.
struct ChainReading {
    std::vector<uint32_t> atoms;
    std::vector<int> principal;  // locants of the groups cited as suffix
    std::vector<int> doubles;    // locants of C=C
    std::vector<int> triples;    // locants of C#C
    std::vector<CitedPrefix> prefixes;
    bool named = true;  // false when a branch has no name the namer gives
};

// The parent chain the rules choose among all chains of the molecule's
// non-ring carbons (every direction of every chain), or nullopt when there
// is none or the chosen one has a branch the namer cannot name.
std::optional<ChainReading> BestParentChain(const Analysis& analysis);

// The chain of a substituent that starts at `atom` (locant 1), leaving the
// parent at `from`.
std::optional<ChainReading> BestSubstituentChain(const Analysis& analysis, uint32_t atom, uint32_t from);

// The N-substituent of an amide's nitrogen `n` as a prefix at locant N
// ("N-phenyl"); nothing for NH2. False when it has no name.
bool AddAmideNitrogenPrefix(const Analysis& analysis, uint32_t n, std::vector<CitedPrefix>& prefixes);

// "2-methylpropan-2-ol", "pent-3-en-2-on", "buta-1,3-dien", "ethansäure".
std::optional<std::string> ParentChainName(const Analysis& analysis, const ChainReading& chain);

// "methyl", "1-methylethyl", "prop-2-enyl".
std::optional<SubstituentName> SubstituentChainName(const ChainReading& chain);

}  // namespace molvana::names
