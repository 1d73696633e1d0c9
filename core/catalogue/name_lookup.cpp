/*
 * Resolves a typed name to one compound of a list, or to several candidates, by trying looser
 * readings in turn: the exact bytes, the name without regard to case, the molecule the name
 * describes, and last the search's partial matches. The first step that finds something decides,
 * and later ones are not tried. Results point into the caller's span, which must outlive them.
 */
#include "core/catalogue/name_lookup.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "core/catalogue/compound_search.h"
#include "core/catalogue/former_names.h"
#include "core/catalogue/search_keys.h"
#include "core/catalogue/stereo_descriptor.h"
#include "core/chem/canonical_form.h"
#include "core/chem/reader.h"
#include "core/names/name_parser.h"
#include "core/text/cp1252.h"

namespace molvana {

namespace {

std::string_view WithoutBlanksAround(std::string_view text) {
    while (!text.empty() && IsBlankCp1252(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && IsBlankCp1252(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// `foldedName` must already have gone through CaseFolded, since only the compound's side is folded
// here. A catalogue row uses its stored folded names; another compound has its name and former
// names folded at each call.
bool NamedSoButForCase(const Compound& compound, const std::string& foldedName) {
    if (const std::optional<size_t> row = CatalogueRowOf(compound)) {
        const std::vector<std::string>& folded = CatalogueCaseFoldedNames(*row);
        return std::find(folded.begin(), folded.end(), foldedName) != folded.end();
    }
    if (CaseFolded(compound.name) == foldedName) return true;
    const std::vector<std::string_view> former = FormerNamesOf(compound.name);
    return std::any_of(former.begin(), former.end(), [&](std::string_view f) { return CaseFolded(f) == foldedName; });
}

// The compounds whose names the search finds for `name`, best first; only
// those it takes for the whole name when there are such.
std::vector<const Compound*> NamesContaining(std::string_view name, std::span<const Compound> compounds) {
    const CompoundQuery query(name);
    std::vector<std::pair<MatchRank, const Compound*>> ranked;
    // NameRank rather than Rank, so a compound is not listed merely because its formula string
    // holds the text. A name whose search key is empty ranks nothing.
    for (const Compound& compound : compounds)
        if (const std::optional<MatchRank> rank = query.NameRank(compound)) ranked.emplace_back(*rank, &compound);
    // Only the rank is compared, so the sort must be stable to keep list order among equals.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const Compound*> found;
    for (const auto& [rank, compound] : ranked) {
        // Whole-name hits sort first: ranks WholeName, WholeName, NameStart give two results,
        // while NameStart, InName give both.
        if (!found.empty() && ranked.front().first == MatchRank::WholeName && rank != MatchRank::WholeName) break;
        found.push_back(compound);
    }
    return found;
}

// The compound whose molecule the name gives, for a name the catalogue does
// not spell ("2-Methylpropan" for Isobutan): of several rows with that
// molecule, the first with the name's stereodescriptor, or without one when
// the name gives none.
const Compound* CompoundOfMolecule(std::string_view name, std::span<const Compound> compounds) {
    const names::NameReading reading = names::ParseName(name);
    if (reading.fault) return nullptr;
    const std::string form = chem::CanonicalForm(reading.molecule);
    const Compound* first = nullptr;
    for (const Compound& compound : compounds) {
        const chem::Reading row = chem::ReadFormula(compound.formula);
        if (row.fault || chem::CanonicalForm(row.molecule) != form) continue;
        if (StereoDescriptorOf(compound.name) == reading.stereo) return &compound;
        // Kept as a fallback: if no row carries the name's descriptor, the first row with the
        // molecule is returned.
        if (!first) first = &compound;
    }
    return first;
}

}  // namespace

NameLookup LookUpName(std::string_view name, std::span<const Compound> compounds) {
    name = WithoutBlanksAround(name);
    for (const Compound& compound : compounds)
        if (compound.name == name) return {&compound, {}};

    const std::string folded = CaseFolded(name);
    std::vector<const Compound*> sameButForCase;
    for (const Compound& compound : compounds)
        if (NamedSoButForCase(compound, folded)) sameButForCase.push_back(&compound);
    if (sameButForCase.size() == 1) return {sameButForCase.front(), {}};
    // Names differing only in case leave the choice open, so no compound is picked and all of them
    // are offered.
    if (!sameButForCase.empty()) return {nullptr, std::move(sameButForCase)};
    if (const Compound* compound = CompoundOfMolecule(name, compounds)) return {compound, {}};
    return {nullptr, NamesContaining(name, compounds)};
}

}  // namespace molvana
