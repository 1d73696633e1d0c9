// The grammar's shared parts: prefixes, locants, multipliers, and the
// choice between a trivial name, a substitutive name and the other forms.
#include "core/names/name_grammar.h"

#include <algorithm>

#include "core/names/fragment_smiles.h"
#include "core/names/molecule_draft.h"
#include "core/names/trivial_names.h"

namespace molvana::names {

using chem::Molecule;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string Number(int n) { return std::to_string(n); }

// Takes the first alkyl prefix without locant or mark, together with its multiplier, and leaves
// the others in order. Returns nullopt and changes nothing when there is none.
std::optional<Prefix> TakeEsterAlkyl(std::vector<Prefix>& prefixes) {
    for (auto it = prefixes.begin(); it != prefixes.end(); ++it) {
        if (!it->locants.empty() || it->mark || !it->word.alkyl) continue;
        Prefix alkyl = std::move(*it);
        prefixes.erase(it);
        return alkyl;
    }
    return std::nullopt;
}

// A SMILES that cannot be read gives a molecule without atoms.
Molecule FromTable(std::string_view smiles) { return ReadFragmentSmiles(smiles).value_or(Molecule{}); }

bool Esterify(Molecule& acid, const Molecule& alkyl, int count) {
    const std::vector<uint32_t> oxygens = CarboxylOxygens(acid);
    // Checked before the first Attach, so a refusal leaves `acid` unchanged. The oxygens' indices
    // hold through the loop because Attach appends.
    if (count < 1 || static_cast<size_t>(count) > oxygens.size()) return false;
    for (int i = 0; i < count; ++i) Attach(acid, oxygens[static_cast<size_t>(i)], alkyl);
    return true;
}

void Grammar::Fail(size_t at, MessageId reason, std::vector<std::string> args, bool sense) {
    // Keeps one fault out of all the attempts. A fault of sense outranks one of reading; within a
    // rank the one furthest right wins, and the first on a tie. After reading faults at 3 and 7
    // the one at 7 stays, a sense fault at 2 replaces it, and a later reading fault at 9 is
    // ignored.
    if (failed_ && (fault_.sense > sense || (fault_.sense == sense && fault_.at >= at))) return;
    fault_ = {at, {reason, std::move(args)}, sense};
    failed_ = true;
}

std::optional<std::vector<int>> Grammar::Locants(size_t& at, size_t to) {
    if (at >= to || !IsDigit(text_[at])) return std::nullopt;
    std::vector<int> locants;
    size_t i = at;
    while (i < to && IsDigit(text_[i])) {
        // The limit keeps the value from overflowing: of "12345" the loop takes 1234 and leaves
        // the 5 in the text.
        int value = 0;
        while (i < to && IsDigit(text_[i]) && value < 1000) value = value * 10 + (text_[i++] - '0');
        locants.push_back(value);
        // A comma is consumed only when a digit follows; otherwise it is left for the caller.
        if (i + 1 < to && text_[i] == ',' && IsDigit(text_[i + 1])) ++i;
        else break;
    }
    at = i;
    return locants;
}

int Grammar::Multiplier(size_t& at, size_t to, bool beforeSuffix) {
    static constexpr std::pair<std::string_view, int> kWords[] = {{"tetra", 4}, {"penta", 5}, {"hexa", 6},
                                                                  {"tri", 3},   {"di", 2},    {"mono", 1}};
    const std::string_view rest = Text(at, to);
    for (const auto& [word, count] : kWords) {
        // Before a suffix the larger multipliers are not read, so a count there is at most three.
        if (beforeSuffix && count > 3) continue;
        if (rest.starts_with(word)) {
            at += word.size();
            return count;
        }
    }
    return 1;
}

std::vector<Prefix> Grammar::Prefixes(size_t& at, size_t to) {
    std::vector<Prefix> prefixes;
    while (at < to) {
        const size_t start = at;
        // A known group is tried whole before marks and multipliers, so that the start of its name
        // is not taken for one of them.
        if (auto whole = SubstituentAt(Text(at, to))) {
            at += whole->word.size();
            prefixes.push_back({{}, 0, 1, std::move(*whole), start});
            continue;
        }
        Prefix prefix;
        prefix.at = start;
        // The marks are capitals, which sets them apart from the small letters of the folded text.
        if (text_[at] == 'O' || text_[at] == 'M' || text_[at] == 'P') prefix.mark = text_[at++];
        else if (auto locants = Locants(at, to)) prefix.locants = std::move(*locants);
        else NitrogenLocants(at, to, prefix.locants);
        const size_t beforeMultiplier = at;
        prefix.count = Multiplier(at, to, false);
        for (const auto& [word, count] : {std::pair<std::string_view, int>{"bis(", 2}, {"tris(", 3}})
            if (prefix.count == 1 && Text(at, to).starts_with(word)) {
                // Stops one character short so that `at` stands on the parenthesis, where
                // CompoundPrefix expects it.
                at += word.size() - 1;
                prefix.count = count;
            }
        bool compound = at < to && text_[at] == '(';
        std::optional<SubstituentWord> word;
        if (compound) {
            const size_t open = at;
            word = CompoundPrefix(at, to);
            if (!word) at = open;
        } else {
            word = SubstituentAt(Text(at, to));
        }
        // What looked like a multiplier may be the start of the group's own name, so it is given
        // back and the word is tried once more with a count of one.
        if (!word && prefix.count > 1) {
            at = beforeMultiplier;
            prefix.count = 1;
            compound = false;
            word = SubstituentAt(Text(at, to));
        }
        if (!word) {
            // Locants already read are given back too. In "2-Butanol" the 2 precedes the stem, and
            // Substitutive reads it again as the pending locants.
            at = start;
            break;
        }
        if (!compound) at += word->word.size();
        prefix.word = std::move(*word);
        prefixes.push_back(std::move(prefix));
    }
    return prefixes;
}

std::optional<Molecule> Grammar::Whole(size_t from, size_t to) {
    if (from >= to) {
        Fail(from, MessageId::kNameMissing);
        return std::nullopt;
    }
    // Trivial names come first, so a name in that table is not parsed at all. Faults from a failed
    // substitutive reading stay recorded while OtherForm tries, and Fail decides which one
    // remains.
    if (auto smiles = TrivialSmiles(Text(from, to))) return FromTable(*smiles);
    if (auto molecule = Substitutive(from, to)) return molecule;
    return OtherForm(from, to);
}

std::optional<Molecule> Grammar::Substitutive(size_t from, size_t to) {
    size_t at = from;
    std::vector<Prefix> prefixes = Prefixes(at, to);
    // Remembered so that a locant which finds no group can be reported where it stands.
    const size_t pendingAt = at;
    std::optional<std::vector<int>> pending = Locants(at, to);
    if (const std::optional<RingParentWord> ring = RingParentAt(Text(at, to)))
        return Ring(*ring, at, to, std::move(prefixes), std::move(pending), pendingAt);
    if (const std::optional<Stem> stem = StemAt(Text(at, to)))
        return Chain(*stem, at, to, std::move(prefixes), std::move(pending), pendingAt);
    Fail(at, at < to ? MessageId::kNameUnknownPart : MessageId::kNameEndsBeforeParent);
    return std::nullopt;
}

}  // namespace molvana::names
