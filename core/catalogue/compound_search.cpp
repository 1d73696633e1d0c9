#include "core/catalogue/compound_search.h"

#include <algorithm>

#include "core/catalogue/search_keys.h"
#include "core/chem/canonical_form.h"
#include "core/names/name_parser.h"
#include "core/text/cp1252.h"
#include "core/text/notation.h"

namespace molvana {

namespace {

std::string MoleculeFormOfName(std::string_view query) {
    const names::NameReading reading = names::ParseName(query);
    return reading.fault ? std::string() : chem::CanonicalForm(reading.molecule);
}

std::optional<MatchRank> Better(std::optional<MatchRank> a, std::optional<MatchRank> b) {
    return !a || (b && *b < *a) ? b : a;
}

// How the folded query matches a key where it is found: the whole key, its
// start, the start of a word or a locant, or anywhere.
MatchRank RankAt(bool atKeyStart, bool keyEndsAfter, bool partStart) {
    if (atKeyStart) return keyEndsAfter ? MatchRank::WholeName : MatchRank::NameStart;
    return partStart ? MatchRank::PartStart : MatchRank::InName;
}

// The rank of every catalogue row by its names, from one search through
// all the catalogue's keys.
std::vector<std::optional<MatchRank>> CatalogueNameRanks(const std::string& key) {
    const JoinedKeys& keys = CatalogueKeys();
    std::vector<std::optional<MatchRank>> ranks(keys.rowAt.empty() ? 0 : keys.rowAt.back() + 1);
    // A key holds no 0 byte, so a query with one matches no name.
    if (key.empty() || key.find('\0') != std::string::npos) return ranks;
    const std::string_view bytes = keys.bytes;
    for (size_t at = bytes.find(key); at != std::string_view::npos; at = bytes.find(key, at + 1)) {
        const MatchRank rank =
            RankAt(at == 0 || bytes[at - 1] == '\0', bytes[at + key.size()] == '\0', keys.partStartAt[at]);
        std::optional<MatchRank>& best = ranks[keys.rowAt[at]];
        best = Better(best, rank);
    }
    return ranks;
}

// The catalogue rows whose formula strings hold `part`, from one search
// through all of them.
std::vector<bool> CatalogueRowsWithFormulaPart(const std::string& part) {
    const JoinedFormulas& formulas = CatalogueFormulas();
    std::vector<bool> rows(formulas.rowAt.empty() ? 0 : formulas.rowAt.back() + 1);
    if (part.empty() || part.find('\0') != std::string::npos) return rows;
    const std::string_view bytes = formulas.bytes;
    for (size_t at = bytes.find(part); at != std::string_view::npos; at = bytes.find(part, at + 1))
        rows[formulas.rowAt[at]] = true;
    return rows;
}

}  // namespace

std::string NameSearchKey(std::string_view text) { return KeyWithPartStarts(text).key; }

CompoundQuery::CompoundQuery(std::string_view query)
    : nameKey_(NameSearchKey(query)),
      formulaPart_(HashAsTripleBonds(query)),
      moleculeForm_(MoleculeFormOfName(query)),
      catalogueNameRanks_(CatalogueNameRanks(nameKey_)) {
    std::erase_if(formulaPart_, [](char c) { return IsBlankCp1252(static_cast<unsigned char>(c)); });
    catalogueFormulaHits_ = CatalogueRowsWithFormulaPart(formulaPart_);
}

std::optional<MatchRank> CompoundQuery::RankInName(const PartedKey& parted) const {
    std::optional<MatchRank> best;
    for (size_t at = parted.key.find(nameKey_); at != std::string::npos; at = parted.key.find(nameKey_, at + 1))
        best = Better(best, RankAt(at == 0, at + nameKey_.size() == parted.key.size(), parted.partStarts[at]));
    return best;
}

std::optional<MatchRank> CompoundQuery::NameRank(const Compound& compound, std::optional<size_t> row) const {
    if (nameKey_.empty()) return std::nullopt;
    if (row) return catalogueNameRanks_[*row];
    std::optional<MatchRank> best;
    for (const PartedKey& name : NameKeysOf(compound.name)) best = Better(best, RankInName(name));
    return best;
}

std::optional<MatchRank> CompoundQuery::NameRank(const Compound& compound) const {
    return NameRank(compound, CatalogueRowOf(compound));
}

std::optional<MatchRank> CompoundQuery::Rank(const Compound& compound) const {
    return Rank(compound, CatalogueRowOf(compound));
}

std::optional<MatchRank> CompoundQuery::Rank(const Compound& compound, std::optional<size_t> row) const {
    const std::optional<MatchRank> rank =
        row && !nameKey_.empty() ? catalogueNameRanks_[*row] : NameRank(compound, row);
    if (rank == MatchRank::WholeName) return rank;
    if (moleculeForm_.empty() && rank) return rank;
    // Only a row's own formula string has the row's molecule and formula hits.
    const bool rowFormula = row && HasRowFormula(compound, *row);
    if (!moleculeForm_.empty()) {
        const std::string& form = rowFormula ? CatalogueMoleculeForm(*row) : MoleculeFormOfFormula(compound.formula);
        if (form == moleculeForm_) return MatchRank::SameMolecule;
    }
    if (rank) return rank;
    if (formulaPart_.empty()) return std::nullopt;
    if (rowFormula ? catalogueFormulaHits_[*row] : compound.formula.find(formulaPart_) != std::string::npos)
        return MatchRank::InFormula;
    return std::nullopt;
}

std::vector<size_t> MatchingCompounds(std::string_view query, std::span<const Compound> compounds) {
    const CompoundQuery compiled(query);
    std::vector<std::pair<MatchRank, size_t>> ranked;
    if (compiled.Empty()) return {};
    const std::vector<std::optional<size_t>> rows = CatalogueRowsOf(compounds);
    for (size_t i = 0; i < compounds.size(); ++i)
        if (const std::optional<MatchRank> rank = compiled.Rank(compounds[i], rows[i])) ranked.emplace_back(*rank, i);
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<size_t> matches;
    matches.reserve(ranked.size());
    for (const auto& [rank, i] : ranked) matches.push_back(i);
    return matches;
}

}  // namespace molvana
