/*
 * Holds the vocabulary as constant tables and tells which word a folded text begins with. The
 * lookups for stems, substituents and ring parents go through their whole table and keep the
 * longest match, while the anion lookup compares the complete word. Entries must be spelled as
 * FoldName would leave them, in lower case with umlauts written out and without hyphens, capitals
 * standing only for ring marks; any other spelling would never match.
 */
#include "core/names/name_words.h"

#include <string>

namespace molvana::names {

namespace {

// Two spellings lead to 20 carbons. The order is free, since StemAt compares lengths and does not
// stop at the first match.
constexpr Stem kStems[] = {
    {"meth", 1},     {"eth", 2},       {"prop", 3},      {"but", 4},      {"pent", 5},      {"hex", 6},
    {"hept", 7},     {"oct", 8},       {"non", 9},       {"dec", 10},     {"undec", 11},    {"dodec", 12},
    {"tridec", 13},  {"tetradec", 14}, {"pentadec", 15}, {"hexadec", 16}, {"heptadec", 17}, {"octadec", 18},
    {"nonadec", 19}, {"eicos", 20},    {"icos", 20},
};

// A table row of views into literals; SubstituentAt copies the row it picks into the owning
// strings of a SubstituentWord.
struct FixedSubstituent {
    std::string_view word;
    std::string_view smiles;
    // Makes the ring reader bond the group with a double bond; "oxo" is the one entry that sets
    // it.
    bool doubleBond;
    bool alkyl;
};

// Besides these, every stem with "yl" is an alkyl ("pentyl"). Some words are
// whole substituted groups, read as one ("1-Methylethyl" is Isopropyl,
// "Brommethyl" CH2Br), so that their locants do not count as the parent's.
constexpr FixedSubstituent kSubstituents[] = {
    {"isopropyl", "C(C)C", false, true},
    {"1methylethyl", "C(C)C", false, true},
    {"isobutyl", "CC(C)C", false, true},
    {"2methylpropyl", "CC(C)C", false, true},
    {"secbutyl", "C(C)CC", false, true},
    {"1methylpropyl", "C(C)CC", false, true},
    {"tertbutyl", "C(C)(C)C", false, true},
    {"1,1dimethylethyl", "C(C)(C)C", false, true},
    {"isopentyl", "CCC(C)C", false, true},
    {"isoamyl", "CCC(C)C", false, true},
    {"3methylbutyl", "CCC(C)C", false, true},
    {"neopentyl", "CC(C)(C)C", false, true},
    {"2,2dimethylpropyl", "CC(C)(C)C", false, true},
    {"phenyl", "c1ccccc1", false, true},
    {"benzyl", "Cc1ccccc1", false, true},
    {"vinyl", "C=C", false, true},
    {"ethenyl", "C=C", false, true},
    {"allyl", "CC=C", false, true},
    {"prop2enyl", "CC=C", false, true},
    {"propargyl", "CC#C", false, true},
    {"4methylphenyl", "c1ccc(C)cc1", false, true},
    {"Pmethylphenyl", "c1ccc(C)cc1", false, true},
    {"chlor", "Cl", false, false},
    {"brom", "Br", false, false},
    {"iod", "I", false, false},
    {"jod", "I", false, false},
    {"fluor", "F", false, false},
    {"hydroxy", "O", false, false},
    {"sulfanyl", "S", false, false},
    {"mercapto", "S", false, false},
    {"amino", "N", false, false},
    {"oxo", "O", true, false},
    {"nitro", "[N+](=O)[O-]", false, false},
    {"cyano", "C#N", false, false},
    {"cyan", "C#N", false, false},
    {"carboxy", "C(=O)O", false, false},
    {"methoxy", "OC", false, false},
    {"ethoxy", "OCC", false, false},
    {"propoxy", "OCCC", false, false},
    {"phenoxy", "Oc1ccccc1", false, false},
    {"formyl", "C=O", false, false},
    {"acetyl", "C(C)=O", false, false},
    {"methanoyl", "C=O", false, false},
    {"ethanoyl", "C(C)=O", false, false},
    {"propanoyl", "C(=O)CC", false, false},
    {"benzoyl", "C(=O)c1ccccc1", false, false},
    {"acetamido", "NC(C)=O", false, false},
    {"carbamoyl", "C(N)=O", false, false},
    {"acetoxy", "OC(C)=O", false, false},
    {"acetyloxy", "OC(C)=O", false, false},
    {"hydroxymethyl", "CO", false, false},
    {"aminomethyl", "CN", false, false},
    {"brommethyl", "CBr", false, false},
    {"chlormethyl", "CCl", false, false},
};

// Each SMILES must write the six ring atoms first and the group after the closing digit, which
// bonds it to the sixth atom. The ring reader counts on both: it computes corners from these
// positions and takes more than six atoms as a sign that corner 1 is occupied. In "c1ccccc1O" the
// oxygen is the seventh atom.
constexpr RingParentWord kRingParents[] = {
    {"benzol", "c1ccccc1"},
    {"benzen", "c1ccccc1"},
    {"phenol", "c1ccccc1O"},
    {"anilin", "c1ccccc1N"},
    {"toluol", "c1ccccc1C"},
    {"toluen", "c1ccccc1C"},
    {"benzoesaeure", "c1ccccc1C(=O)O"},
    {"benzaldehyd", "c1ccccc1C=O"},
    {"benzonitril", "c1ccccc1C#N"},
    {"benzamid", "c1ccccc1C(N)=O"},
    {"acetophenon", "c1ccccc1C(C)=O"},
    {"styrol", "c1ccccc1C=C"},
    {"anisol", "c1ccccc1OC"},
    {"acetanilid", "c1ccccc1NC(C)=O"},
};

// Pairs an anion with the folded name of its acid, not with a structure, so the acid still has to
// be read as a name.
struct Anion {
    std::string_view word;
    std::string_view acid;
};

// An acid need not end in "saeure": "glycinat" leads to "glycin".
constexpr Anion kAnions[] = {
    {"formiat", "ameisensaeure"},   {"acetat", "essigsaeure"},     {"propionat", "propionsaeure"},
    {"butyrat", "buttersaeure"},    {"valerat", "valeriansaeure"}, {"benzoat", "benzoesaeure"},
    {"acrylat", "acrylsaeure"},     {"lactat", "milchsaeure"},     {"pyruvat", "brenztraubensaeure"},
    {"oxalat", "oxalsaeure"},       {"malonat", "malonsaeure"},    {"succinat", "bernsteinsaeure"},
    {"salicylat", "salicylsaeure"}, {"stearat", "stearinsaeure"},  {"palmitat", "palmitinsaeure"},
    {"oleat", "oelsaeure"},         {"citrat", "citronensaeure"},  {"maleinat", "maleinsaeure"},
    {"fumarat", "fumarsaeure"},     {"glycinat", "glycin"},
};

}  // namespace

// The span refers to a table with static storage, so it stays valid for the whole run.
std::span<const Stem> ChainStems() { return kStems; }

// "hexadecan" begins with both "hex" (6) and "hexadec" (16). Keeping the longer word gives 16
// carbons; stopping at the first would leave "adecan" unread.
std::optional<Stem> StemAt(std::string_view text) {
    std::optional<Stem> best;
    for (const Stem& stem : kStems)
        if (text.starts_with(stem.word) && (!best || stem.word.size() > best->word.size())) best = stem;
    return best;
}

std::optional<SubstituentWord> SubstituentAt(std::string_view text) {
    std::optional<SubstituentWord> best;
    // Takes a candidate only if it is longer than the best so far. "hydroxymethylbenzol" first
    // matches "hydroxy" with 7 letters, then "hydroxymethyl" with 13, and the latter stays.
    auto offer = [&](std::string word, std::string smiles, bool doubleBond, bool alkyl) {
        if (!text.starts_with(word) || (best && best->word.size() >= word.size())) return;
        best = SubstituentWord{std::move(word), std::move(smiles), doubleBond, alkyl};
    };
    // Unbranched alkyls are made from the stems: "pent" gives "pentyl" with "CCCCC", bonded by an
    // end carbon because the first atom carries the bond.
    for (const Stem& stem : kStems) offer(std::string(stem.word) + "yl", std::string(stem.carbons, 'C'), false, true);
    for (const FixedSubstituent& s : kSubstituents)
        offer(std::string(s.word), std::string(s.smiles), s.doubleBond, s.alkyl);
    return best;
}

std::optional<RingParentWord> RingParentAt(std::string_view text) {
    std::optional<RingParentWord> best;
    // No parent word begins another, so at most one row matches; the length test matters once a
    // longer variant of a word is added.
    for (const RingParentWord& parent : kRingParents)
        if (text.starts_with(parent.word) && (!best || parent.word.size() > best->word.size())) best = parent;
    return best;
}

std::optional<std::string_view> AcidOfAnion(std::string_view anion) {
    // The whole word has to match, not just its beginning. A systematic anion such as "ethanoat"
    // is not in the table and gives nullopt.
    for (const Anion& a : kAnions)
        if (a.word == anion) return a.acid;
    return std::nullopt;
}

}  // namespace molvana::names
