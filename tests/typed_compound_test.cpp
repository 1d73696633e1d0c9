// A compound typed where a list would offer one: a name or a formula
// string, the catalogue's row of its molecule or a drawing of its own, and
// the fault with the place of the part it names.
#include "core/catalogue/typed_compound.h"

#include <gtest/gtest.h>

#include <string>

#include "core/chem/canonical_form.h"
#include "core/chem/reader.h"
#include "core/names/name_parser.h"
#include "core/text/cp1252.h"
#include "cp1252_text.h"

namespace molvana::test {
namespace {

std::string RowName(const TypedCompound& typed) {
    return typed.row >= 0 ? Cp1252ToUtf8(Compounds()[static_cast<size_t>(typed.row)].name) : "";
}

TEST(TypedCompound, FindsTheRowOfAnyNameOfItsMoleculeOrOfItsOwnString) {
    const std::pair<const char*, const char*> cases[] = {
        {"Ethanol", "Ethanol"},
        {"  ethanol\t", "Ethanol"},    // blanks and letter case
        {"Butan-2-ol", "Butan-2-ol"},  // a row of that name before the other of its molecule
        {"Butan-2-OL", "Butan-2-ol"},
        {"Propan-2-on", "Dimethylketon"},     // the first of the three rows of its molecule
        {"2-Methylpropan", "Isobutan"},       // another name of the molecule
        {"CH3-CH2-(OH)", "Ethanol"},          // the row's own string
        {"CH3-CH2-OH", "Ethanol"},            // the side group put in parentheses as the reader asks
        {"CH3-CH2-CH(OH)-CH3", "2-Butanol"},  // the first row of that string
        {"CH3-C#C-CH3", "2-Butin"},           // "#" for the triple bond
        {"Ethan-1,2-diol", "1,2-Ethandiol"},
    };
    for (const auto& [typed, row] : cases) {
        const TypedCompound found = ReadTypedCompound(typed);
        EXPECT_TRUE(found.Drawn()) << typed << ": " << found.fault;
        EXPECT_EQ(RowName(found), row) << typed;
        EXPECT_EQ(found.compound.formula, Compounds()[static_cast<size_t>(found.row)].formula) << typed;
    }
}

TEST(TypedCompound, DrawsAMoleculeOutsideTheCatalogueNamedAsTyped) {
    const TypedCompound named = ReadTypedCompound(" 3-Methylhexan ");
    ASSERT_TRUE(named.Drawn()) << named.fault;
    EXPECT_EQ(named.row, -1);
    EXPECT_EQ(named.compound.name, "3-Methylhexan");
    const chem::Reading drawn = chem::ReadFormula(named.compound.formula);
    ASSERT_FALSE(drawn.fault);
    EXPECT_EQ(chem::CanonicalForm(drawn.molecule), chem::CanonicalForm(names::ParseName("3-Methylhexan").molecule));

    const TypedCompound written = ReadTypedCompound("CH3-CH(Cl)-C#C-CH3");
    ASSERT_TRUE(written.Drawn()) << written.fault;
    EXPECT_EQ(written.row, -1);
    EXPECT_EQ(written.compound.name, "CH3-CH(Cl)-C#C-CH3");
    EXPECT_EQ(written.compound.formula, Cp("CH3-CH(Cl)-CðC-CH3"));
    EXPECT_EQ(ReadTypedCompound("CH3-CH2-CH2-CH(OH)-CH2-OH").compound.formula, "CH3-CH2-CH2-CH(OH)-CH2-(OH)");
}

// The string says how the structure is laid out: a catalogue molecule
// written otherwise than its rows is drawn as written, not as a row.
TEST(TypedCompound, DrawsAFormulaOfACatalogueMoleculeAsWritten) {
    const std::pair<const char*, const char*> cases[] = {
        {"CH3-CH(OH)-CH2-CH3", "CH3-CH(OH)-CH2-CH3"},  // 2-Butanol the other way round
        {"CH#C-CH2-CH2-CH3", "CHðC-CH2-CH2-CH3"},      // 1-Pentin
        {"OH-CH2-CH3", "(OH)-CH2-CH3"},                // Ethanol, with the parentheses the reader asks for
    };
    for (const auto& [typed, formula] : cases) {
        const TypedCompound found = ReadTypedCompound(typed);
        ASSERT_TRUE(found.Drawn()) << typed << ": " << found.fault;
        EXPECT_EQ(found.row, -1) << typed;
        EXPECT_EQ(found.compound.formula, Cp(formula)) << typed;
        EXPECT_EQ(found.compound.name, typed);
    }
}

TEST(TypedCompound, SaysInGermanWhatCannotBeReadAndWhere) {
    struct Case {
        const char* typed;
        const char* fault;
        size_t start;
        size_t length;
    };
    const Case cases[] = {
        {"Butan-5-ol",
         "Der Name ist nicht lesbar: \u201E5\u201C an Stelle 7: die Stelle 5 gibt es in einer Kette aus 4 "
         "Kohlenstoffatomen nicht",
         6, 1},
        {"  Butan-5-ol", "", 8, 1},  // the place counts the blanks before the name
        {"CH3-CX2-CH3", "Die Formel ist nicht lesbar: ", 4, 3},
        {"CH3-CH2=CH3", "Die Formel ergibt kein Molek\u00FCl: die Gruppe \u201ECH2\u201C an Position 5", 4, 3},
        // Read both ways, the one that gets further tells: a formula string
        // with a name's two lower-case letters late in it, a name that
        // begins with an element's symbol.
        {"CH3-CH2-Xyz", "Die Formel ist nicht lesbar: unbekannte Gruppe \u201EXyz\u201C", 8, 3},
        {"Chlorethn", "Der Name ist nicht lesbar: \u201En\u201C an Stelle 9", 8, 1},
        {"4-Propylheptan", "\u201E4-Propylheptan\u201C bezeichnet ein Molek\u00FCl au\u00DFerhalb des Katalogs", 0, 14},
        {"Ethan\u263A", "\u201E\u263A\u201C an Stelle 6 kommt in keinem Namen und keiner Formel vor.", 5, 1},
        {"   ", "Geben Sie einen Namen oder eine Formel ein.", 0, 0},
    };
    for (const Case& c : cases) {
        const TypedCompound typed = ReadTypedCompound(c.typed);
        EXPECT_FALSE(typed.Drawn()) << c.typed;
        EXPECT_EQ(typed.fault.rfind(c.fault, 0), 0u) << c.typed << ": " << typed.fault;
        EXPECT_EQ(typed.faultStart, c.start) << c.typed;
        EXPECT_EQ(typed.faultLength, c.length) << c.typed;
        EXPECT_TRUE(typed.compound.formula.empty()) << c.typed;
        EXPECT_EQ(typed.row, -1) << c.typed;
    }
    const TypedCompound tooLong = ReadTypedCompound(std::string(kMaxTypedChars + 1, 'C'));
    EXPECT_EQ(tooLong.fault, "Der Text ist 1001 Zeichen lang; gelesen werden h\u00F6chstens 1000.");
    EXPECT_EQ(ReadTypedCompound("Butan-5-ol", Language::kEnglish).fault.rfind("The name cannot be read", 0), 0u);
}

}  // namespace
}  // namespace molvana::test
