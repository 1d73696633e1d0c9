// Substitutive names on a benzene ring: "1,4-Dibrombenzol",
// "4-Aminobenzoesäure", "p-Bromtoluol", "Benzol-1,2-diol".
#include <algorithm>

#include "core/names/molecule_draft.h"
#include "core/names/name_grammar.h"

namespace molvana::names {

namespace {

using chem::BondOrder;
using chem::Molecule;

// A suffix group, bonded to the ring by the first atom of its SMILES. With `ester` set, the name
// must also supply an alkyl among its prefixes.
struct RingSuffixWord {
    std::string_view word;
    std::string_view smiles;
    bool ester;
};

// No word here begins another, so taking the first match is enough and the order is free. A new
// word that begins an existing one would have to come after it.
constexpr RingSuffixWord kRingSuffixes[] = {
    {"carbonsaeure", "C(=O)O", false},
    {"carboxylat", "C(=O)O", true},
    {"carbaldehyd", "C=O", false},
    {"carbonitril", "C#N", false},
    {"nitril", "C#N", false},
    {"saeure", "C(=O)O", false},
    {"amin", "N", false},
    {"ol", "O", false},
};

// The ring's atom at a corner: a parent's SMILES ("c1ccccc1O") closes its
// ring at the atom that carries its group, corner 1, whose neighbours are
// the first and the fifth atom.
uint32_t RingAtom(int corner) { return static_cast<uint32_t>((corner + 4) % 6); }

}  // namespace

// Reads the suffix behind the parent word, attaches it, then places the prefixes in the order of
// the name and forms an ester last. `pending` holds locants that stood before the parent without a
// prefix to take them, as in "1,2-Benzoldiol".
std::optional<Molecule> Grammar::Ring(const RingParentWord& parent, size_t at, size_t to, std::vector<Prefix> prefixes,
                                      std::optional<std::vector<int>> pending, size_t pendingAt) {
    Molecule molecule = FromTable(parent.smiles);
    // Drafts carry no hydrogens, so a bare ring has exactly six atoms and a seventh means the
    // parent brings its own group, as in "phenol". Such a parent takes no suffix, and text behind
    // it is a fault.
    bool cornerOneTaken = molecule.atoms.size() > 6;
    at += parent.word.size();

    const RingSuffixWord* suffix = nullptr;
    const size_t suffixAt = at;
    std::optional<std::vector<int>> suffixLocants;
    int suffixCount = 0;
    if (!cornerOneTaken && at < to) {
        // In "benzol1,2diol" this reads the locants {1, 2}, then the count 2 from "di", and leaves
        // "ol" for the table.
        suffixLocants = Locants(at, to);
        suffixCount = Multiplier(at, to, true);
        for (const RingSuffixWord& s : kRingSuffixes)
            if (Text(at, to).starts_with(s.word)) {
                suffix = &s;
                at += s.word.size();
                break;
            }
        if (!suffix) {
            Fail(at, MessageId::kNameUnknownPart);
            return std::nullopt;
        }
    }
    if (at != to) {
        Fail(at, MessageId::kNameUnknownPart);
        return std::nullopt;
    }
    if (pending && suffix && !suffixLocants) {
        suffixLocants = std::move(pending);
        // Moving from an optional leaves it engaged, so without the reset the check below would
        // report the locants just used as left over.
        pending.reset();
    }
    if (pending) {
        Fail(pendingAt, MessageId::kNameLocantWithoutGroup, true);
        return std::nullopt;
    }
    auto outside = [&](int k, size_t where) { Fail(where, MessageId::kNameRingLocantOutside, {Number(k)}, true); };
    auto attachAt = [&](const std::vector<int>& corners, const Molecule& part, BondOrder order, size_t where) {
        for (int k : corners) {
            // The range is tested before RingAtom, whose modulo would quietly turn corner 7 into
            // corner 1. Corners 1, 2 and 6 map to the atoms 5, 0 and 4.
            if (k < 1 || k > 6) {
                outside(k, where);
                return false;
            }
            Attach(molecule, RingAtom(k), part, order);
        }
        return true;
    };

    std::optional<Prefix> esterAlkyl;
    if (suffix) {
        std::vector<int> corners = suffixLocants.value_or(std::vector<int>{});
        // A single suffix without a locant goes to corner 1. With a multiplier the locants are
        // required, so "Benzoldiol" fails the count below with 0 against 2.
        if (corners.empty() && suffixCount == 1) corners = {1};
        if (corners.size() != static_cast<size_t>(suffixCount)) {
            Fail(suffixAt, MessageId::kNameRingLocantsMismatch, true);
            return std::nullopt;
        }
        if (!attachAt(corners, FromTable(suffix->smiles), BondOrder::kSingle, suffixAt)) return std::nullopt;
        // A suffix placed elsewhere leaves corner 1 free for a prefix without a locant.
        cornerOneTaken = std::find(corners.begin(), corners.end(), 1) != corners.end();
        if (suffix->ester) {
            // The alkyl has to leave the prefixes before the loop below, which would otherwise put
            // it on the ring.
            esterAlkyl = TakeEsterAlkyl(prefixes);
            if (!esterAlkyl) {
                Fail(suffixAt, MessageId::kNameRingEsterAlkylMissing, true);
                return std::nullopt;
            }
        }
    }

    auto markCorner = [](char mark) { return mark == 'O' ? 2 : mark == 'M' ? 3 : 4; };
    int nextCorner = 0;  // where o-, m-, p- put the next prefix without a locant
    for (const Prefix& prefix : prefixes) {
        std::vector<int> corners = prefix.locants;
        // With a mark, "p-Dibrombenzol" gives {1, 4} and "p-Bromtoluol" gives {4}, as the methyl
        // group holds corner 1. In "o-Bromchlorbenzol" brom takes corner 1 and chlor, the next
        // prefix without a locant, takes corner 2.
        if (corners.empty() && prefix.mark) {
            if (prefix.count == 2) {
                corners = {1, markCorner(prefix.mark)};
            } else if (prefix.count == 1 && cornerOneTaken) {
                corners = {markCorner(prefix.mark)};
            } else if (prefix.count == 1) {
                corners = {1};
                nextCorner = markCorner(prefix.mark);
            }
        } else if (corners.empty() && prefix.count == 1 && nextCorner) {
            corners = {nextCorner};
            // The corner is handed out once; a further prefix without a locant finds neither it
            // nor corner 1 free and ends in the fault below.
            nextCorner = 0;
        } else if (corners.empty() && prefix.count == 1 && !cornerOneTaken) {
            corners = {1};
        }
        if (corners.empty()) {
            Fail(prefix.at, MessageId::kNameRingPrefixLocantMissing, {std::string(prefix.word.word)}, true);
            return std::nullopt;
        }
        // Catches given locants that disagree with the multiplier, such as two locants before
        // "tribrom".
        if (corners.size() != static_cast<size_t>(prefix.count)) {
            Fail(prefix.at, MessageId::kNameRingLocantCountMismatch, true);
            return std::nullopt;
        }
        if (std::find(corners.begin(), corners.end(), 1) != corners.end()) cornerOneTaken = true;
        const Molecule part = FromTable(prefix.word.smiles);
        if (!attachAt(corners, part, prefix.word.doubleBond ? BondOrder::kDouble : BondOrder::kSingle, prefix.at))
            return std::nullopt;
    }
    // The alkyl's count must not exceed the carboxyl groups: "dimethyl" needs two, which a
    // "dicarboxylat" suffix supplies.
    if (esterAlkyl && !Esterify(molecule, FromTable(esterAlkyl->word.smiles), esterAlkyl->count)) {
        Fail(esterAlkyl->at, MessageId::kNameMoreAlkylsThanAcids, true);
        return std::nullopt;
    }
    return molecule;
}

}  // namespace molvana::names
