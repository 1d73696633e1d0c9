#include "core/catalogue/compound_search.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/catalogue/search_keys.h"
#include "core/catalogue/text_hits.h"
#include "core/chem/canonical_form.h"
#include "core/names/name_parser.h"
#include "core/text/cp1252.h"
#include "core/text/notation.h"

namespace molvana {

namespace {

// The canonical form of the molecule a query names, empty when it names
// none. The last query's form is kept: the window asks whether a query is
// empty and then searches with it, and the page searches again when the
// list changes.
const std::string& MoleculeFormOfName(std::string_view query) {
    thread_local std::string lastQuery;
    thread_local std::string lastForm;
    thread_local bool read = false;
    if (read && query == lastQuery) return lastForm;
    const names::NameReading reading = names::ParseName(query);
    lastForm = reading.fault ? std::string() : chem::CanonicalForm(reading.molecule);
    lastQuery.assign(query);
    read = true;
    return lastForm;
}

std::optional<MatchRank> Better(std::optional<MatchRank> a, std::optional<MatchRank> b) {
    return !a || (b && *b < *a) ? b : a;
}

constexpr uint8_t kNoMatch = static_cast<uint8_t>(MatchRank::InFormula) + 1;  // a rank code: none
constexpr uint8_t kWholeName = static_cast<uint8_t>(MatchRank::WholeName);

uint8_t CodeOf(std::optional<MatchRank> rank) { return rank ? static_cast<uint8_t>(*rank) : kNoMatch; }
std::optional<MatchRank> RankOfCode(uint8_t code) {
    if (code == kNoMatch) return std::nullopt;
    return static_cast<MatchRank>(code);
}

// How the folded query matches a key where it is found: the whole key, its
// start, the start of a word or a locant, or anywhere.
MatchRank RankAt(bool atKeyStart, bool keyEndsAfter, bool partStart) {
    if (atKeyStart) return keyEndsAfter ? MatchRank::WholeName : MatchRank::NameStart;
    return partStart ? MatchRank::PartStart : MatchRank::InName;
}

// The rank of every catalogue row by its names (as CodeOf), from one search
// through all the catalogue's keys.
std::vector<uint8_t> CatalogueNameRanks(const std::string& key) {
    const JoinedKeys& keys = CatalogueKeys();
    std::vector<uint8_t> ranks(keys.rowAt.empty() ? 0 : keys.rowAt.back() + 1, kNoMatch);
    // A key holds no 0 byte, so a query with one matches no name.
    if (key.empty() || key.find('\0') != std::string::npos) return ranks;
    const std::string_view bytes = keys.bytes;
    thread_local TextHits hits;
    for (const uint32_t at : hits.Find(bytes, key)) {
        const MatchRank rank =
            RankAt(at == 0 || bytes[at - 1] == '\0', bytes[at + key.size()] == '\0', keys.partStartAt[at]);
        uint8_t& best = ranks[keys.rowAt[at]];
        best = std::min(best, static_cast<uint8_t>(rank));
    }
    return ranks;
}

// Which catalogue rows' formula strings hold `part`, from one search
// through all of them.
std::vector<char> CatalogueRowsWithFormulaPart(const std::string& part) {
    const JoinedFormulas& formulas = CatalogueFormulas();
    std::vector<char> rows(formulas.rowAt.empty() ? 0 : formulas.rowAt.back() + 1);
    if (part.empty() || part.find('\0') != std::string::npos) return rows;
    thread_local TextHits hits;
    for (const uint32_t at : hits.Find(formulas.bytes, part)) rows[formulas.rowAt[at]] = true;
    return rows;
}

// Which catalogue rows have the molecule of canonical form `form`.
std::vector<char> CatalogueRowsWithMolecule(const std::string& form, size_t rowCount) {
    std::vector<char> rows(rowCount);
    for (const uint32_t row : CatalogueRowsOfMoleculeForm(form)) rows[row] = true;
    return rows;
}

}  // namespace

std::string NameSearchKey(std::string_view text) { return KeyWithPartStarts(text).key; }

CompoundQuery::CompoundQuery(std::string_view query)
    : nameKey_(NameSearchKey(query)),
      formulaPart_(HashAsTripleBonds(query)),
      moleculeForm_(MoleculeFormOfName(query)),
      catalogueNameRanks_(CatalogueNameRanks(nameKey_)),
      catalogueSameMolecule_(CatalogueRowsWithMolecule(moleculeForm_, catalogueNameRanks_.size())) {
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
    if (row) return RankOfCode(catalogueNameRanks_[*row]);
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
    return RankOfCode(RankCode(compound, row));
}

uint8_t CompoundQuery::RankCodeOfRowFormula(const Compound& compound, size_t row) const {
    const uint8_t rank = nameKey_.empty() ? kNoMatch : catalogueNameRanks_[row];
    if (rank == kWholeName || (moleculeForm_.empty() && rank != kNoMatch)) return rank;
    return RankCodeBeyondName(rank, compound, row, true);
}

uint8_t CompoundQuery::RankCode(const Compound& compound, std::optional<size_t> row) const {
    const uint8_t rank = row && !nameKey_.empty() ? catalogueNameRanks_[*row] : CodeOf(NameRank(compound, row));
    if (rank == kWholeName || (moleculeForm_.empty() && rank != kNoMatch)) return rank;
    const bool rowFormula = row && HasRowFormula(compound, *row);
    return RankCodeBeyondName(rank, compound, row.value_or(0), rowFormula);
}

uint8_t CompoundQuery::RankCodeBeyondName(uint8_t nameRank, const Compound& compound, size_t row,
                                          bool rowFormula) const {
    // Only a row's own formula string has the row's molecule and formula hits.
    if (!moleculeForm_.empty()) {
        if (rowFormula ? catalogueSameMolecule_[row] : MoleculeFormOfFormula(compound.formula) == moleculeForm_)
            return static_cast<uint8_t>(MatchRank::SameMolecule);
    }
    if (nameRank != kNoMatch || formulaPart_.empty()) return nameRank;
    if (rowFormula ? catalogueFormulaHits_[row] : compound.formula.find(formulaPart_) != std::string::npos)
        return static_cast<uint8_t>(MatchRank::InFormula);
    return kNoMatch;
}

namespace {

// The positions of the ranked compounds, ordered by rank (counting), equal
// ranks in the order given.
std::vector<size_t> OrderedByRank(const std::vector<uint8_t>& ranks) {
    std::array<size_t, kNoMatch + 2> next{};
    for (const uint8_t rank : ranks) ++next[rank + 1];
    for (size_t rank = 1; rank <= kNoMatch; ++rank) next[rank] += next[rank - 1];
    std::vector<size_t> matches(next[kNoMatch]);
    for (size_t i = 0; i < ranks.size(); ++i)
        if (ranks[i] != kNoMatch) matches[next[ranks[i]]++] = i;
    return matches;
}

}  // namespace

std::vector<size_t> MatchingCompounds(std::string_view query, std::span<const Compound> compounds) {
    const CompoundQuery compiled(query);
    if (compiled.Empty()) return {};
    std::vector<uint8_t> ranks(compounds.size(), kNoMatch);
    if (IsPartOfCatalogue(compounds)) {
        // Built-in rows: every one has its row's formula string.
        const size_t first = *CatalogueRowOf(compounds.front());
        for (size_t i = 0; i < compounds.size(); ++i) ranks[i] = compiled.RankCodeOfRowFormula(compounds[i], first + i);
    } else {
        const std::vector<std::optional<size_t>> rows = CatalogueRowsOf(compounds);
        for (size_t i = 0; i < compounds.size(); ++i) ranks[i] = compiled.RankCode(compounds[i], rows[i]);
    }
    return OrderedByRank(ranks);
}

SearchableCompounds::SearchableCompounds(std::vector<Compound> compounds) : compounds_(std::move(compounds)) {
    const std::vector<std::optional<size_t>> rows = CatalogueRowsOf(compounds_);
    rows_.reserve(rows.size());
    rowFormulas_.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        rows_.push_back(rows[i] ? static_cast<uint32_t>(*rows[i]) : kNoRow);
        rowFormulas_.push_back(rows[i] && HasRowFormula(compounds_[i], *rows[i]));
    }
}

std::vector<size_t> MatchingCompounds(std::string_view query, const SearchableCompounds& list) {
    const CompoundQuery compiled(query);
    if (compiled.Empty()) return {};
    const std::vector<Compound>& compounds = list.compounds_;
    std::vector<uint8_t> ranks(compounds.size(), kNoMatch);
    for (size_t i = 0; i < compounds.size(); ++i) {
        const uint32_t row = list.rows_[i];
        if (list.rowFormulas_[i]) {
            ranks[i] = compiled.RankCodeOfRowFormula(compounds[i], row);
            continue;
        }
        std::optional<size_t> anyRow;
        if (row != SearchableCompounds::kNoRow) anyRow = row;
        ranks[i] = compiled.RankCode(compounds[i], anyRow);
    }
    return OrderedByRank(ranks);
}

}  // namespace molvana
