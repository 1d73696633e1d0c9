/*
 * Sorts a pair of compounds into one relation by testing from the narrowest to the widest. Equal
 * element counts lead to the canonical forms and then the stereodescriptors; unequal ones can only
 * give homologues or different compounds. A fault on either side ends the comparison before any
 * molecule is looked at.
 */
#include "core/chem/relation.h"

#include "core/chem/canonical_form.h"
#include "core/chem/homology.h"
#include "core/chem/stereo.h"

namespace molvana::chem {

namespace {

// n > 0 when `a` has n more CH2 than `b` and nothing else differs; 0 when they
// differ otherwise; negative when `b` has more.
int64_t Ch2Difference(const ElementCounts& a, const ElementCounts& b) {
    // For C3H8 against C2H6 this is 1, and the hydrogens differ by 2 = 2 * 1, so the result is 1.
    const int64_t carbons = a[Element::kC] - b[Element::kC];
    if (a[Element::kH] - b[Element::kH] != 2 * carbons) return 0;
    for (size_t i = 0; i < a.count.size(); ++i) {
        const auto element = static_cast<Element>(i);
        if (element != Element::kC && element != Element::kH && a.count[i] != b.count[i]) return 0;
    }
    return carbons;
}

}  // namespace

Comparison Compare(const Facts& first, const Facts& second, std::string_view firstStereo,
                   std::string_view secondStereo) {
    if (first.fault || second.fault) return {Relation::kUndetermined, 0};
    if (first.elements == second.elements) {
        if (CanonicalForm(first.molecule) != CanonicalForm(second.molecule)) return {Relation::kIsomers, 0};
        switch (MatchStereo(firstStereo, secondStereo)) {
            case StereoMatch::kSame: return {Relation::kSame, 0};
            case StereoMatch::kDifferent: return {Relation::kStereoisomers, 0};
            case StereoMatch::kOneLeavesItOpen: return {Relation::kSameConstitution, 0};
        }
    }
    const int64_t steps = Ch2Difference(first.elements, second.elements);
    // The sign only tells which compound is larger, so the result drops it and swapping the
    // arguments gives the same count.
    if (steps != 0 && first.classes == second.classes &&
        FunctionalGroups(first.molecule) == FunctionalGroups(second.molecule))
        return {Relation::kHomologues, steps > 0 ? steps : -steps};
    return {Relation::kDifferent, 0};
}

}  // namespace molvana::chem
