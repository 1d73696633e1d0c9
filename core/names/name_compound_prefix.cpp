// Prefixes that are substituted groups themselves, written in parentheses
// ("4-(Hydroxymethyl)phenol", "Bis(4-hydroxyphenyl)methanon",
// "Ethansäure(3-methylbutyl)ester"), and the locant N of a prefix on an
// amide's nitrogen ("N-(4-Hydroxyphenyl)ethanamid").
#include <algorithm>

#include "core/chem/smiles.h"
#include "core/names/molecule_draft.h"
#include "core/names/name_grammar.h"

namespace molvana::names {

using chem::BondOrder;
using chem::Element;
using chem::Molecule;

namespace {

// The parenthesis that closes the one at `open`, or npos.
size_t ClosingParenthesis(std::string_view text, size_t open) {
    int depth = 0;
    for (size_t i = open; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        if (text[i] == ')' && --depth == 0) return i;
    }
    return std::string_view::npos;
}

bool IsChainAlkyl(const SubstituentWord& word) {
    return word.alkyl && !word.smiles.empty() &&
           std::all_of(word.smiles.begin(), word.smiles.end(), [](char c) { return c == 'C'; });
}

}  // namespace

std::optional<SubstituentWord> Grammar::CompoundPrefix(size_t& at, size_t to) {
    const size_t close = ClosingParenthesis(Text(0, to), at);
    if (close == std::string_view::npos) return std::nullopt;
    const size_t from = at + 1;
    // A group the tables know whole, such as "1-Methylethyl".
    if (auto whole = SubstituentAt(Text(from, close)); whole && whole->word.size() == close - from) {
        at = close + 1;
        return whole;
    }
    size_t i = from;
    std::vector<Prefix> prefixes = Prefixes(i, close);
    // The last word is the group the others substitute ("phenyl" in
    // "4-Hydroxyphenyl"), though it reads as a prefix too.
    if (i == close && !prefixes.empty() && prefixes.back().locants.empty() && !prefixes.back().mark &&
        prefixes.back().count == 1) {
        i = prefixes.back().at;
        prefixes.pop_back();
    }
    const auto base = SubstituentAt(Text(i, close));
    const bool phenyl = base && base->word == "phenyl";
    if (prefixes.empty() || !base || i + base->word.size() != close || (!phenyl && !IsChainAlkyl(*base))) {
        Fail(i, MessageId::kNameUnknownPart);
        return std::nullopt;
    }
    // The group's atom 1 is its bond to the parent; a chain's atoms and a
    // ring's corners are numbered in the order of their SMILES.
    Molecule group = FromTable(base->smiles);
    const int size = static_cast<int>(group.atoms.size());
    bool alkyl = true;
    for (const Prefix& prefix : prefixes) {
        std::vector<int> locants = prefix.locants;
        if (locants.empty() && prefix.mark && phenyl) locants = {prefix.mark == 'O' ? 2 : prefix.mark == 'M' ? 3 : 4};
        if (locants.empty() && size == 1) locants.assign(static_cast<size_t>(prefix.count), 1);
        if (locants.empty()) {
            Fail(prefix.at, MessageId::kNamePrefixLocantMissing, {prefix.word.word}, true);
            return std::nullopt;
        }
        if (locants.size() != static_cast<size_t>(prefix.count)) {
            Fail(prefix.at, MessageId::kNameLocantCountMismatch,
                 {Number(static_cast<int>(locants.size())), Number(prefix.count)}, true);
            return std::nullopt;
        }
        for (const int k : locants) {
            if (k < 1 || k > size) {
                Fail(prefix.at, MessageId::kNameLocantOutsideChain, {Number(k), Number(size)}, true);
                return std::nullopt;
            }
            Attach(group, static_cast<uint32_t>(k - 1), FromTable(prefix.word.smiles),
                   prefix.word.doubleBond ? BondOrder::kDouble : BondOrder::kSingle);
        }
        alkyl = alkyl && prefix.word.alkyl;
    }
    at = close + 1;
    return SubstituentWord{std::string(Text(from - 1, close + 1)), chem::WriteSmiles(group), false, alkyl};
}

bool Grammar::NitrogenLocants(size_t& at, size_t to, std::vector<int>& locants) {
    // Folded, "N-" and "N,N-" are "n" and "n,n"; a word that begins with n
    // ("nitro") is no locant.
    size_t i = at;
    std::vector<int> found;
    while (i < to && text_[i] == 'n') {
        found.push_back(kAmideNitrogenLocant);
        ++i;
        if (i + 1 < to && text_[i] == ',' && text_[i + 1] == 'n') ++i;
        else break;
    }
    if (found.empty() || SubstituentAt(Text(at, to)) || i >= to) return false;
    if (text_[i] != '(' && !SubstituentAt(Text(i, to)) && !Text(i, to).starts_with("di")) return false;
    at = i;
    locants = std::move(found);
    return true;
}

bool Grammar::AttachToAmideNitrogen(Molecule& molecule, const Prefix& prefix) {
    const chem::Neighbours links(molecule);
    auto isAmideNitrogen = [&](uint32_t n) {
        if (molecule.atoms[n].element != Element::kN || FreeBonds(molecule, n) < 1) return false;
        for (const auto& carbon : links.Of(n))
            for (const auto& oxygen : links.Of(carbon.atom))
                if (oxygen.order == BondOrder::kDouble && molecule.atoms[oxygen.atom].element == Element::kO)
                    return true;
        return false;
    };
    const Molecule part = FromTable(prefix.word.smiles);
    for (int i = 0; i < prefix.count; ++i) {
        uint32_t n = 0;
        while (n < molecule.atoms.size() && !isAmideNitrogen(n)) ++n;
        if (n == molecule.atoms.size()) {
            Fail(prefix.at, MessageId::kNameNitrogenLocantWithoutAmide, true);
            return false;
        }
        Attach(molecule, n, part);
    }
    return true;
}

}  // namespace molvana::names
