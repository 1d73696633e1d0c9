// The facts in words, German and English.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/chem/facts.h"
#include "core/chem/facts_text.h"
#include "core/chem/fault_text.h"
#include "core/chem/reader.h"
#include "core/chem/relation.h"

namespace molvana::chem {
namespace {

using enum Language;

// The first line of FactLines is the sum formula, then come the mass with its unit and the classes
// joined by commas. German writes the mass with a decimal comma, English with a point.
TEST(FactsText, FormulaMassAndClasses) {
    EXPECT_EQ(FactLines(FactsOf("CH3-CH2-(OH)"), kGerman),
              (std::vector<std::string>{"C₂H₆O", "46,07 g/mol", "Alkohol"}));
    // An amino acid is listed in addition to the carboxylic acid and the amine that make it up,
    // not in their place.
    EXPECT_EQ(FactLines(FactsOf("(NH2)-CH2-COOH"), kEnglish),
              (std::vector<std::string>{"C₂H₅NO₂", "75.07 g/mol", "carboxylic acid, amine, amino acid"}));
    // Each ring gives up one hydrogen to the bond between them, so two C6H6 make C12H10. Both
    // digits of a count are set as subscripts.
    EXPECT_EQ(SubscriptFormula(FactsOf("(C6H6)-(C6H6)").elements), "C₁₂H₁₀");
    // The classes have an order of their own: the amide group comes first in this formula, yet
    // amide is named third.
    EXPECT_EQ(ClassesText(FactsOf("(NH2)-CO-CH2-CH(NH2)-COOH").classes, kGerman),
              "Carbonsäure, Amin, Amid, Aminosäure");
    // Two NH2 groups bound only to each other yield no class, and the text says so instead of
    // staying empty.
    EXPECT_EQ(ClassesText(FactsOf("(NH2)-(NH2)").classes, kGerman), "keine Stoffklasse");
    // MassText takes whole hundredths of a g/mol: 202 is 2,02. The fraction is padded to two
    // digits (5 gives 0.05), and thousands get no separator.
    EXPECT_EQ(MassText(202, kGerman), "2,02 g/mol");
    EXPECT_EQ(MassText(5, kEnglish), "0.05 g/mol");
    EXPECT_EQ(MassText(180016, kGerman), "1800,16 g/mol");
}

TEST(FactsText, AFaultInPlaceOfTheFacts) {
    // Positions count from 1, so the group after the double bond starts at 16. Its double and
    // single bond make 3, while the H and the CH3 leave its carbon only 2 valences. The fault's
    // text takes the place of mass and classes.
    EXPECT_EQ(FactLines(FactsOf("CH3-CH2-CH2-CH=CH(CH3)-CH2-CH3"), kGerman),
              (std::vector<std::string>{"Summenformel nicht bestimmbar",
                                        "die Gruppe „CH(CH3)“ an Position 16 hat 3 Bindungen, aber 2 freie Valenzen"}));
    EXPECT_EQ(FactLines(FactsOf("CH3-S-CH3"), kEnglish),
              (std::vector<std::string>{"molecular formula cannot be determined",
                                        "unknown group \"S\" at position 5"}));
}

TEST(FactsText, EveryFaultInBothLanguages) {
    struct Case {
        const char* formula;
        const char* german;
        const char* english;
    };
    // One case for each wording, the singular "1 bond" among them. The byte 0xF0 is a bond in the
    // formula and is shown as "#" in the text. A byte with a printable character is quoted along
    // with its value; 0x81 and 0x01 have none and appear as a number only.
    const Case cases[] = {
        {"", "die Formel ist leer", "the formula is empty"},
        {"CH3-Ä", "unbekanntes Zeichen „Ä“ (Byte 0xC4) an Position 5",
         "unknown character \"Ä\" (byte 0xC4) at position 5"},
        {"CH3-\x81", "unbekanntes Byte 0x81 an Position 5", "unknown byte 0x81 at position 5"},
        {"CH3-\x01", "unbekanntes Byte 0x01 an Position 5", "unknown byte 0x01 at position 5"},
        {"CH3\xF0", "die Bindung „#“ an Position 4 verbindet keine zwei Gruppen",
         "the bond \"#\" at position 4 does not join two groups"},
        {"C6H12O6", "unbekannte Gruppe „C6H12O6“ an Position 1", "unknown group \"C6H12O6\" at position 1"},
        {"CH3-OH)", "die Gruppe „OH)“ an Position 5 gehört in Klammern: (OH)",
         "the group \"OH)\" at position 5 belongs in parentheses: (OH)"},
        {"CH3-CH3-CH3", "die Gruppe „CH3“ an Position 5 kann nur am Ende der Kette stehen",
         "the group \"CH3\" at position 5 can only stand at an end of the chain"},
        {"CH4-CH3", "die Gruppe „CH4“ an Position 1 kann nur allein stehen",
         "the group \"CH4\" at position 1 can only stand alone"},
        {"COO-CH3", "die Gruppe „COO“ an Position 1 braucht auf jeder Seite eine Einfachbindung",
         "the group \"COO\" at position 1 needs one single bond on each side"},
        {"(C6H6)=CH2", "der Ring „(C6H6)“ an Position 1 trägt nur Einfachbindungen",
         "the ring \"(C6H6)\" at position 1 takes single bonds only"},
        {"CH3-CH2", "die Gruppe „CH2“ an Position 5 hat 1 Bindung, aber 2 freie Valenzen",
         "the group \"CH2\" at position 5 has 1 bond but 2 free valences"},
    };
    for (const Case& c : cases) {
        // The strings above are UTF-8; "Ä" stands for its Windows-1252 byte.
        std::string formula = c.formula;
        // The UTF-8 form takes two bytes and the formula needs one, hence the length 2. Only the
        // input is changed; the expected texts stay UTF-8.
        if (const size_t at = formula.find("Ä"); at != std::string::npos) formula.replace(at, 2, "\xC4");
        const Reading reading = ReadFormula(formula);
        // Stops the test here if no fault was found, since the next lines dereference it.
        ASSERT_TRUE(reading.fault) << c.formula;
        EXPECT_EQ(FaultText(*reading.fault, kGerman), c.german);
        EXPECT_EQ(FaultText(*reading.fault, kEnglish), c.english);
    }
}

TEST(FactsText, TheRelationOfTwoCompounds) {
    struct Case {
        const char* first;
        const char* second;
        const char* german;
        const char* english;
    };
    // A single CH2 step is written without a number; from one carbon to three the text counts 2
    // CH₂.
    const Case cases[] = {
        {"CH2=CH-CH2-(Cl)", "(Cl)-CH2-CH=CH2", "dieselbe Verbindung", "the same compound"},
        {"CH3-CH2-CH2-CH2-(OH)", "CH3-CH2-CH(OH)-CH3", "Isomere: beide C₄H₁₀O", "isomers: both C₄H₁₀O"},
        {"CH3-(OH)", "CH3-CH2-(OH)", "Homologe (unterscheiden sich um CH₂)", "homologues (differ by CH₂)"},
        {"CH3-(OH)", "CH3-CH2-CH2-(OH)", "Homologe (unterscheiden sich um 2 CH₂)", "homologues (differ by 2 CH₂)"},
        {"CH3-CH2-(OH)", "CH3-COOH", "verschiedene Summenformeln", "different molecular formulas"},
        {"CH3-S-CH3", "CH3-COOH", "Beziehung nicht bestimmbar", "relation cannot be determined"},
    };
    for (const Case& c : cases) {
        // Kept in a variable because RelationText needs it too: the comparison alone does not
        // supply the formula that isomers share, and either compound's facts would do for that.
        const Facts first = FactsOf(c.first);
        const Comparison comparison = Compare(first, FactsOf(c.second));
        EXPECT_EQ(RelationText(comparison, first, kGerman), c.german);
        EXPECT_EQ(RelationText(comparison, first, kEnglish), c.english);
    }
}

}  // namespace
}  // namespace molvana::chem
