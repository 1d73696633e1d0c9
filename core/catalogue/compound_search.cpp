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
    thread_local TextHits hits;
    for (const uint32_t at : hits.Find(bytes, key)) {
        const MatchRank rank =
            RankAt(at == 0 || bytes[at - 1] == '\0', bytes[at + key.size()] == '\0', keys.partStartAt[at]);
        std::optional<MatchRank>& best = ranks[keys.rowAt[at]];
        best = Better(best, rank);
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

constexpr size_t kRankCount = static_cast<size_t>(MatchRank::InFormula) + 1;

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
    return RankBeyondName(rank, compound, row, row && HasRowFormula(compound, *row));
}

std::optional<MatchRank> CompoundQuery::RankBeyondName(std::optional<MatchRank> nameRank, const Compound& compound,
                                                       std::optional<size_t> row, bool rowFormula) const {
    // Only a row's own formula string has the row's molecule and formula hits.
    if (!moleculeForm_.empty()) {
        if (rowFormula ? catalogueSameMolecule_[*row] : MoleculeFormOfFormula(compound.formula) == moleculeForm_)
            return MatchRank::SameMolecule;
    }
    if (nameRank) return nameRank;
    if (formulaPart_.empty()) return std::nullopt;
    if (rowFormula ? catalogueFormulaHits_[*row] : compound.formula.find(formulaPart_) != std::string::npos)
        return MatchRank::InFormula;
    return std::nullopt;
}

std::vector<size_t> MatchingCompounds(std::string_view query, std::span<const Compound> compounds) {
    const CompoundQuery compiled(query);
    if (compiled.Empty()) return {};
    // The rank of every compound (kRankCount for none), then the positions
    // ordered by rank, equal ranks in the order given.
    std::vector<uint8_t> ranks(compounds.size(), kRankCount);
    std::array<size_t, kRankCount + 1> counts{};
    auto note = [&](size_t i, std::optional<MatchRank> rank) {
        if (!rank) return;
        ranks[i] = static_cast<uint8_t>(*rank);
        ++counts[static_cast<size_t>(*rank)];
    };
    if (IsPartOfCatalogue(compounds)) {
        // Built-in rows: every one has its row's formula string.
        const size_t first = *CatalogueRowOf(compounds.front());
        const bool byName = !compiled.nameKey_.empty();
        for (size_t i = 0; i < compounds.size(); ++i) {
            const size_t row = first + i;
            const std::optional<MatchRank> rank = byName ? compiled.catalogueNameRanks_[row] : std::nullopt;
            if (rank == MatchRank::WholeName || (compiled.moleculeForm_.empty() && rank))
                note(i, rank);
            else
                note(i, compiled.RankBeyondName(rank, compounds[i], row, true));
        }
    } else {
        const std::vector<std::optional<size_t>> rows = CatalogueRowsOf(compounds);
        for (size_t i = 0; i < compounds.size(); ++i) note(i, compiled.Rank(compounds[i], rows[i]));
    }
    std::array<size_t, kRankCount + 1> next{};
    for (size_t rank = 1; rank <= kRankCount; ++rank) next[rank] = next[rank - 1] + counts[rank - 1];
    std::vector<size_t> matches(next[kRankCount]);
    for (size_t i = 0; i < compounds.size(); ++i)
        if (ranks[i] < kRankCount) matches[next[ranks[i]]++] = i;
    return matches;
}

}  // namespace molvana
