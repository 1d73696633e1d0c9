// Finding compounds by a few typed letters: in a name (or a name the
// catalogue once spelt differently), or in a formula string. Names are
// compared the way a reader spells them: letter case, hyphens, commas and
// blanks do not count, "ä", "ö" and "ü" equal "ae", "oe" and "ue" and also the
// plain vowel (a reader who cannot type the umlaut often drops it), and "ß"
// equals "ss". Formula strings are compared as they are written, letter case
// included, with "#" for the triple bond.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/catalogue.h"

namespace molvana {

struct PartedKey;  // search_keys.h
class SearchableCompounds;

// A name or query folded for comparison (Windows-1252 bytes in):
// "1,4-Benzoldisäure" and "14 benzoldisaeure" both become "14benzoldisaure".
std::string NameSearchKey(std::string_view text);

// How well a query matches a compound, best first.
enum class MatchRank {
    WholeName,     // the query is the whole name: "essigsaure" for "Essigsäure"
    SameMolecule,  // the query is another name of its molecule: "Butan-2-ol" for
                   // "2-Butanol", "2-Methylpropan" for "Isobutan" (names/name_parser.h)
    NameStart,     // the name begins with it: "essigsaure" for "Essigsäureamid"
    PartStart,     // a word or a locant of the name begins with it: "2-butanol"
                   // for "1-Amino-2-butanol", "dibrom" for "1,4-Dibrombenzol"
    InName,        // anywhere in the name: "essigsaure" for "Acetessigsäuremethylester"
    InFormula,     // in the formula string only
};

class CompoundQuery {
public:
    // The query as the user typed it, in Windows-1252.
    explicit CompoundQuery(std::string_view query);

    bool Empty() const { return nameKey_.empty() && formulaPart_.empty(); }
    // How the query matches the compound; nullopt when it does not. A name
    // the compound once had counts as its name, and so does any name the
    // parser reads as the compound's molecule.
    std::optional<MatchRank> Rank(const Compound& compound) const;
    // The rank by the compound's name (and former names) alone.
    std::optional<MatchRank> NameRank(const Compound& compound) const;
    // The same for a compound that is the catalogue row `row` (see
    // CatalogueRowOf in search_keys.h) or, for nullopt, none.
    std::optional<MatchRank> Rank(const Compound& compound, std::optional<size_t> row) const;
    std::optional<MatchRank> NameRank(const Compound& compound, std::optional<size_t> row) const;

private:
    // A rank as one byte, one past the last MatchRank for none: the search
    // ranks every row of a list at each keystroke, and an optional made and
    // read back at once stalls the processor on every row.
    std::optional<MatchRank> RankInName(const PartedKey& name) const;
    uint8_t RankCode(const Compound& compound, std::optional<size_t> row) const;
    // The same for a compound known to have the formula string of its row.
    uint8_t RankCodeOfRowFormula(const Compound& compound, size_t row) const;
    // The rank beyond the name's (`nameRank`): the molecule the query names,
    // then the formula string. `rowFormula`: the compound has the formula
    // string of its catalogue row `row`.
    uint8_t RankCodeBeyondName(uint8_t nameRank, const Compound& compound, size_t row, bool rowFormula) const;
    friend std::vector<size_t> MatchingCompounds(std::string_view query, std::span<const Compound> compounds);
    friend std::vector<size_t> MatchingCompounds(std::string_view query, const SearchableCompounds& compounds);

    std::string nameKey_;
    std::string formulaPart_;   // blanks dropped, "#" as the triple-bond byte
    std::string moleculeForm_;  // the canonical form of the molecule the query names; empty if none
    // By catalogue row: the rank by its names, whether its molecule is the
    // one the query names, whether its formula string holds formulaPart_.
    std::vector<uint8_t> catalogueNameRanks_;
    std::vector<char> catalogueSameMolecule_;
    std::vector<char> catalogueFormulaHits_;
};

// The positions in `compounds` of every compound the query matches, the best
// matches first and equal matches in the order given. An empty query matches
// nothing.
std::vector<size_t> MatchingCompounds(std::string_view query, std::span<const Compound> compounds);

// A list searched again and again (at every keystroke), each compound's
// catalogue row looked up once when the list is made, not at every search:
// a copy of catalogue rows in another order, as the window's lists hold
// them, is then searched as fast as the built-in rows.
class SearchableCompounds {
public:
    explicit SearchableCompounds(std::vector<Compound> compounds);

    const std::vector<Compound>& Compounds() const { return compounds_; }

private:
    friend std::vector<size_t> MatchingCompounds(std::string_view query, const SearchableCompounds& compounds);

    static constexpr uint32_t kNoRow = UINT32_MAX;
    std::vector<Compound> compounds_;
    // For each compound: its catalogue row, or kNoRow; whether it has that
    // row's formula string.
    std::vector<uint32_t> rows_;
    std::vector<char> rowFormulas_;
};

// The same as for the span of its compounds.
std::vector<size_t> MatchingCompounds(std::string_view query, const SearchableCompounds& compounds);

}  // namespace molvana
