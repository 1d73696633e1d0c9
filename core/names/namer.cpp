/*
 * Builds a name from a molecule by analysing it once and letting its principal group choose the
 * route. An ester is split at the alcohol's bond: the alcohol's side is named as a substituent,
 * the acid's side is rebuilt as a molecule of its own and named in turn. Everything else goes
 * straight to the choice between ring and chain as parent. A step that cannot name its part
 * returns nullopt, which is passed up, so no partial name comes out.
 */
#include "core/names/namer.h"

#include <functional>

#include "core/names/namer_analysis.h"
#include "core/names/namer_chain.h"
#include "core/names/namer_ring.h"
#include "core/names/namer_words.h"

namespace molvana::names {

namespace {

std::optional<std::string> NameParent(const Analysis& analysis) {
    const auto chain = BestParentChain(analysis);
    // Without a chain the count is -1, so a ring without principal groups still outranks it.
    const int chainCount = chain ? static_cast<int>(chain->principal.size()) : -1;
    int bestRing = -1, bestCount = -1, ringsWithBest = 0;
    for (int ring = 0; ring < static_cast<int>(analysis.rings().size()); ++ring) {
        const int count = RingPrincipalCount(analysis, ring);
        if (count > bestCount) {
            bestRing = ring;
            bestCount = count;
            // The reset to 0 is followed by the increment below, so a new best ring counts itself.
            ringsWithBest = 0;
        }
        if (count == bestCount) ++ringsWithBest;
    }
    // A ring comes before a chain with as many principal groups; of two
    // rings alike, the chain between them is the parent ("Diphenylmethan").
    if (bestRing >= 0 && bestCount >= chainCount) {
        if (ringsWithBest == 1) return RingParentName(analysis, bestRing);
        // With several best rings the chain is the parent only if it has as many principal groups
        // as they do; otherwise there is no name.
        if (chainCount < bestCount) return std::nullopt;
    }
    if (!chain) return std::nullopt;
    return ParentChainName(analysis, *chain);
}

// The atoms reachable from `start` without crossing the bond a-b.
std::vector<bool> SideOf(const Analysis& analysis, uint32_t start, uint32_t a, uint32_t b) {
    // Atoms are marked when pushed, so each enters the stack once and rings do not loop. The bond
    // is blocked in both directions; the two ends come apart only if it is not part of a ring.
    std::vector<bool> side(analysis.molecule().atoms.size(), false);
    std::vector<uint32_t> stack{start};
    side[start] = true;
    while (!stack.empty()) {
        const uint32_t at = stack.back();
        stack.pop_back();
        for (const auto& link : analysis.links().Of(at)) {
            if ((at == a && link.atom == b) || (at == b && link.atom == a) || side[link.atom]) continue;
            side[link.atom] = true;
            stack.push_back(link.atom);
        }
    }
    return side;
}

// "Ethans\xE4ureethylester": the acid named with the ester's oxygen as OH,
// then the alcohol's group.
std::optional<std::string> NameEster(const Analysis& analysis) {
    const chem::Molecule& molecule = analysis.molecule();
    uint32_t carbonyl = kNoAtom;
    for (uint32_t a = 0; a < molecule.atoms.size(); ++a)
        if (analysis.IsCarbon(a) && analysis.role(a) == CarbonRole::kEster) {
            // Only a molecule with a single ester group is named; a second one ends the attempt.
            if (carbonyl != kNoAtom) return std::nullopt;
            carbonyl = a;
        }
    uint32_t oxygen = kNoAtom, alkyl = kNoAtom;
    // The ester's oxygen is the neighbour with two links, as the carbonyl oxygen has only one. Its
    // other neighbour begins the alcohol's group.
    for (const auto& link : analysis.links().Of(carbonyl))
        if (analysis.links().Count(link.atom) == 2 && analysis.atom(link.atom).element == chem::Element::kO) {
            oxygen = link.atom;
            for (const auto& other : analysis.links().Of(oxygen))
                if (other.atom != carbonyl) alkyl = other.atom;
        }
    const auto alcohol = NameSubstituent(analysis, alkyl, oxygen);
    if (!alcohol) return std::nullopt;

    // The cut lies between oxygen and alkyl, so the oxygen stays with the acid.
    const std::vector<bool> acidSide = SideOf(analysis, carbonyl, oxygen, alkyl);
    // Maps the old atom numbers to those in `acid`; atoms on the alcohol's side keep kNoAtom, and
    // bonds reaching them are not copied.
    std::vector<uint32_t> index(molecule.atoms.size(), kNoAtom);
    chem::Molecule acid;
    for (uint32_t a = 0; a < molecule.atoms.size(); ++a)
        if (acidSide[a]) {
            index[a] = static_cast<uint32_t>(acid.atoms.size());
            acid.atoms.push_back(molecule.atoms[a]);
        }
    for (const chem::Bond& bond : molecule.bonds)
        if (acidSide[bond.first] && acidSide[bond.second])
            acid.bonds.push_back({index[bond.first], index[bond.second], bond.order});
    // The cut bond leaves the oxygen one short; the hydrogen makes it the OH of the acid.
    ++acid.atoms[index[oxygen]].hydrogens;
    const auto acidAnalysis = Analysis::Of(acid);
    if (!acidAnalysis || acidAnalysis->principal() != GroupClass::kAcid) return std::nullopt;
    const auto acidName = NameParent(*acidAnalysis);
    if (!acidName) return std::nullopt;
    return *acidName + (alcohol->compound ? "(" + alcohol->name + ")" : alcohol->name) + "ester";
}

}  // namespace

std::optional<std::string> IupacName(const chem::Molecule& molecule) {
    const auto analysis = Analysis::Of(molecule);
    if (!analysis) return std::nullopt;
    const auto name = analysis->principal() == GroupClass::kEster ? NameEster(*analysis) : NameParent(*analysis);
    // One search of the finished string catches the marker wherever it was put in, including
    // inside an ester's parts, and gives up the whole name.
    if (!name || name->find(kNoMultiplier) != std::string::npos) return std::nullopt;
    return Capitalised(*name);
}

}  // namespace molvana::names
