// The pair's texts with the compounds' facts: the clipboard's lines and the
// printed heading as the Steckbrief words them, and what a screen reader
// says of the drawing, formulas spelled out.
#include <gtest/gtest.h>

#include <string>

#include "core/catalogue/catalogue.h"
#include "core/catalogue/pair_texts.h"
#include "core/text/school_formula.h"
#include "cp1252_text.h"

namespace molvana::test {
namespace {

// A string with a fault, as the catalogue once held this compound.
const Compound kFaulty{"CH3-CH2-CH2-CH=CH(CH3)-CH2-CH3", "3-Methyl-3-hepten"};

// Returns a copy, so callers own what they get. The faulty compound is answered first because its
// formula string lives only in kFaulty; a lookup would not return it. Other names are converted
// with Cp before the search. An unknown name throws, which fails the test with that name in the
// message instead of dereferencing a null pointer.
Compound Named(std::string_view utf8Name) {
    if (utf8Name == kFaulty.name) return kFaulty;
    const Compound* compound = FindCompound(Cp(utf8Name));
    if (compound == nullptr) throw std::invalid_argument("not in the catalogue: " + std::string(utf8Name));
    return *compound;
}

// Two names for Named and the three exact texts expected for them: text has one line per compound
// and one for the relation, heading puts the same facts on a single line, and description spells
// them out for speech.
struct PairCase {
    const char* upper;
    const char* lower;
    const char* text;
    const char* heading;
    const char* description;
};

// Covers homologues, isomers and a compound whose formula cannot be worked out. In the third pair
// the group is named by its position counted in characters from 1: the C after "CH3-CH2-CH2-CH="
// is the 16th. Its double and single bond make 3, while one hydrogen and the CH3 leave 2 of
// carbon's 4 valences. Mass and class are then missing for that compound, and the relation is
// undetermined although the other compound is sound.
const PairCase kPairs[] = {
    {"Ethanol", "Methanol",
     "Ethanol: CH3-CH2-(OH) \u2013 C\u2082H\u2086O, 46,07 g/mol, Alkohol\n"
     "Methanol: CH3-(OH) \u2013 CH\u2084O, 32,04 g/mol, Alkohol\n"
     "Homologe (unterscheiden sich um CH\u2082)\n",
     "Ethanol (oben): C\u2082H\u2086O, 46,07 g/mol, Alkohol; Methanol (unten): CH\u2084O, 32,04 g/mol, Alkohol; "
     "Homologe (unterscheiden sich um CH\u2082)",
     "oben: Ethanol, C H 3, C H 2, O H, Summenformel C 2 H 6 O, molare Masse 46,07 Gramm pro Mol, Stoffklasse "
     "Alkohol; unten: Methanol, C H 3, O H, Summenformel C H 4 O, molare Masse 32,04 Gramm pro Mol, Stoffklasse "
     "Alkohol; Vergleich: Homologe (unterscheiden sich um C H 2)"},
    {"1-Butanol", "2-Butanol",
     "1-Butanol: CH3-CH2-CH2-CH2-(OH) \u2013 C\u2084H\u2081\u2080O, 74,12 g/mol, Alkohol\n"
     "2-Butanol: CH3-CH2-CH(OH)-CH3 \u2013 C\u2084H\u2081\u2080O, 74,12 g/mol, Alkohol\n"
     "Isomere: beide C\u2084H\u2081\u2080O\n",
     "1-Butanol (oben): C\u2084H\u2081\u2080O, 74,12 g/mol, Alkohol; 2-Butanol (unten): C\u2084H\u2081\u2080O, "
     "74,12 g/mol, Alkohol; Isomere: beide C\u2084H\u2081\u2080O",
     "oben: 1-Butanol, C H 3, C H 2, C H 2, C H 2, O H, Summenformel C 4 H 10 O, molare Masse 74,12 Gramm pro "
     "Mol, Stoffklasse Alkohol; unten: 2-Butanol, C H 3, C H 2, C H, O H, C H 3, Summenformel C 4 H 10 O, molare "
     "Masse 74,12 Gramm pro Mol, Stoffklasse Alkohol; Vergleich: Isomere: beide C 4 H 10 O"},
    {"3-Methyl-3-hepten", "2-Butins\u00e4ure",
     "3-Methyl-3-hepten: CH3-CH2-CH2-CH=CH(CH3)-CH2-CH3 \u2013 Summenformel nicht bestimmbar: die Gruppe "
     "\u201ECH(CH3)\u201C an Position 16 hat 3 Bindungen, aber 2 freie Valenzen\n"
     "2-Butins\u00e4ure: CH3-C#C-COOH \u2013 C\u2084H\u2084O\u2082, 84,07 g/mol, Alkin, Carbons\u00e4ure\n"
     "Beziehung nicht bestimmbar\n",
     "3-Methyl-3-hepten (oben): Summenformel nicht bestimmbar: die Gruppe \u201ECH(CH3)\u201C an Position 16 hat "
     "3 Bindungen, aber 2 freie Valenzen; 2-Butins\u00e4ure (unten): C\u2084H\u2084O\u2082, 84,07 g/mol, Alkin, "
     "Carbons\u00e4ure; Beziehung nicht bestimmbar",
     "oben: 3-Methyl-3-hepten, C H 3, C H 2, C H 2, C H, Doppelbindung, C H, C H 3, C H 2, C H 3, Summenformel "
     "nicht bestimmbar, die Gruppe \u201ECH(CH3)\u201C an Position 16 hat 3 Bindungen, aber 2 freie Valenzen; "
     "unten: 2-Butins\u00e4ure, C H 3, C, Dreifachbindung, C, C O O H, Summenformel C 4 H 4 O 2, molare Masse "
     "84,07 Gramm pro Mol, Stoffklassen Alkin, Carbons\u00e4ure; Vergleich: Beziehung nicht bestimmbar"},
};

TEST(PairFacts, TextHeadingAndDescriptionCarryBothCompoundsFactsAndTheirRelation) {
    for (const PairCase& c : kPairs) {
        SCOPED_TRACE(std::string(c.upper) + " / " + c.lower);
        // Holds copies of both compounds, so the addresses passed to DrawingDescription below stay
        // valid for the whole step.
        const CompoundPair pair{Named(c.upper), Named(c.lower)};
        EXPECT_EQ(PairTextWithFacts(pair, CaptionStyle::kFormulaString), c.text);
        EXPECT_EQ(PairHeadingWithFacts(pair), c.heading);
        // Takes pointers, unlike the two calls above, because a pane may have no compound; the
        // last test passes nullptr for that.
        EXPECT_EQ(DrawingDescription(&pair.upper, &pair.lower), c.description);
    }
}

TEST(PairFacts, EachRelationIsSpokenWithItsFormulaSpelledOut) {
    // One row per wording of the relation, with two for homologues because the count is spoken
    // only above one: CH4O and C4H10O differ by C3H6, hence "3 C H 2", while ethanol and methanol
    // differ by a plain "C H 2".
    const struct {
        const char* upper;
        const char* lower;
        const char* spoken;
    } cases[] = {
        {"Ethanol", "Ethanol", "dieselbe Verbindung"},
        {"Methanol", "1-Butanol", "Homologe (unterscheiden sich um 3 C H 2)"},
        {"Ethanol", "Methanol", "Homologe (unterscheiden sich um C H 2)"},
        {"1-Butanol", "2-Butanol", "Isomere: beide C 4 H 10 O"},
        {"Ethanol", "2-Butins\u00e4ure", "verschiedene Summenformeln"},
    };
    for (const auto& c : cases) {
        const Compound upper = Named(c.upper), lower = Named(c.lower);
        // Compares just the end of the description, which also shows that nothing is said after
        // the relation. The facts ahead of it are covered by the test above.
        EXPECT_TRUE(DrawingDescription(&upper, &lower).ends_with(std::string("; Vergleich: ") + c.spoken))
            << c.upper << " / " << c.lower << ": " << DrawingDescription(&upper, &lower);
    }
}

// A pane without a compound, or with a name but no formula (a broken
// catalogue list), says what it knows and nothing of a relation.
TEST(PairFacts, ADescriptionWithoutBothFormulasHasNoFactsOrRelationWhereTheyAreMissing) {
    const Compound ethanol = Named("Ethanol");
    // The empty first field is the formula. Such a compound still counts as chosen, so its name is
    // spoken, unlike the pane without a compound below.
    const Compound nameOnly{{}, "Ethanol"};
    EXPECT_EQ(DrawingDescription(&ethanol, nullptr),
              "oben: Ethanol, C H 3, C H 2, O H, Summenformel C 2 H 6 O, molare Masse 46,07 Gramm pro Mol, "
              "Stoffklasse Alkohol; unten: keine Verbindung gew\u00e4hlt");
    // Both panes hold the same name, yet no "dieselbe Verbindung" may follow: without formulas
    // there is nothing to compare, and equal names are not enough.
    EXPECT_EQ(DrawingDescription(&nameOnly, &nameOnly), "oben: Ethanol; unten: Ethanol");
}

}  // namespace
}  // namespace molvana::test
