// libFuzzer entry for the chemistry: any bytes as a formula string. The
// input is cut at its first byte 0x0A into two strings (the second may be
// empty), and the target aborts on the first violation:
//
//   - every molecule the reader returns fills each atom's valence with its
//     bonds and hydrogens (a ring carbon's aromatic bonds count three);
//   - a fault names a position inside the string (or 0 for an empty one);
//   - the canonical form of a molecule is that of a tree ("?" would mean
//     otherwise), and the relation of a string to itself is "the same";
//   - the texts of the facts, of a fault and of the relation are made.
//
// Built with AddressSanitizer and UndefinedBehaviorSanitizer; run with
// `make fuzz`.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "core/chem/canonical_form.h"
#include "core/chem/facts.h"
#include "core/chem/facts_text.h"
#include "core/chem/relation.h"
#include "core/chem/smiles.h"

namespace {

using namespace molvana::chem;

void Fail(const char* what, std::string_view formula) {
    std::fprintf(stderr, "%s: %.*s\n", what, static_cast<int>(formula.size()), formula.data());
    std::abort();
}

void CheckValences(const Molecule& m, std::string_view formula) {
    std::vector<int> used(m.atoms.size(), 0);
    for (const Bond& bond : m.bonds) {
        if (bond.first >= m.atoms.size() || bond.second >= m.atoms.size()) Fail("bond to no atom", formula);
        const int order = bond.order == BondOrder::kAromatic ? 0 : static_cast<int>(bond.order);
        used[bond.first] += order;
        used[bond.second] += order;
    }
    for (size_t a = 0; a < m.atoms.size(); ++a) {
        const Atom& atom = m.atoms[a];
        if (used[a] + atom.hydrogens + (atom.aromatic ? 3 : 0) != Valence(atom.element))
            Fail("valence not filled", formula);
    }
}

Facts Check(std::string_view formula) {
    Facts facts = FactsOf(formula);
    if (facts.fault) {
        if (facts.fault->position > formula.size() || (facts.fault->position == 0 && !formula.empty()))
            Fail("fault outside the string", formula);
    } else {
        CheckValences(facts.molecule, formula);
        if (CanonicalForm(facts.molecule).starts_with("?")) Fail("no tree", formula);
        if (WriteSmiles(facts.molecule).empty()) Fail("no SMILES", formula);
        if (Compare(facts, facts).relation != Relation::kSame) Fail("not the same as itself", formula);
    }
    for (Language language : {Language::kGerman, Language::kEnglish})
        if (FactLines(facts, language).empty()) Fail("no fact lines", formula);
    return facts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t cut = input.find('\n');
    const std::string_view first = input.substr(0, cut);
    const std::string_view second = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1);
    const Facts a = Check(first);
    const Facts b = Check(second);
    const Comparison comparison = Compare(a, b);
    if (RelationText(comparison, a, Language::kGerman).empty()) Fail("no relation text", input);
    return 0;
}
