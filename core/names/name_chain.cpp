// Substitutive names on a carbon chain: "3-Ethyl-2-methylhexan",
// "Pent-3-en-2-on", "2-Buten-1-ol", "Ethyl-2-methylpropanoat".
#include <algorithm>

#include "core/names/molecule_draft.h"
#include "core/names/name_grammar.h"

namespace molvana::names {

namespace {

using chem::BondOrder;
using chem::Element;
using chem::Molecule;

// kCarboxyl is "-carbonsÃ¤ure": a carboxyl group on a chain carbon, its own
// carbon not counted in the chain ("Propan-1,2,3-tricarbonsÃ¤ure").
enum class Suffix { kNone, kAcid, kCarboxyl, kEster, kNitrile, kAmide, kAmine, kOl, kAl, kOn };

// `word` is in the folded spelling of the text being parsed ("saeure"), and Chain tests it against
// the start of what is left after the locants and the multiplier.
struct SuffixWord {
    std::string_view word;
    Suffix suffix;
};

// No word here begins another, so the order of the rows does not decide a match. A new word that
// begins an existing one, or is begun by it, would have to be placed with care, since Chain stops
// at the first hit.
constexpr SuffixWord kChainSuffixes[] = {
    {"carbonsaeure", Suffix::kCarboxyl},
    {"saeure", Suffix::kAcid},
    {"nitril", Suffix::kNitrile},
    {"amid", Suffix::kAmide},
    {"amin", Suffix::kAmine},
    {"oat", Suffix::kEster},
    {"ol", Suffix::kOl},
    {"al", Suffix::kAl},
    {"on", Suffix::kOn},
};

// `count` is how many bonds of `order` the ending asks for. Zero marks the saturated "an", which
// takes no locants.
struct Unsaturation {
    std::string_view word;
    int count;
    BondOrder order;
};

constexpr Unsaturation kUnsaturations[] = {
    {"dien", 2, BondOrder::kDouble},  {"diin", 2, BondOrder::kTriple}, {"trien", 3, BondOrder::kDouble},
    {"triin", 3, BondOrder::kTriple}, {"an", 0, BondOrder::kSingle},   {"en", 1, BondOrder::kDouble},
    {"in", 1, BondOrder::kTriple},
};

// The suffix's group on a chain carbon: its atoms bonded to the carbon.
void AddSuffixGroup(Molecule& molecule, uint32_t carbon, Suffix suffix) {
    switch (suffix) {
        case Suffix::kAcid:
        case Suffix::kEster:
            // An ester starts out as its acid: the chain carbon gets both oxygens here, and
            // Esterify later bonds the alkyl to the single-bonded one.
            Attach(molecule, carbon, FromTable("O"), BondOrder::kDouble);
            Attach(molecule, carbon, FromTable("O"));
            break;
        case Suffix::kAmide:
            Attach(molecule, carbon, FromTable("O"), BondOrder::kDouble);
            Attach(molecule, carbon, FromTable("N"));
            break;
        // Attach bonds a part by its first atom, so the SMILES has to begin with the carboxyl
        // carbon.
        case Suffix::kCarboxyl: Attach(molecule, carbon, FromTable("C(=O)O")); break;
        case Suffix::kNitrile: Attach(molecule, carbon, FromTable("N"), BondOrder::kTriple); break;
        // Aldehyde and ketone add the same oxygen. What tells them apart is the position, which
        // Chain checks through AtChainEnd and, for the ketone, through FreeBonds.
        case Suffix::kAl:
        case Suffix::kOn: Attach(molecule, carbon, FromTable("O"), BondOrder::kDouble); break;
        case Suffix::kOl: Attach(molecule, carbon, FromTable("O")); break;
        case Suffix::kAmine: Attach(molecule, carbon, FromTable("N")); break;
        case Suffix::kNone: break;
    }
}

// These groups use up the chain carbon they sit on, so it must be carbon 1 or n. kCarboxyl is left
// out because it brings its own carbon and may sit anywhere on the chain.
bool AtChainEnd(Suffix suffix) {
    return suffix == Suffix::kAcid || suffix == Suffix::kEster || suffix == Suffix::kNitrile ||
           suffix == Suffix::kAmide || suffix == Suffix::kAl;
}

std::string_view SuffixText(Suffix suffix) {
    switch (suffix) {
        // The escape ends before "ure" because u is no hex digit. A following letter from a to f
        // would be swallowed into it.
        case Suffix::kAcid: return "-s\xe4ure";
        case Suffix::kCarboxyl: return "-carbons\xe4ure";
        case Suffix::kEster: return "-oat";
        case Suffix::kNitrile: return "-nitril";
        case Suffix::kAmide: return "-amid";
        case Suffix::kAmine: return "-amin";
        case Suffix::kOl: return "-ol";
        case Suffix::kAl: return "-al";
        case Suffix::kOn: return "-on";
        case Suffix::kNone: break;
    }
    return "";
}

}  // namespace

// Works in two passes: first the endings are read left to right from the stem, then the locants
// are settled and the molecule is built. `at` must stand on the stem word, and the name must end
// exactly at `to`. `prefixes` is a copy of its own because the ester's alkyl is taken out of it.
// The result still lacks its hydrogens.
std::optional<Molecule> Grammar::Chain(const Stem& stem, size_t at, size_t to, std::vector<Prefix> prefixes,
                                       std::optional<std::vector<int>> pending, size_t pendingAt) {
    const int n = stem.carbons;
    at += stem.word.size();
    // "Buta-1,3-dien", "Butadien": the stem's "a" before a locant or a multiplied ending.
    if (at < to && text_[at] == 'a' && at + 1 < to &&
        (IsDigit(text_[at + 1]) || Text(at + 1, to).starts_with("di") || Text(at + 1, to).starts_with("tri")))
        ++at;
    // The start positions of the endings are kept so that a fault found later, once the locants
    // are settled, can still point at the right place in the name.
    const size_t unsaturationAt = at;
    std::optional<std::vector<int>> unsaturationLocants = Locants(at, to);
    const Unsaturation* unsaturation = nullptr;
    for (const Unsaturation& u : kUnsaturations)
        if (Text(at, to).starts_with(u.word)) {
            unsaturation = &u;
            break;
        }
    if (!unsaturation) {
        Fail(at, MessageId::kNameParentEndingMissing);
        return std::nullopt;
    }
    at += unsaturation->word.size();
    // "Pent-1-en-4-in": triple bonds after the double bonds.
    const Unsaturation* triple = nullptr;
    const size_t tripleAt = at;
    std::optional<std::vector<int>> tripleLocants;
    if (unsaturation->order == BondOrder::kDouble) {
        // The locants are read with a position of their own, because they may belong to the
        // suffix. In "Pent-3-en-2-on" the 2 is followed by "on", no triple bond word, so `at`
        // stays before the 2 and the suffix reads it again.
        size_t next = at;
        std::optional<std::vector<int>> locants = Locants(next, to);
        for (const Unsaturation& u : kUnsaturations)
            if (u.order == BondOrder::kTriple && Text(next, to).starts_with(u.word)) {
                triple = &u;
                tripleLocants = std::move(locants);
                at = next + u.word.size();
                break;
            }
    }
    const size_t suffixAt = at;
    std::optional<std::vector<int>> suffixLocants = Locants(at, to);
    const size_t multiplierAt = at;
    int suffixCount = Multiplier(at, to, true);
    Suffix suffix = Suffix::kNone;
    for (const SuffixWord& s : kChainSuffixes)
        if (Text(at, to).starts_with(s.word)) {
            suffix = s.suffix;
            at += s.word.size();
            break;
        }
    if (suffix == Suffix::kNone) {
        // Without a suffix word a multiplier just read is given back, so the check for leftover
        // text below reports the name from there.
        at = multiplierAt;
        suffixCount = 0;
        if (suffixLocants) {
            Fail(at, MessageId::kNameSuffixMissing);
            return std::nullopt;
        }
    }
    if (at != to) {
        Fail(at, MessageId::kNameUnknownPart);
        return std::nullopt;
    }

    if (unsaturation->count == 0 && unsaturationLocants) {
        Fail(unsaturationAt, MessageId::kNameAlkaneLocant, true);
        return std::nullopt;
    }
    // Locants before the stem ("2-Butanol", "1,3-Butadien") belong to the
    // first ending that has none of its own.
    if (pending && unsaturation->count > 0 && !unsaturationLocants) {
        unsaturationLocants = std::move(pending);
        // Moving out of an optional leaves it engaged, so without the reset the check below would
        // report these locants as belonging to nothing.
        pending.reset();
    } else if (pending && suffix != Suffix::kNone && !suffixLocants) {
        suffixLocants = std::move(pending);
        pending.reset();
    }
    // Reached when each ending has its own locants or takes none, as in "2-Butan", where there is
    // neither a multiple bond nor a suffix.
    if (pending) {
        Fail(pendingAt, MessageId::kNameLocantWithoutGroup, true);
        return std::nullopt;
    }
    // `last` is the highest locant allowed: n for an atom, n - 1 for a bond. That difference also
    // picks the message, which names the chain length n in both cases.
    auto outside = [&](int k, int last, size_t where) {
        const MessageId id =
            last < n ? (n == 1 ? MessageId::kNameBondLocantOutsideChainOfOne : MessageId::kNameBondLocantOutsideChain)
                     : (n == 1 ? MessageId::kNameLocantOutsideChainOfOne : MessageId::kNameLocantOutsideChain);
        Fail(where, id, {Number(k), Number(n)}, true);
    };
    auto countMismatch = [&](size_t locants, int count, size_t where) {
        Fail(where, MessageId::kNameLocantCountMismatch, {Number(static_cast<int>(locants)), Number(count)}, true);
    };

    std::optional<Prefix> esterAlkyl;
    // The alkyl on the ester's oxygen is removed from the prefixes before they are placed, or it
    // would end up on the chain. In "Ethyl-2-methylpropanoat" the ethyl has no locant and is
    // taken, while the methyl keeps its place on carbon 2.
    if (suffix == Suffix::kEster) {
        esterAlkyl = TakeEsterAlkyl(prefixes);
        if (!esterAlkyl) {
            Fail(suffixAt, MessageId::kNameEsterAlkylMissing, true);
            return std::nullopt;
        }
    }

    // The suffix's carbons: those at a chain end counted from 1.
    std::vector<int> suffixCarbons;
    if (suffix != Suffix::kNone) {
        if (suffixLocants) {
            suffixCarbons = *suffixLocants;
        } else if (AtChainEnd(suffix)) {
            // One group goes to carbon 1, two go to both ends: "Butandisäure" gives 1 and 4. A
            // higher multiplier also gets two places and then fails the count check below.
            suffixCarbons = suffixCount == 1 ? std::vector<int>{1} : std::vector<int>{1, n};
        } else if (suffix == Suffix::kOn) {
            // With three or four carbons one ketone goes to carbon 2, as in "Butanon". From five
            // carbons on the list stays empty and the name must give the locant. One or two
            // carbons yield carbon 1, which the FreeBonds check at the end accepts only if
            // prefixes fill it, as in "Diphenylmethanon".
            if (n <= 2) suffixCarbons = suffixCount == 1 ? std::vector<int>{1} : std::vector<int>{1, 2};
            else if (n == 3 || n == 4) suffixCarbons = suffixCount == 1 ? std::vector<int>{2} : std::vector<int>{2, 3};
        } else if (suffixCount == 1 && n <= 2) {
            suffixCarbons = {1};  // "Propanol" and "Butanol" leave the place open
        } else if (suffixCount == 2 && n == 2) {
            suffixCarbons = {1, 2};
        } else if (suffixCount == 3 && n == 3) {
            suffixCarbons = {1, 2, 3};
        }
        if (suffixCarbons.empty()) {
            Fail(suffixAt, MessageId::kNameSuffixLocantMissing, {std::string(SuffixText(suffix))}, true);
            return std::nullopt;
        }
        if (suffixCarbons.size() != static_cast<size_t>(suffixCount)) {
            countMismatch(suffixCarbons.size(), suffixCount, suffixAt);
            return std::nullopt;
        }
        // A locant given twice passes, since one carbon can hold two groups, as in
        // "Propan-2,2-diol".
        for (int k : suffixCarbons) {
            if (k < 1 || k > n) {
                outside(k, n, suffixAt);
                return std::nullopt;
            }
            if (AtChainEnd(suffix) && k != 1 && k != n) {
                Fail(suffixAt, MessageId::kNameSuffixNotAtChainEnd, {std::string(SuffixText(suffix)), Number(k)}, true);
                return std::nullopt;
            }
        }
    }
    // True for a carbon that holds one of the chain end groups. The default places of multiple
    // bonds and prefixes avoid such a carbon.
    auto endGroupAt = [&](int k) {
        return AtChainEnd(suffix) && std::find(suffixCarbons.begin(), suffixCarbons.end(), k) != suffixCarbons.end();
    };

    std::vector<int> multipleBonds;
    if (unsaturation->count > 0) {
        if (unsaturationLocants) {
            multipleBonds = *unsaturationLocants;
        } else {
            std::vector<int> candidates;
            // Bond k joins carbons k and k + 1, so a bond is a candidate when neither end holds an
            // end group. "Propensäure" has its acid on carbon 1, which rules out bond 1 and leaves
            // bond 2. "Butensäure" keeps bonds 2 and 3 with four carbons, so the locant must be
            // given.
            for (int k = 1; k < n; ++k)
                if (!endGroupAt(k) && !endGroupAt(k + 1)) candidates.push_back(k);
            if (unsaturation->count == 1 && !candidates.empty() && (candidates.size() == 1 || n <= 3))
                multipleBonds = {candidates.front()};
            else if (unsaturation->count == 2 && n == 3 && suffix == Suffix::kNone) multipleBonds = {1, 2};
            else if (unsaturation->count == 2 && n == 4 && suffix == Suffix::kNone) multipleBonds = {1, 3};
        }
        if (multipleBonds.empty()) {
            Fail(unsaturationAt, MessageId::kNameBondLocantMissing, true);
            return std::nullopt;
        }
        if (multipleBonds.size() != static_cast<size_t>(unsaturation->count)) {
            countMismatch(multipleBonds.size(), unsaturation->count, unsaturationAt);
            return std::nullopt;
        }
    }

    Molecule molecule;
    // Carbon k is atom k - 1 and the bond from k to k + 1 is bond k - 1. The code below relies on
    // this, so the chain goes in first and groups are appended behind it.
    for (int i = 0; i < n; ++i) molecule.atoms.push_back({Element::kC});
    for (int i = 0; i + 1 < n; ++i)
        molecule.bonds.push_back({static_cast<uint32_t>(i), static_cast<uint32_t>(i + 1), BondOrder::kSingle});
    for (int k : multipleBonds) {
        if (k < 1 || k >= n) {
            outside(k, n - 1, unsaturationAt);
            return std::nullopt;
        }
        chem::Bond& bond = molecule.bonds[static_cast<size_t>(k - 1)];
        // A bond that is no longer single was already raised by an earlier locant, so this catches
        // a repeated one such as "2,2-dien".
        if (bond.order != BondOrder::kSingle) {
            Fail(unsaturationAt, MessageId::kNameLocantTwice, {Number(k)}, true);
            return std::nullopt;
        }
        bond.order = unsaturation->order;
    }
    if (triple) {
        // Triple bonds after a double bond get no default place: each needs its own locant, and a
        // missing list is reported like one of the wrong length.
        if (!tripleLocants || tripleLocants->size() != static_cast<size_t>(triple->count)) {
            Fail(tripleAt, MessageId::kNameTripleLocantsMismatch, true);
            return std::nullopt;
        }
        for (int k : *tripleLocants) {
            if (k < 1 || k >= n) {
                outside(k, n - 1, tripleAt);
                return std::nullopt;
            }
            chem::Bond& bond = molecule.bonds[static_cast<size_t>(k - 1)];
            // Here the bond may have been raised by the double bonds as well as by an earlier
            // triple bond. "Pent-1-en-4-in" uses bonds 1 and 4 and passes.
            if (bond.order != BondOrder::kSingle) {
                Fail(tripleAt, MessageId::kNameLocantTwice, {Number(k)}, true);
                return std::nullopt;
            }
            bond.order = BondOrder::kTriple;
        }
    }
    // The suffix groups come before the prefixes because a prefix with the locant N looks for the
    // amide's nitrogen in the molecule.
    for (int k : suffixCarbons) AddSuffixGroup(molecule, static_cast<uint32_t>(k - 1), suffix);

    for (const Prefix& prefix : prefixes) {
        // Looking at the first locant is enough: NitrogenLocants fills a list with this one value
        // and does not mix it with carbon numbers.
        if (!prefix.locants.empty() && prefix.locants.front() == kAmideNitrogenLocant) {
            if (!AttachToAmideNitrogen(molecule, prefix)) return std::nullopt;
            continue;
        }
        std::vector<int> carbons = prefix.locants;
        if (prefix.mark) {
            Fail(prefix.at, MessageId::kNameMarkOnlyOnRing, true);
            return std::nullopt;
        }
        if (carbons.empty()) {
            int k = 0;
            // On one or two carbons the prefix goes to the first carbon without a suffix, or to
            // the last if there is none: "Chlorethanol" has its hydroxyl on 1, so the chlorine
            // goes to 2. On three or four carbons an alkyl goes to carbon 2, as in "Methylpropan",
            // unless the suffix is an end group. Other groups go to carbon 1, or 2 when an end
            // group holds 1.
            if (n <= 2) {
                k = 1;
                while (k < n && std::find(suffixCarbons.begin(), suffixCarbons.end(), k) != suffixCarbons.end()) ++k;
            } else if (prefix.word.alkyl && !prefix.word.doubleBond && n <= 4 && !AtChainEnd(suffix)) {
                k = 2;
            } else if (!prefix.word.alkyl) {
                k = endGroupAt(1) ? 2 : 1;
            }
            if (k == 0) {
                Fail(prefix.at, MessageId::kNamePrefixLocantMissing, {std::string(prefix.word.word)}, true);
                return std::nullopt;
            }
            // A multiplied prefix without locants puts its groups on one carbon:
            // "Trichlorethansäure" becomes 2, 2, 2.
            carbons.assign(static_cast<size_t>(prefix.count), k);
        }
        if (carbons.size() != static_cast<size_t>(prefix.count)) {
            countMismatch(carbons.size(), prefix.count, prefix.at);
            return std::nullopt;
        }
        const Molecule part = FromTable(prefix.word.smiles);
        for (int k : carbons) {
            if (k < 1 || k > n) {
                outside(k, n, prefix.at);
                return std::nullopt;
            }
            // Attach is not preceded by a valence check. Too many bonds on a carbon come to light
            // in Saturate.
            Attach(molecule, static_cast<uint32_t>(k - 1), part,
                   prefix.word.doubleBond ? BondOrder::kDouble : BondOrder::kSingle);
        }
    }
    // This has to wait for the prefixes, since they may fill the carbon. In "Propan-1-on" carbon 1
    // has a double bond to oxygen and one to its neighbour, which leaves one bond free, so the
    // name is refused.
    if (suffix == Suffix::kOn)
        for (int k : suffixCarbons)
            if (FreeBonds(molecule, static_cast<uint32_t>(k - 1)) > 0) {
                Fail(suffixAt, MessageId::kNameKetoneWouldBeAldehyde, {Number(k)}, true);
                return std::nullopt;
            }
    // Fewer alkyls than acid groups are accepted and leave the remaining groups as acids; more are
    // refused.
    if (esterAlkyl && !Esterify(molecule, FromTable(esterAlkyl->word.smiles), esterAlkyl->count)) {
        Fail(esterAlkyl->at, MessageId::kNameMoreAlkylsThanAcids, true);
        return std::nullopt;
    }
    return molecule;
}

}  // namespace molvana::names
