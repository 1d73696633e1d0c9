/*
 * Names a benzene ring either as the parent of the molecule or as a phenyl branch. Both ways read
 * the same ring under several numberings, keep the one with the lowest locants and then join
 * prefixes and parent word. Branches on the ring are named by NameSubstituent, which comes back to
 * PhenylName for an aromatic carbon, so the atom a branch was entered from is handed along to stop
 * the walk from turning back. One branch without a name voids the name of the ring.
 */
#include "core/names/namer_ring.h"

#include <algorithm>
#include <tuple>

#include "core/names/namer_chain.h"
#include "core/names/namer_words.h"

namespace molvana::names {

namespace {

// A principal group the ring carries as suffix: the OH, SH or NH2 itself, or
// the carbon of the group bonded to the ring.
bool SuffixGroup(const Analysis& analysis, uint32_t ringAtom, uint32_t n) {
    switch (analysis.principal()) {
        case GroupClass::kAlcohol:
        case GroupClass::kThiol:
        case GroupClass::kAmine: return analysis.IsSuffixHeteroatom(n);
        case GroupClass::kAcid:
        case GroupClass::kAldehyde:
        case GroupClass::kNitrile:
        case GroupClass::kAmide: {
            if (!analysis.IsCarbon(n) || analysis.atom(n).aromatic || analysis.PrincipalCount(n) == 0) return false;
            // A further carbon neighbour makes this carbon part of a longer chain, so it cannot be
            // written as a suffix of the ring.
            for (const auto& link : analysis.links().Of(n))
                if (link.atom != ringAtom && analysis.IsCarbon(link.atom)) return false;
            return true;
        }
        default: return false;
    }
}

struct RingReading {
    std::vector<int> principal;
    std::vector<CitedPrefix> prefixes;
    bool named = true;
};

// The ring numbered from `first` in one direction; the atom `from` (the
// parent, for a phenyl group) is left out.
RingReading ReadRing(const Analysis& analysis, int ring, int first, int step, uint32_t from, bool parent) {
    const auto& atoms = analysis.rings()[static_cast<size_t>(ring)];
    RingReading reading;
    for (int k = 0; k < 6; ++k) {
        // Adding 12 keeps the dividend positive when counting backwards: first 1, step -1, k 3
        // gives 10 % 6 = 4, where 1 - 3 = -2 would give a negative index.
        const uint32_t a = atoms[static_cast<size_t>((first + step * k + 12) % 6)];
        for (const auto& link : analysis.links().Of(a)) {
            const uint32_t n = link.atom;
            if (n == from || analysis.ringOf(n) == ring) continue;
            if (parent && SuffixGroup(analysis, a, n)) {
                reading.principal.push_back(k + 1);
                // Every neighbour of the group's atom is passed on, the ring atom included; a
                // single false makes the whole reading nameless.
                for (const auto& amide : analysis.links().Of(n))
                    if (!AddAmideNitrogenPrefix(analysis, amide.atom, reading.prefixes)) reading.named = false;
                continue;
            }
            auto name = NameSubstituent(analysis, n, a);
            if (!name) {
                reading.named = false;
                continue;
            }
            reading.prefixes.push_back({name->name, name->compound, k + 1});
        }
    }
    return reading;
}

// The suffix's locants, the prefixes' and those in alphabetical order;
// smaller is better.
auto ScoreOf(const RingReading& r) {
    std::vector<int> prefixes;
    for (const CitedPrefix& p : r.prefixes) prefixes.push_back(p.locant);
    std::sort(prefixes.begin(), prefixes.end());
    std::vector<int> principal = r.principal;
    std::sort(principal.begin(), principal.end());
    // Tuples compare from left to right, so prefixes count only when the suffix locants tie. With
    // brom and chlor opposite each other both readings have prefixes {1,4}; the alphabetical list
    // {1,4} beats {4,1} and brom gets locant 1.
    return std::make_tuple(principal, prefixes, AlphabeticLocants(r.prefixes));
}

std::optional<RingReading> BestNumbering(const Analysis& analysis, int ring, std::optional<int> first, uint32_t from,
                                         bool parent) {
    std::optional<RingReading> best;
    for (int start = 0; start < 6; ++start) {
        if (first && start != *first) continue;
        for (const int step : {1, -1}) {
            RingReading reading = ReadRing(analysis, ring, start, step, from, parent);
            // The strict comparison keeps the earlier reading on a tie, so the result does not
            // depend on anything but the ring's atom order.
            if (!best || ScoreOf(reading) < ScoreOf(*best)) best = std::move(reading);
        }
    }
    // Each reading visits all six atoms and so meets the same branches; checking only the winner
    // is enough.
    if (!best || !best->named) return std::nullopt;
    return best;
}

// The parent's name for one suffix group, and the suffix for several.
std::pair<std::string_view, std::string_view> RingParentWords(GroupClass group) {
    switch (group) {
        case GroupClass::kAlcohol: return {"phenol", "ol"};
        case GroupClass::kThiol: return {"benzolthiol", "thiol"};
        case GroupClass::kAmine: return {"anilin", "amin"};
        // The hex escape ends before the u, which is no hex digit; a letter from a to f there
        // would be taken into it.
        case GroupClass::kAcid: return {"benzoes\xE4ure", "carbons\xE4ure"};
        case GroupClass::kAldehyde: return {"benzaldehyd", "carbaldehyd"};
        case GroupClass::kNitrile: return {"benzonitril", "carbonitril"};
        case GroupClass::kAmide: return {"benzamid", "carboxamid"};
        default: return {"benzol", ""};
    }
}

}  // namespace

int RingPrincipalCount(const Analysis& analysis, int ring) {
    int count = 0;
    for (const uint32_t a : analysis.rings()[static_cast<size_t>(ring)])
        for (const auto& link : analysis.links().Of(a))
            if (analysis.ringOf(link.atom) != ring && SuffixGroup(analysis, a, link.atom)) ++count;
    return count;
}

std::optional<std::string> RingParentName(const Analysis& analysis, int ring) {
    const auto reading = BestNumbering(analysis, ring, std::nullopt, kNoAtom, true);
    if (!reading) return std::nullopt;
    const size_t groups = reading->principal.size();
    // A lone group or prefix needs no locant: "phenol", "chlorbenzol", but "2-chlorphenol".
    const bool locants = groups + reading->prefixes.size() > 1;
    std::string name = JoinPrefixes(reading->prefixes, locants);
    const auto [single, suffix] = RingParentWords(analysis.principal());
    // Zero is tested first, because the principal group may sit elsewhere in the molecule, and the
    // single word would then claim a group this ring lacks.
    if (groups == 0) return name + "benzol";
    if (groups == 1) return name + std::string(single);
    return name + "benzol-" + LocantList(reading->principal) + "-" + Multiplier(static_cast<int>(groups)) +
           std::string(suffix);
}

std::optional<SubstituentName> PhenylName(const Analysis& analysis, uint32_t atom, uint32_t from) {
    const int ring = analysis.ringOf(atom);
    const auto& atoms = analysis.rings()[static_cast<size_t>(ring)];
    const int first = static_cast<int>(std::find(atoms.begin(), atoms.end(), atom) - atoms.begin());
    // The bonding atom is fixed as number 1, which leaves two directions to compare: a neighbour
    // read as 2 or 6 gets 2. Without the parent flag an OH becomes a "hydroxy" prefix.
    const auto reading = BestNumbering(analysis, ring, first, from, false);
    if (!reading) return std::nullopt;
    if (reading->prefixes.empty()) return SubstituentName{"phenyl", false};
    return SubstituentName{JoinPrefixes(reading->prefixes, true) + "phenyl", true};
}

}  // namespace molvana::names
