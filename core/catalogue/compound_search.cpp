#include "core/catalogue/compound_search.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "core/catalogue/former_names.h"
#include "core/chem/canonical_form.h"
#include "core/chem/reader.h"
#include "core/names/name_parser.h"
#include "core/text/cp1252.h"
#include "core/text/notation.h"

namespace molvana {

namespace {

bool IsIgnoredInNames(unsigned char byte) {
    return byte == '-' || byte == ',' || IsBlankCp1252(byte);
}

// Letters (Latin-1 ones included) and digits; anything else between them,
// "-", ",", "(", ")", "'", "+" or a blank, ends a word or a locant.
bool IsWordByte(unsigned char byte) {
    return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           (byte >= 0xC0 && byte != 0xD7 && byte != 0xF7);
}

// A name's search key, and at which of its positions a word or a locant of
// the name begins.
struct PartedKey {
    std::string key;
    std::vector<bool> partStarts;  // one for each byte of key
};

PartedKey KeyWithPartStarts(std::string_view text) {
    PartedKey out;
    out.key.reserve(text.size());
    bool partStarts = false;  // the next byte written begins a part
    unsigned char before = 0;
    for (unsigned char byte : text) {
        if (IsWordByte(byte) && !IsWordByte(before)) partStarts = true;
        before = byte;
        if (IsIgnoredInNames(byte)) continue;
        byte = LowerCaseCp1252(byte);
        const size_t size = out.key.size();
        switch (byte) {
            case 0xE4: out.key += 'a'; break;  // ä
            case 0xF6: out.key += 'o'; break;  // ö
            case 0xFC: out.key += 'u'; break;  // ü
            case 0xDF: out.key += "ss"; break;  // ß
            case 'e': {
                // "ae", "oe" and "ue" are the umlauts spelt out.
                const char last = out.key.empty() ? 0 : out.key.back();
                if (last != 'a' && last != 'o' && last != 'u') out.key += 'e';
                break;
            }
            default: out.key += static_cast<char>(byte);
        }
        if (out.key.size() == size) continue;  // a dropped "e": the part begins at the next byte
        out.partStarts.resize(out.key.size(), false);
        if (partStarts) out.partStarts[size] = true;
        partStarts = false;
    }
    return out;
}

// The canonical form of a formula string's molecule, kept once made: a query
// compares it with every row.
const std::string& MoleculeForm(const std::string& formula) {
    static std::map<std::string, std::string, std::less<>> forms;
    static std::mutex guard;
    const std::lock_guard lock(guard);
    auto found = forms.find(formula);
    if (found != forms.end()) return found->second;
    const chem::Reading reading = chem::ReadFormula(formula);
    return forms.emplace(formula, reading.fault ? std::string() : chem::CanonicalForm(reading.molecule)).first->second;
}

std::string MoleculeFormOfName(std::string_view query) {
    const names::NameReading reading = names::ParseName(query);
    return reading.fault ? std::string() : chem::CanonicalForm(reading.molecule);
}

}  // namespace

std::string NameSearchKey(std::string_view text) { return KeyWithPartStarts(text).key; }

CompoundQuery::CompoundQuery(std::string_view query)
    : nameKey_(NameSearchKey(query)), formulaPart_(HashAsTripleBonds(query)), moleculeForm_(MoleculeFormOfName(query)) {
    std::erase_if(formulaPart_, [](char c) { return IsBlankCp1252(static_cast<unsigned char>(c)); });
}

std::optional<MatchRank> CompoundQuery::RankInName(std::string_view name) const {
    const PartedKey parted = KeyWithPartStarts(name);
    if (parted.key == nameKey_) return MatchRank::WholeName;
    std::optional<MatchRank> best;
    for (size_t at = parted.key.find(nameKey_); at != std::string::npos; at = parted.key.find(nameKey_, at + 1)) {
        if (at == 0) return MatchRank::NameStart;
        best = std::min(best.value_or(MatchRank::InName), parted.partStarts[at] ? MatchRank::PartStart : MatchRank::InName);
    }
    return best;
}

std::optional<MatchRank> CompoundQuery::NameRank(std::string_view name) const {
    if (nameKey_.empty()) return std::nullopt;
    std::optional<MatchRank> best = RankInName(name);
    for (std::string_view former : FormerNamesOf(name))
        if (const std::optional<MatchRank> rank = RankInName(former); rank && (!best || *rank < *best)) best = rank;
    return best;
}

std::optional<MatchRank> CompoundQuery::Rank(const Compound& compound) const {
    const std::optional<MatchRank> rank = NameRank(compound.name);
    if (rank == MatchRank::WholeName) return rank;
    if (!moleculeForm_.empty() && MoleculeForm(compound.formula) == moleculeForm_) return MatchRank::SameMolecule;
    if (rank) return rank;
    if (!formulaPart_.empty() && compound.formula.find(formulaPart_) != std::string::npos) return MatchRank::InFormula;
    return std::nullopt;
}

std::vector<size_t> MatchingCompounds(std::string_view query, std::span<const Compound> compounds) {
    const CompoundQuery compiled(query);
    std::vector<std::pair<MatchRank, size_t>> ranked;
    if (compiled.Empty()) return {};
    for (size_t i = 0; i < compounds.size(); ++i)
        if (const std::optional<MatchRank> rank = compiled.Rank(compounds[i])) ranked.emplace_back(*rank, i);
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<size_t> matches;
    matches.reserve(ranked.size());
    for (const auto& [rank, i] : ranked) matches.push_back(i);
    return matches;
}

}  // namespace molvana
