// What the search compares a query with, made once: every catalogue name
// and former name folded to its search key, all of them in one text, and
// the canonical form of every catalogue row's molecule. A keystroke then
// folds only the query and searches that one text. A row is recognised
// whether it is the built-in one or a copy of it (the window hands over the
// rows of its list); any other compound is folded when asked about.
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

// A name's search key (see NameSearchKey in compound_search.h), and at
// which of its positions a word or a locant of the name begins.
struct PartedKey {
    std::string key;
    std::vector<bool> partStarts;  // one for each byte of key
};

PartedKey KeyWithPartStarts(std::string_view text);

// The keys of a name and of the names its compound once had.
std::vector<PartedKey> NameKeysOf(std::string_view name);

// The keys of every catalogue row's names, each followed by a 0 byte, which
// no key holds; for each byte the row it belongs to and whether a word or a
// locant begins there.
struct JoinedKeys {
    std::string bytes;
    std::vector<uint32_t> rowAt;
    std::vector<bool> partStartAt;
};

const JoinedKeys& CatalogueKeys();

// Every catalogue row's formula string, each followed by a 0 byte, and for
// each byte its row.
struct JoinedFormulas {
    std::string bytes;
    std::vector<uint32_t> rowAt;
};

const JoinedFormulas& CatalogueFormulas();

// Whether the compound has the formula string of catalogue row `row`.
bool HasRowFormula(const Compound& compound, size_t row);

// The catalogue row the compound is: the built-in row itself or a copy of
// it (a compound of the same name); nullopt for any other compound.
std::optional<size_t> CatalogueRowOf(const Compound& compound);

// The rows of a list of compounds, at once for a part of the built-in
// catalogue.
std::vector<std::optional<size_t>> CatalogueRowsOf(std::span<const Compound> compounds);

// A catalogue row's name and former names in lower case (CaseFolded), made
// once.
const std::vector<std::string>& CatalogueCaseFoldedNames(size_t row);

// The canonical form of a catalogue row's molecule, empty when its formula
// string does not read; every row's made at the first call.
const std::string& CatalogueMoleculeForm(size_t row);

// The catalogue rows whose molecules have the canonical form `form`, in
// ascending order; none for an empty form.
const std::vector<uint32_t>& CatalogueRowsOfMoleculeForm(const std::string& form);

// Whether every compound of the list is a built-in catalogue row (a part
// of Compounds(), not a copy).
bool IsPartOfCatalogue(std::span<const Compound> compounds);

// The same for any formula string, kept once made.
const std::string& MoleculeFormOfFormula(const std::string& formula);

}  // namespace molvana
