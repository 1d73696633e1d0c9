// The reading of a folded name (name_text.h) shared by the substitutive
// names (name_parser.cpp) and the other forms (name_forms.cpp). Molecules
// here are drafts without hydrogens (molecule_draft.h).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/chem/molecule.h"
#include "core/names/name_message.h"
#include "core/names/name_text.h"
#include "core/names/name_words.h"

namespace molvana::names {

// Why a reading failed and where, in the folded text. A fault in the sense
// of a name read through (an impossible locant) outweighs one of a name
// that could not be read on.
struct GrammarFault {
    size_t at = 0;
    NameMessage reason;
    bool sense = false;
};

// The locant "N": a prefix on an amide's nitrogen.
inline constexpr int kAmideNitrogenLocant = 0;

struct Prefix {
    std::vector<int> locants;  // empty when not given; kAmideNitrogenLocant for "N-"
    char mark = 0;             // 'O', 'M' or 'P' when given as o-, m-, p-
    int count = 1;             // di-, tri-, ...
    SubstituentWord word;
    size_t at = 0;
};

class Grammar {
public:
    explicit Grammar(std::string_view folded) : text_(folded) {}

    // text[from, to) as a whole name: a trivial name, an ester, an acid
    // derivative, a functional class name or a substitutive name.
    std::optional<chem::Molecule> Whole(size_t from, size_t to);

    const GrammarFault& Fault() const { return fault_; }

    // Parts of the grammar, for name_forms.cpp.
    std::optional<chem::Molecule> Substitutive(size_t from, size_t to);
    std::optional<chem::Molecule> OtherForm(size_t from, size_t to);
    // Prefixes from `at` as far as they go; `at` ends after the last one.
    std::vector<Prefix> Prefixes(size_t& at, size_t to);
    std::optional<std::vector<int>> Locants(size_t& at, size_t to);
    int Multiplier(size_t& at, size_t to, bool beforeSuffix);
    // At "(": a substituted group in parentheses, read as one prefix word;
    // `at` ends after ")".
    std::optional<SubstituentWord> CompoundPrefix(size_t& at, size_t to);
    // "N-" or "N,N-" before a prefix: its locants kAmideNitrogenLocant.
    bool NitrogenLocants(size_t& at, size_t to, std::vector<int>& locants);
    // A prefix at locant N, bonded to the molecule's amide nitrogen.
    bool AttachToAmideNitrogen(chem::Molecule& molecule, const Prefix& prefix);
    void Fail(size_t at, MessageId reason, std::vector<std::string> args, bool sense = false);
    void Fail(size_t at, MessageId reason, bool sense = false) { Fail(at, reason, {}, sense); }
    std::string_view Text(size_t from, size_t to) const { return text_.substr(from, to - from); }

private:
    std::optional<chem::Molecule> Chain(const Stem& stem, size_t at, size_t to, std::vector<Prefix> prefixes,
                                        std::optional<std::vector<int>> pending, size_t pendingAt);
    std::optional<chem::Molecule> Ring(const RingParentWord& parent, size_t at, size_t to, std::vector<Prefix> prefixes,
                                       std::optional<std::vector<int>> pending, size_t pendingAt);

    std::string_view text_;
    GrammarFault fault_;
    bool failed_ = false;
};

bool IsDigit(char c);
std::string Number(int n);

// The ester's alkyl: the first prefix without a locant that names a carbon
// group ("Ethyl-2-methylpropanoat", "Dimethylbutindioat"), taken out of the
// prefixes.
std::optional<Prefix> TakeEsterAlkyl(std::vector<Prefix>& prefixes);

// The molecule of a SMILES of the tables; never fails for them (the tests
// read every one).
chem::Molecule FromTable(std::string_view smiles);

// Esterifies the first `count` carboxyl groups of `acid` with `alkyl`
// (bonded by its first atom); false when the acid has fewer.
bool Esterify(chem::Molecule& acid, const chem::Molecule& alkyl, int count);

}  // namespace molvana::names
