/*
 * Finds the prefix for a branch by recursion over the atoms, starting at the branch's first atom
 * and never stepping back to the one it came from. NameSubstituent is the entry for every step: it
 * looks for a remembered result, otherwise lets NameBranch choose by element and carbon role, and
 * stores what comes out. Oxygen bridges name what lies beyond them and add "oxy", aromatic carbons
 * go to the ring code, and the remaining carbons go to the chain code. A nullopt from a deeper
 * step is passed up through the callers.
 */
#include "core/names/namer_substituent.h"

#include <array>

#include "core/names/namer_chain.h"
#include "core/names/namer_ring.h"

namespace molvana::names {

using chem::Element;

namespace {

// "methyl" -> "methoxy", "1-methylethyl" -> "1-methylethoxy", "pentyl" ->
// "pentyloxy": the short forms for the alkyl groups up to butyl and phenyl.
SubstituentName Oxy(SubstituentName alkyl) {
    static constexpr std::array<std::string_view, 5> kShort = {"methyl", "ethyl", "propyl", "butyl", "phenyl"};
    // Cutting the two letters "yl" gives the short form: "phenyl" becomes "phen" and then
    // "phenoxy". The test looks at the end of the name, so leading prefixes and the compound flag
    // survive.
    for (const std::string_view s : kShort)
        if (alkyl.name.ends_with(s)) {
            alkyl.name.resize(alkyl.name.size() - 2);
            alkyl.name += "oxy";
            return alkyl;
        }
    alkyl.name += "oxy";
    return alkyl;
}

// The acyl group of an ester's carbonyl carbon `carbonyl` bonded to the
// oxygen `from`: "formyl", "acetyl", "benzoyl", "propanoyl" for an
// unbranched chain; nullopt for any other, which would need the acyl
// group's own numbering.
std::optional<std::string> AcylName(const Analysis& analysis, uint32_t carbonyl, uint32_t from) {
    uint32_t rest = Analysis::kNone;
    // Leaving out the bridging oxygen and the oxo oxygen, what remains is the carbon side; nothing
    // remains for a formic acid ester.
    for (const auto& link : analysis.links().Of(carbonyl))
        if (link.atom != from && !analysis.IsOxo(carbonyl, link.atom)) rest = link.atom;
    if (rest == Analysis::kNone) return "formyl";
    const auto alkyl = NameSubstituent(analysis, rest, carbonyl);
    if (!alkyl) return std::nullopt;
    if (alkyl->name == "methyl") return "acetyl";
    if (alkyl->name == "phenyl") return "benzoyl";
    // The alkyl name lacks the carbonyl carbon, so the acid stem is one longer: "ethyl" matches at
    // 2 and ChainStem(3) gives "propanoyl". The loop ends when ChainStem has no more stems; names
    // with prefixes match none of them.
    for (int carbons = 2; const auto stem = ChainStem(carbons); ++carbons) {
        if (alkyl->name != *stem + "yl") continue;
        const auto acid = ChainStem(carbons + 1);
        if (!acid) return std::nullopt;
        return *acid + "anoyl";
    }
    return std::nullopt;
}

std::optional<SubstituentName> NameBranch(const Analysis& analysis, uint32_t atom, uint32_t from) {
    const chem::Atom& a = analysis.atom(atom);
    switch (a.element) {
        case Element::kF: return SubstituentName{"fluor"};
        case Element::kCl: return SubstituentName{"chlor"};
        case Element::kBr: return SubstituentName{"brom"};
        case Element::kI: return SubstituentName{"iod"};
        case Element::kN:
            if (analysis.IsAmino(atom)) return SubstituentName{"amino"};
            if (a.charge == 1) return SubstituentName{"nitro"};
            return std::nullopt;
        case Element::kO: {
            if (analysis.IsHydroxy(atom)) return SubstituentName{"hydroxy"};
            // A bridge has exactly two links, one back to the parent and one onwards.
            if (analysis.links().Count(atom) != 2) return std::nullopt;
            for (const auto& link : analysis.links().Of(atom)) {
                if (link.atom == from) continue;
                // An ester bonded by its alcohol's oxygen: IUPAC 2013 names the
                // group "acetyloxy" where older books print "acetoxy".
                if (analysis.role(link.atom) == CarbonRole::kEster) {
                    const auto acyl = AcylName(analysis, link.atom, atom);
                    if (!acyl) return std::nullopt;
                    return SubstituentName{*acyl + "oxy", true};
                }
                auto alkyl = NameSubstituent(analysis, link.atom, atom);
                if (!alkyl) return std::nullopt;
                return Oxy(*alkyl);
            }
            return std::nullopt;
        }
        case Element::kS:
            if (analysis.IsSulfanyl(atom)) return SubstituentName{"sulfanyl"};
            return std::nullopt;
        case Element::kC: break;
        default: return std::nullopt;
    }
    if (a.aromatic) return PhenylName(analysis, atom, from);
    switch (analysis.role(atom)) {
        case CarbonRole::kAcid: return SubstituentName{"carboxy"};
        case CarbonRole::kNitrile: return SubstituentName{"cyano"};
        case CarbonRole::kAmide:
            // "carbamoyl" has no place for groups on the nitrogen, so a substituted amide stays
            // unnamed instead of losing them.
            for (const auto& link : analysis.links().Of(atom))
                if (analysis.AmideSubstituent(link.atom) != Analysis::kNone) return std::nullopt;
            return SubstituentName{"carbamoyl"};
        case CarbonRole::kEster: return std::nullopt;
        case CarbonRole::kAldehyde:
            if (analysis.links().Count(atom) <= 2) return SubstituentName{"formyl"};
            break;
        default: break;
    }
    const auto chain = BestSubstituentChain(analysis, atom, from);
    if (!chain) return std::nullopt;
    return SubstituentChainName(*chain);
}

}  // namespace

std::optional<SubstituentName> NameSubstituent(const Analysis& analysis, uint32_t atom, uint32_t from) {
    if (const auto* known = analysis.KnownBranch(atom, from)) return *known;
    auto name = NameBranch(analysis, atom, from);
    // Failures are handed over as well as names, so the call comes after both outcomes.
    analysis.RememberBranch(atom, from, name);
    return name;
}

}  // namespace molvana::names
