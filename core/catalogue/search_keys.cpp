/*
 * Folds names to search keys and keeps the catalogue's keys, formulas and molecule forms ready for
 * the search. The first call that needs the catalogue builds one SearchRows object, which joins
 * all keys and all formulas into two long texts with parallel arrays that lead from a byte back to
 * its row. Molecule forms are costlier, since every formula must be read, so they wait for the
 * first query that needs them. The free functions mostly pass through to that shared object;
 * formulas from elsewhere have a cache of their own, guarded by a mutex.
 */
#include "core/catalogue/search_keys.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "core/catalogue/former_names.h"
#include "core/chem/canonical_form.h"
#include "core/chem/reader.h"
#include "core/text/cp1252.h"

namespace molvana {

namespace {

bool IsIgnoredInNames(unsigned char byte) { return byte == '-' || byte == ',' || IsBlankCp1252(byte); }

// Letters (Latin-1 ones included) and digits; anything else between them,
// "-", ",", "(", ")", "'", "+" or a blank, ends a word or a locant.
bool IsWordByte(unsigned char byte) {
    // The range from 0xC0 up holds accented letters except for 0xD7 and 0xF7, the multiplication
    // and division signs.
    return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           (byte >= 0xC0 && byte != 0xD7 && byte != 0xF7);
}

// A hash that reads at most the first and the last eight bytes: catalogue
// names differ there, and a keystroke looks up every row of the list.
struct NameHash {
    size_t operator()(std::string_view text) const {
        uint64_t head = 0;
        uint64_t tail = 0;
        if (text.size() >= 8) {
            std::memcpy(&head, text.data(), 8);
            std::memcpy(&tail, text.data() + text.size() - 8, 8);
        } else {
            // A text under eight bytes is packed whole into head, and tail stays 0. Names that
            // agree in both ends and in length collide, which costs time only: the map still
            // compares the full strings.
            for (unsigned char byte : text) head = head << 8 | byte;
        }
        const uint64_t mixed = (head * 0x9E3779B97F4A7C15u) ^ ((tail + text.size()) * 0xC2B2AE3D27D4EB4Fu);
        return static_cast<size_t>(mixed ^ (mixed >> 29));
    }
};

// The catalogue's rows as the search sees them, made on first use.
class SearchRows {
public:
    static const SearchRows& Get() {
        // Initialised once even when several threads arrive together, and kept until the program
        // ends, so references handed out from it stay valid.
        static const SearchRows rows;
        return rows;
    }

    bool Holds(const Compound* compound) const {
        // std::less orders pointers into unrelated arrays, for which the built-in < promises no
        // result; the compound may well lie outside the catalogue.
        return std::less_equal<const Compound*>()(rows_.data(), compound) &&
               std::less<const Compound*>()(compound, rows_.data() + rows_.size());
    }

    // The row of the compound: by its address for a built-in row, by its
    // name for a copy of one.
    std::optional<size_t> RowOf(const Compound& compound) const {
        if (Holds(&compound)) return static_cast<size_t>(&compound - rows_.data());
        const auto found = rowsByName_.find(compound.name);
        if (found == rowsByName_.end()) return std::nullopt;
        return found->second;
    }

    // Meaningful only for a pointer that Holds accepts; otherwise the subtraction crosses arrays.
    size_t Offset(const Compound* compound) const { return static_cast<size_t>(compound - rows_.data()); }

    const JoinedKeys& Keys() const { return keys_; }
    const JoinedFormulas& Formulas() const { return formulas_; }
    const Compound& Row(size_t row) const { return rows_[row]; }
    const std::vector<std::string>& CaseFoldedNames(size_t row) const { return caseFolded_[row]; }

    const std::string& MoleculeForm(size_t row) const { return Forms().forms[row]; }

    const std::vector<uint32_t>& RowsOfMoleculeForm(const std::string& form) const {
        // A lasting empty list, so that the functions can return a reference when there is no
        // match.
        static const std::vector<uint32_t> none;
        if (form.empty()) return none;
        const auto found = Forms().rowsByForm.find(form);
        return found == Forms().rowsByForm.end() ? none : found->second;
    }

private:
    SearchRows() : rows_(Compounds()) {
        rowsByName_.reserve(rows_.size());
        for (size_t row = 0; row < rows_.size(); ++row) {
            // emplace leaves an existing entry alone, so of two rows with the same name the first
            // is the one found.
            rowsByName_.emplace(rows_[row].name, row);
            std::vector<std::string>& folded = caseFolded_.emplace_back(1, CaseFolded(rows_[row].name));
            for (std::string_view former : FormerNamesOf(rows_[row].name)) folded.push_back(CaseFolded(former));
            for (const PartedKey& name : NameKeysOf(rows_[row].name)) {
                keys_.bytes += name.key;
                keys_.bytes += '\0';
                // One entry more than the key has bytes, for the 0 byte. A key of 3 bytes in row 5
                // adds 4 bytes, four times 5 and 4 flags; bytes, rowAt and partStartAt must stay
                // equally long, or a position found in one would point at the wrong row.
                keys_.rowAt.insert(keys_.rowAt.end(), name.key.size() + 1, static_cast<uint32_t>(row));
                keys_.partStartAt.insert(keys_.partStartAt.end(), name.partStarts.begin(), name.partStarts.end());
                keys_.partStartAt.push_back(false);
            }
            formulas_.bytes += rows_[row].formula;
            formulas_.bytes += '\0';
            formulas_.rowAt.insert(formulas_.rowAt.end(), rows_[row].formula.size() + 1, static_cast<uint32_t>(row));
        }
    }

    std::span<const Compound> rows_;
    // The views point at the names inside rows_, so those strings must neither move nor change.
    std::unordered_map<std::string_view, size_t, NameHash> rowsByName_;
    JoinedKeys keys_;
    JoinedFormulas formulas_;
    std::vector<std::vector<std::string>> caseFolded_;
    // Reading every row is needed only by queries that name a molecule.
    struct MoleculeForms {
        std::vector<std::string> forms;
        std::unordered_map<std::string, std::vector<uint32_t>> rowsByForm;
    };
    const MoleculeForms& Forms() const {
        std::call_once(formsMade_, [this] {
            forms_.forms.reserve(rows_.size());
            for (const Compound& compound : rows_) {
                const chem::Reading reading = chem::ReadFormula(compound.formula);
                // A formula that does not read still gets an entry, an empty one, because the
                // index in forms is the row number. The map skips it, so unreadable rows are never
                // taken for the same molecule.
                forms_.forms.push_back(reading.fault ? std::string() : chem::CanonicalForm(reading.molecule));
                if (!forms_.forms.back().empty())
                    forms_.rowsByForm[forms_.forms.back()].push_back(static_cast<uint32_t>(forms_.forms.size() - 1));
            }
        });
        return forms_;
    }
    mutable std::once_flag formsMade_;
    mutable MoleculeForms forms_;
};

}  // namespace

// Folds spellings of a name to one key: "Essigsäure" and "Essigsaeure" both give "essigsaure".
// "2-Methylpropan" gives "2methylpropan" with parts starting at 0 and 1. A query must go through
// the same folding to match.
PartedKey KeyWithPartStarts(std::string_view text) {
    PartedKey out;
    out.key.reserve(text.size());
    bool partStarts = false;  // the next byte written begins a part
    unsigned char before = 0;
    for (unsigned char byte : text) {
        // Runs before ignored bytes are skipped, and the byte before is noted even if ignored;
        // otherwise the hyphen in "2-Methyl" would not separate the two parts.
        if (IsWordByte(byte) && !IsWordByte(before)) partStarts = true;
        before = byte;
        if (IsIgnoredInNames(byte)) continue;
        byte = LowerCaseCp1252(byte);
        const size_t size = out.key.size();
        switch (byte) {
            case 0xE4: out.key += 'a'; break;   // ä
            case 0xF6: out.key += 'o'; break;   // ö
            case 0xFC: out.key += 'u'; break;   // ü
            case 0xDF: out.key += "ss"; break;  // ß
            case 'e': {
                // "ae", "oe" and "ue" are the umlauts spelt out.
                const char last = out.key.empty() ? 0 : out.key.back();
                // Looks at the last byte of the key, not of the text, so "e" is also dropped after
                // an umlaut already folded, or across an ignored hyphen.
                if (last != 'a' && last != 'o' && last != 'u') out.key += 'e';
                break;
            }
            default: out.key += static_cast<char>(byte);
        }
        if (out.key.size() == size) continue;  // a dropped "e": the part begins at the next byte
        // "ß" adds two bytes; the resize gives both a false flag, and only the first can then be
        // marked as a start.
        out.partStarts.resize(out.key.size(), false);
        if (partStarts) out.partStarts[size] = true;
        partStarts = false;
    }
    return out;
}

std::vector<PartedKey> NameKeysOf(std::string_view name) {
    // The current name's key comes first, then those of the former names.
    std::vector<PartedKey> keys{KeyWithPartStarts(name)};
    for (std::string_view former : FormerNamesOf(name)) keys.push_back(KeyWithPartStarts(former));
    return keys;
}

const JoinedKeys& CatalogueKeys() { return SearchRows::Get().Keys(); }

const JoinedFormulas& CatalogueFormulas() { return SearchRows::Get().Formulas(); }

bool HasRowFormula(const Compound& compound, size_t row) {
    const Compound& built = SearchRows::Get().Row(row);
    // CatalogueRowOf knows a copy by its name alone, so a compound can share a row's name and yet
    // have another formula; this tells the two apart. The row must be a valid index, as it is not
    // checked.
    return &built == &compound || built.formula == compound.formula;
}

std::optional<size_t> CatalogueRowOf(const Compound& compound) { return SearchRows::Get().RowOf(compound); }

std::vector<std::optional<size_t>> CatalogueRowsOf(std::span<const Compound> compounds) {
    const SearchRows& rows = SearchRows::Get();
    std::vector<std::optional<size_t>> found(compounds.size());
    if (IsPartOfCatalogue(compounds)) {
        const size_t first = rows.Offset(&compounds.front());
        // The list is one unbroken stretch of the catalogue, so no name is looked up: a list
        // starting at row 10 gets 10, 11, 12 and so on.
        for (size_t i = 0; i < compounds.size(); ++i) found[i] = first + i;
        return found;
    }
    for (size_t i = 0; i < compounds.size(); ++i) found[i] = rows.RowOf(compounds[i]);
    return found;
}

const std::vector<std::string>& CatalogueCaseFoldedNames(size_t row) { return SearchRows::Get().CaseFoldedNames(row); }

const std::string& CatalogueMoleculeForm(size_t row) { return SearchRows::Get().MoleculeForm(row); }
const std::vector<uint32_t>& CatalogueRowsOfMoleculeForm(const std::string& form) {
    return SearchRows::Get().RowsOfMoleculeForm(form);
}

bool IsPartOfCatalogue(std::span<const Compound> compounds) {
    const SearchRows& rows = SearchRows::Get();
    // A span is contiguous, so if both ends lie in the catalogue, everything between them does. An
    // empty list counts as no part, which also keeps front() and back() from being called on it.
    return !compounds.empty() && rows.Holds(&compounds.front()) && rows.Holds(&compounds.back());
}

const std::string& MoleculeFormOfFormula(const std::string& formula) {
    // Entries are never changed or erased, and a map does not move its nodes when it grows, so the
    // returned reference remains good after the lock is released. A container that relocates its
    // elements would break this.
    static std::map<std::string, std::string, std::less<>> forms;
    static std::mutex guard;
    const std::lock_guard lock(guard);
    auto found = forms.find(formula);
    if (found != forms.end()) return found->second;
    const chem::Reading reading = chem::ReadFormula(formula);
    // A formula that does not read is kept as an empty form, so it is not read again either.
    return forms.emplace(formula, reading.fault ? std::string() : chem::CanonicalForm(reading.molecule)).first->second;
}

}  // namespace molvana
