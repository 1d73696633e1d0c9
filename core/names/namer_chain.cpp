/*
 * Finds the carbon chain that a name is built on, or that a branch is named by, and spells it.
 * Candidate chains are listed as atom paths, each path is read into locants and prefixes by its
 * direction, and the reading with the smallest score wins. Reading a chain names its branches
 * through NameSubstituent, so a branch without a name marks the reading as unnamed. The spelling
 * functions take the winning reading and decide only which locants may be left out. Numbering is
 * therefore settled entirely by the order of the score, not by the text that follows.
 */
#include "core/names/namer_chain.h"

#include <algorithm>
#include <tuple>

namespace molvana::names {

using chem::BondOrder;

namespace {

// Which carbons a chain may take: a reference to a test the caller keeps,
// with nothing copied and no type information linked (std::function brings
// both into the page's WebAssembly).
class Eligible {
public:
    // Keeps only the address of the test, so the test must outlive this object; both callers
    // therefore store their lambda in a local variable first. The captureless lambda restores the
    // type that the void pointer has lost.
    template <typename Test>
    explicit Eligible(const Test& test)
        : test_(&test), call_([](const void* t, uint32_t atom) { return (*static_cast<const Test*>(t))(atom); }) {}
    bool operator()(uint32_t atom) const { return call_(test_, atom); }

private:
    const void* test_;
    bool (*call_)(const void*, uint32_t);
};

// The eligible carbons bonded to `atom` by a chain bond.
std::vector<uint32_t> ChainNeighbours(const Analysis& analysis, uint32_t atom, const Eligible& eligible) {
    std::vector<uint32_t> found;
    for (const auto& link : analysis.links().Of(atom))
        if (link.order != BondOrder::kAromatic && eligible(link.atom)) found.push_back(link.atom);
    return found;
}

// Every chain from `start` to an end of its tree of eligible carbons.
void ChainsFrom(const Analysis& analysis, uint32_t start, const Eligible& eligible, bool onlyToEnds,
                std::vector<std::vector<uint32_t>>& chains) {
    // Holds the atom each one was reached from and also marks it as visited. The start points to
    // itself, so the search does not come back to it.
    std::vector<uint32_t> parent(analysis.molecule().atoms.size(), kNoAtom);
    std::vector<uint32_t> order{start};
    parent[start] = start;
    for (size_t i = 0; i < order.size(); ++i) {
        const uint32_t a = order[i];
        const auto next = ChainNeighbours(analysis, a, eligible);
        bool end = true;
        for (const uint32_t b : next)
            if (parent[b] == kNoAtom) {
                parent[b] = a;
                order.push_back(b);
                end = false;
            }
        // Only an atom from which nothing new was reached ends a chain, so a branching tree gives
        // one full path for each of its other ends.
        if (!end || (onlyToEnds && a == start && !next.empty())) continue;
        std::vector<uint32_t> chain;
        // The path is collected from the end back to the start, then reversed, so that the start
        // becomes locant 1.
        for (uint32_t at = a; at != start; at = parent[at]) chain.push_back(at);
        chain.push_back(start);
        std::reverse(chain.begin(), chain.end());
        chains.push_back(std::move(chain));
    }
}

// Gives the bond order as its enum value, or 0 when the atoms are not bonded.
int BondOrderBetween(const Analysis& analysis, uint32_t a, uint32_t b) {
    for (const auto& link : analysis.links().Of(a))
        if (link.atom == b) return static_cast<int>(link.order);
    return 0;
}

// Whether `n`, bonded to the chain's carbon `c`, is part of the principal
// group `c` carries as a suffix (its carbonyl O, OH, NH2 or nitrile N).
bool PartOfSuffixGroup(const Analysis& analysis, uint32_t c, uint32_t n) {
    switch (analysis.role(c)) {
        case CarbonRole::kAcid: return analysis.IsOxo(c, n) || analysis.IsHydroxy(n);
        case CarbonRole::kAmide:
            return analysis.IsOxo(c, n) || analysis.IsAmino(n) || analysis.AmideSubstituent(n) != Analysis::kNone;
        case CarbonRole::kNitrile: return analysis.atom(n).element == chem::Element::kN;
        case CarbonRole::kAldehyde:
        case CarbonRole::kKetone: return analysis.IsOxo(c, n);
        default: return false;
    }
}

}  // namespace

// Safe to call for each atom of a suffix group: a carbonyl oxygen or an NH2 has no N-substituent,
// adds nothing and still returns true.
bool AddAmideNitrogenPrefix(const Analysis& analysis, uint32_t n, std::vector<CitedPrefix>& prefixes) {
    const uint32_t other = analysis.AmideSubstituent(n);
    if (other == Analysis::kNone) return true;
    const auto name = NameSubstituent(analysis, other, n);
    if (!name) return false;
    prefixes.push_back({name->name, name->compound, kNitrogenLocant});
    return true;
}

namespace {

// Locants are positions in the given order plus one, so the reversed path is a separate reading.
// With parent false no suffix is collected, and an aldehyde or ketone oxygen becomes an "oxo"
// prefix.
ChainReading ReadChain(const Analysis& analysis, std::vector<uint32_t> atoms, uint32_t from, bool parent) {
    ChainReading reading;
    reading.atoms = std::move(atoms);
    const auto& chain = reading.atoms;
    const GroupClass principal = analysis.principal();
    for (size_t i = 0; i < chain.size(); ++i) {
        const uint32_t c = chain[i];
        const int locant = static_cast<int>(i) + 1;
        if (i + 1 < chain.size()) {
            const int order = BondOrderBetween(analysis, c, chain[i + 1]);
            if (order == static_cast<int>(BondOrder::kDouble)) reading.doubles.push_back(locant);
            if (order == static_cast<int>(BondOrder::kTriple)) reading.triples.push_back(locant);
        }
        // True when the group includes a chain carbon, as in acids and ketones, and false when it
        // hangs on the chain, as OH does. It decides whether a locant is recorded once per carbon
        // or once per attached group.
        const bool groupCarbon = principal != GroupClass::kAlcohol && principal != GroupClass::kThiol &&
                                 principal != GroupClass::kAmine && !analysis.carboxylicSuffix();
        const bool suffixCarbon = parent && groupCarbon && analysis.PrincipalCount(c) > 0;
        if (suffixCarbon) reading.principal.push_back(locant);
        for (const auto& link : analysis.links().Of(c)) {
            const uint32_t n = link.atom;
            // Skips the bond back to the parent and the chain's own bonds; what remains is a
            // suffix group or a branch.
            if (n == from || (i > 0 && n == chain[i - 1]) || (i + 1 < chain.size() && n == chain[i + 1])) continue;
            if (suffixCarbon && PartOfSuffixGroup(analysis, c, n)) {
                if (!AddAmideNitrogenPrefix(analysis, n, reading.prefixes)) reading.named = false;
                continue;
            }
            if (parent && !groupCarbon && analysis.IsSuffixHeteroatom(n) && analysis.PrincipalCount(c) > 0) {
                // Recorded once for each group, so two OH on carbon 1 give the locants 1,1.
                reading.principal.push_back(locant);
                continue;
            }
            if (link.order == BondOrder::kDouble && analysis.IsOxo(c, n)) {
                reading.prefixes.push_back({"oxo", false, locant});
                continue;
            }
            std::optional<SubstituentName> name;
            // Only single-bonded branches are named. Another bond leaves the name empty and marks
            // the reading as unnamed, but reading goes on so that the chain can still be scored.
            if (link.order == BondOrder::kSingle) name = NameSubstituent(analysis, n, c);
            if (!name) {
                reading.named = false;
                continue;
            }
            reading.prefixes.push_back({name->name, name->compound, locant});
        }
    }
    return reading;
}

std::vector<int> Sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// The rules for the chain and its numbering, in order; smaller is better.
auto ScoreOf(const ChainReading& r) {
    std::vector<int> multiple = r.doubles;
    multiple.insert(multiple.end(), r.triples.begin(), r.triples.end());
    std::vector<int> prefixLocants;
    for (const CitedPrefix& p : r.prefixes) prefixLocants.push_back(p.locant);
    return std::make_tuple(-static_cast<int>(r.principal.size()), -static_cast<int>(multiple.size()),
                           -static_cast<int>(r.atoms.size()), -static_cast<int>(r.doubles.size()), Sorted(r.principal),
                           Sorted(multiple), Sorted(r.doubles), -static_cast<int>(r.prefixes.size()),
                           Sorted(prefixLocants), AlphabeticLocants(r.prefixes));
}

std::optional<ChainReading> Best(const Analysis& analysis, const std::vector<std::vector<uint32_t>>& chains,
                                 uint32_t from, bool parent) {
    std::optional<ChainReading> best;
    for (const auto& chain : chains) {
        ChainReading reading = ReadChain(analysis, chain, from, parent);
        // On equal scores the earlier reading stays. Unnamed readings compete as well.
        if (!best || ScoreOf(reading) < ScoreOf(*best)) best = std::move(reading);
    }
    // If the preferred chain has an unnamed branch, the result is nullopt and not the next best
    // chain, whose name would break the rules.
    if (!best || !best->named) return std::nullopt;
    return best;
}

std::string Unsaturation(const ChainReading& r, bool withLocants) {
    if (r.doubles.empty() && r.triples.empty()) return {};
    // The linking "a" stands before a multiplied ending that comes first: "buta-1,3-dien" needs
    // it, "pent-3-en" does not. With one double and two triple bonds "en" comes first, so there is
    // none.
    const bool addA = r.doubles.size() >= 2 || (r.doubles.empty() && r.triples.size() >= 2);
    std::string text = addA ? "a" : "";
    if (!r.doubles.empty()) {
        if (withLocants) text += "-" + LocantList(r.doubles) + "-";
        text += Multiplier(static_cast<int>(r.doubles.size())) + "en";
    }
    if (!r.triples.empty()) {
        if (withLocants) text += "-" + LocantList(r.triples) + "-";
        text += Multiplier(static_cast<int>(r.triples.size())) + "in";
    }
    return text;
}

// An empty word stands for the classes that add no suffix to a chain.
std::string_view SuffixWord(GroupClass group) {
    switch (group) {
        case GroupClass::kAcid: return "s\xE4ure";
        case GroupClass::kAmide: return "amid";
        case GroupClass::kNitrile: return "nitril";
        case GroupClass::kAldehyde: return "al";
        case GroupClass::kKetone: return "on";
        case GroupClass::kAlcohol: return "ol";
        case GroupClass::kThiol: return "thiol";
        case GroupClass::kAmine: return "amin";
        default: return "";
    }
}

}  // namespace

// Starts from each carbon with at most one chain neighbour, so a chain is found from both its ends
// and both numberings are scored. A lone carbon has no neighbour and gives a chain of one. The
// skeleton of 2-methylpropan-2-ol has three ends and so gives six readings.
std::optional<ChainReading> BestParentChain(const Analysis& analysis) {
    const auto chainCarbon = [&](uint32_t a) { return analysis.ChainCarbon(a); };
    const Eligible eligible(chainCarbon);
    std::vector<std::vector<uint32_t>> chains;
    for (uint32_t a = 0; a < analysis.molecule().atoms.size(); ++a)
        if (eligible(a) && ChainNeighbours(analysis, a, eligible).size() <= 1)
            ChainsFrom(analysis, a, eligible, true, chains);
    return Best(analysis, chains, kNoAtom, true);
}

// All chains start at the given atom, so only their length and branching can vary. An isopropyl
// branch gives two chains of two carbons and becomes "1-methylethyl". The start itself is not
// tested, so the caller must pass a carbon that may open a chain.
std::optional<ChainReading> BestSubstituentChain(const Analysis& analysis, uint32_t atom, uint32_t from) {
    const auto openCarbon = [&](uint32_t a) {
        if (a == from || !analysis.IsCarbon(a) || analysis.atom(a).aromatic) return false;
        const CarbonRole role = analysis.role(a);
        // Does not depend on the principal group, unlike ChainCarbon: a branch carries no suffix,
        // so acid, ester, amide and nitrile carbons stay outside its chain.
        return role == CarbonRole::kPlain || role == CarbonRole::kAldehyde || role == CarbonRole::kKetone;
    };
    const Eligible eligible(openCarbon);
    std::vector<std::vector<uint32_t>> chains;
    ChainsFrom(analysis, atom, eligible, false, chains);
    return Best(analysis, chains, from, false);
}

std::optional<std::string> ParentChainName(const Analysis& analysis, const ChainReading& r) {
    const int n = static_cast<int>(r.atoms.size());
    const auto stem = ChainStem(n);
    if (!stem) return std::nullopt;
    const GroupClass principal = analysis.principal();
    // Suffixes whose carbon is at a chain end, so their locant is never written. The
    // "-carbonsäure" suffix can sit on any chain carbon and is not one of them.
    const bool terminal = (principal == GroupClass::kAcid && !analysis.carboxylicSuffix()) ||
                          principal == GroupClass::kAldehyde || principal == GroupClass::kNitrile ||
                          principal == GroupClass::kAmide;
    const bool suffix = !r.principal.empty();
    // Counts the groups that would need a place. Ethanol has one and needs no locant, while
    // ethan-1,2-diol has two and keeps both.
    const size_t placed = r.prefixes.size() + (terminal ? 0 : r.principal.size());
    // Locants are left out where no other place is possible: one or two
    // carbons with one group, the terminal suffixes, propene and propyne.
    const bool noLocants = n == 1 || (n == 2 && ((terminal && suffix) || placed <= 1));
    // Propene needs no locant since its double bond is at 1 from either end. A prefix or a suffix
    // fixes the numbering, so then the locant is written.
    const bool bondLocants =
        !noLocants && n > 2 && !(n == 3 && r.doubles.size() + r.triples.size() == 1 && r.prefixes.empty() && !suffix);
    std::string name = JoinPrefixes(r.prefixes, !noLocants) + *stem;
    name += r.doubles.empty() && r.triples.empty() ? "an" : Unsaturation(r, bondLocants);
    if (suffix) {
        if (!noLocants && !terminal) name += "-" + LocantList(r.principal) + "-";
        name += Multiplier(static_cast<int>(r.principal.size()));
        name += analysis.carboxylicSuffix() ? "carbons\xE4ure" : SuffixWord(principal);
    }
    return name;
}

// The attachment point is always carbon 1, so "yl" needs no locant.
std::optional<SubstituentName> SubstituentChainName(const ChainReading& r) {
    const int n = static_cast<int>(r.atoms.size());
    const auto stem = ChainStem(n);
    if (!stem) return std::nullopt;
    const bool unsaturated = !r.doubles.empty() || !r.triples.empty();
    // A single carbon has one place for prefixes, and two carbons have one place for a multiple
    // bond, hence the different limits: "1-chlorethyl" but "ethenyl".
    std::string name = JoinPrefixes(r.prefixes, n > 1) + *stem + Unsaturation(r, n > 2) + "yl";
    // The flag marks names with prefixes or bond locants inside them; "ethenyl" has neither and
    // counts as simple.
    return SubstituentName{name, !r.prefixes.empty() || (unsaturated && n > 2)};
}

}  // namespace molvana::names
