// The formula reader: what it refuses and where, what it tolerates, and
// that every molecule it returns has its valences filled, for any input.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/chem/canonical_form.h"
#include "core/chem/molecule.h"
#include "core/chem/reader.h"
#include "core/chem/smiles.h"

namespace molvana::chem {
namespace {

struct FaultCase {
    std::string formula;
    ReadFault fault;
};

TEST(ReadFormula, ReportsTheFirstFaultWithItsPosition) {
    using enum FaultId;
    const FaultCase cases[] = {
        {"", {kEmptyFormula, 0, ""}},
        // bytes outside the notation
        {"CH3-CH2$", {kUnknownByte, 8, "$"}},
        {"CH3 CH3", {kUnknownByte, 4, " "}},
        {"CH3-(C\xE4)", {kUnknownByte, 7, "\xE4"}},
        {std::string("CH3-\0", 5), {kUnknownByte, 5, std::string(1, '\0')}},
        // bonds without a group on one side
        {"-CH3", {kBondWithoutGroup, 1, "-"}},
        {"CH3-", {kBondWithoutGroup, 4, "-"}},
        {"CH3=\xF0" "CH3", {kBondWithoutGroup, 4, "="}},
        // groups outside the notation
        {"CH3-S-CH3", {kUnknownGroup, 5, "S"}},
        {"C6H12O6", {kUnknownGroup, 1, "C6H12O6"}},
        {"CH3-CH(F)-CH3", {kUnknownGroup, 5, "CH(F)"}},
        {"CH3-CH3-CH3-X", {kUnknownGroup, 13, "X"}},  // before the earlier group's valence fault
        // groups in the wrong place
        {"CH3-OH", {kNeedsParentheses, 5, "OH"}},
        {"C6H6-CH3", {kNeedsParentheses, 1, "C6H6"}},
        {"CH3-CH3-CH3", {kEndOfChainOnly, 5, "CH3"}},
        {"CH3-(OH)-CH3", {kEndOfChainOnly, 5, "(OH)"}},
        {"CH4-CH3", {kStandsAlone, 1, "CH4"}},
        {"COO-CH3", {kBondOnEachSide, 1, "COO"}},
        {"CH2=COO-CH3", {kBondOnEachSide, 5, "COO"}},
        {"(C6H6)-(NN)", {kBondOnEachSide, 8, "(NN)"}},
        {"(C6H6)=CH2", {kRingSingleBonds, 1, "(C6H6)"}},
        // bonds that do not add up
        {"CH3-CH2-CH2-CH=CH(CH3)-CH2-CH3", {kValence, 16, "CH(CH3)", 3, 2}},
        {"CH3-CH2", {kValence, 5, "CH2", 1, 2}},
        {"CH3", {kValence, 1, "CH3", 0, 1}},
        {"(OH)=CH2", {kValence, 1, "(OH)", 2, 1}},
        {"H-C#C", {kValence, 5, "C", 3, 4}},
    };
    for (const FaultCase& c : cases) {
        const Reading reading = ReadFormula(c.formula);
        ASSERT_TRUE(reading.fault) << c.formula;
        EXPECT_EQ(*reading.fault, c.fault) << c.formula;
        EXPECT_TRUE(reading.molecule.atoms.empty()) << c.formula;
    }
}

// A ring's side groups at its corners: corner 1 takes the bond before the
// ring, 4 the bond after it, and "/2", "/3", "/5", "/6" the groups between.
TEST(ReadFormula, PutsARingsSideGroupsAtTheirCorners) {
    const std::pair<const char*, const char*> cases[] = {
        {"CH3-(C6H6/2OH)", "Cc1c(O)cccc1"},
        {"CH3-(C6H6/3OH)", "Cc1cc(O)ccc1"},
        {"CH3-(C6H6)-(OH)", "Cc1ccc(O)cc1"},
        {"CH3-(C6H6/6OH)", "Cc1ccccc1O"},
        {"COOH-(C6H6/2OH/6NH2)-CH3", "C(=O)(O)c1c(O)cc(C)cc1N"},
        {"(C6H6/2CH3/3Cl/5NO2/6COOH)", "c1c(C)c(Cl)cc([N+](=O)[O-])c1C(=O)O"},
        {"COOH-(C6H6/2OCOCH3)", "C(=O)(O)c1c(OC(=O)C)cccc1"},  // the acetoxy group, by its oxygen
    };
    for (const auto& [formula, smiles] : cases) {
        const Reading reading = ReadFormula(formula);
        ASSERT_FALSE(reading.fault) << formula;
        EXPECT_EQ(WriteSmiles(reading.molecule), smiles) << formula;
    }
    // o-, m- and p-cresol: three molecules; the two ortho corners one.
    const auto form = [](const char* formula) { return CanonicalForm(ReadFormula(formula).molecule); };
    EXPECT_NE(form("CH3-(C6H6/2OH)"), form("CH3-(C6H6/3OH)"));
    EXPECT_NE(form("CH3-(C6H6/3OH)"), form("CH3-(C6H6)-(OH)"));
    EXPECT_NE(form("CH3-(C6H6/2OH)"), form("CH3-(C6H6)-(OH)"));
    EXPECT_EQ(form("CH3-(C6H6/2OH)"), form("CH3-(C6H6/6OH)"));
    EXPECT_EQ(form("CH3-(C6H6/3OH)"), form("CH3-(C6H6/5OH)"));
}

TEST(ReadFormula, RefusesSideGroupsItCannotPutOnARingCorner) {
    using enum FaultId;
    const FaultCase cases[] = {
        {"CH3-(C6H6/4OH)", {kUnknownGroup, 10, "/4OH"}},  // the bond's corner
        {"CH3-(C6H6/1OH)", {kUnknownGroup, 10, "/1OH"}},
        {"CH3-(C6H6/2OH/2Cl)", {kUnknownGroup, 14, "/2Cl"}},
        {"CH3-(C6H6/2CH2)", {kUnknownGroup, 10, "/2CH2"}},
        {"CH3-(C6H6/2NN)", {kUnknownGroup, 10, "/2NN"}},
        {"CH3-(C6H6/2)", {kUnknownGroup, 10, "/2"}},
        {"CH3-(C6H6/)", {kUnknownGroup, 10, "/"}},
        {"CH3-(C6H6//2OH)", {kUnknownGroup, 10, "/"}},
        {"CH3-(C6H6/2C6H6)", {kUnknownGroup, 10, "/2C6H6"}},
        {"CH3-(C6H6/2S)", {kUnknownGroup, 10, "/2S"}},
        {"CH3-CH2/2OH", {kUnknownByte, 8, "/"}},
        {"CH3-(OH/2OH)", {kUnknownByte, 8, "/"}},
        {"CH3-(C6H6/2(OCOCH3))", {kUnknownGroup, 10, "/2(OCOCH3"}},
        // The acetoxy group is written only at a ring's corner.
        {"CH3-(OCOCH3)", {kUnknownGroup, 5, "(OCOCH3)"}},
    };
    for (const FaultCase& c : cases) {
        const Reading reading = ReadFormula(c.formula);
        ASSERT_TRUE(reading.fault) << c.formula;
        EXPECT_EQ(*reading.fault, c.fault) << c.formula;
    }
}

TEST(ReadFormula, TellsUnreadableStringsFromBondFaults) {
    for (const char* unreadable : {"", "CH3$", "-CH3", "CH3-S-CH3", "CH3-OH"})
        EXPECT_TRUE(IsUnreadable(*ReadFormula(unreadable).fault)) << unreadable;
    for (const char* drawable : {"CH3-CH3-CH3", "CH4-CH3", "COO-CH3", "(C6H6)=CH2", "CH3-CH2"})
        EXPECT_FALSE(IsUnreadable(*ReadFormula(drawable).fault)) << drawable;
}

// The catalogue's strings with stray or missing parentheses, each beside
// the same molecule written strictly; '#' beside the triple-bond byte.
TEST(ReadFormula, ToleratesTheCataloguesParenthesesAndBothTripleBonds) {
    const std::pair<const char*, const char*> alike[] = {
        {"(OH))-(C6H6)-(OH)", "(OH)-(C6H6)-(OH)"},
        {"(OH)-((C6H6)-(OH)", "(OH)-(C6H6)-(OH)"},
        {"(OH)-(CH2-CO-CH2-(OH)", "(OH)-CH2-CO-CH2-(OH)"},
        {"(OH)-(CH2-CO-CH2)-(OH)", "(OH)-CH2-CO-CH2-(OH)"},
        {"(OH)-(CH2)-(C6H6)-(OH)", "(OH)-CH2-(C6H6)-(OH)"},
        {"(OH)-(CH2-C\xF0" "C-CH2-(OH)", "(OH)-CH2-C#C-CH2-(OH)"},
    };
    for (const auto& [tolerated, strict] : alike) {
        const Reading a = ReadFormula(tolerated);
        const Reading b = ReadFormula(strict);
        ASSERT_FALSE(a.fault) << tolerated;
        ASSERT_FALSE(b.fault) << strict;
        EXPECT_EQ(CanonicalForm(a.molecule), CanonicalForm(b.molecule)) << tolerated;
    }
}

TEST(ReadFormula, BuildsTheGroupsAtomsAndBonds) {
    // Methyl acetate: the ester's carbon bonds left, its oxygen right.
    const Reading ester = ReadFormula("CH3-COO-CH3");
    ASSERT_FALSE(ester.fault);
    EXPECT_EQ(WriteSmiles(ester.molecule), "CC(=O)OC");
    // A ring with two attachments keeps four hydrogens, at opposite corners.
    EXPECT_EQ(WriteSmiles(ReadFormula("(Cl)-(C6H6)-(OH)").molecule), "Clc1ccc(O)cc1");
    EXPECT_EQ(WriteSmiles(ReadFormula("(C6H6)-(C6H6)").molecule), "c1ccc(-c2ccccc2)cc1");
    // Hydrogen groups join their neighbour; alone as a pair they stay atoms.
    const Reading formaldehyde = ReadFormula("H-CHO");
    ASSERT_EQ(formaldehyde.molecule.atoms.size(), 2u);
    EXPECT_EQ(formaldehyde.molecule.atoms[0].hydrogens, 2);
    EXPECT_EQ(WriteSmiles(ReadFormula("H-H").molecule), "[H][H]");
    EXPECT_EQ(WriteSmiles(ReadFormula("(C6H6)-(NN)-(C6H6)").molecule), "c1ccc(N=Nc2ccccc2)cc1");
}

// The groups of the chain's other atoms and of carbons without hydrogen.
TEST(ReadFormula, ReadsHeteroatomsInTheChainAndQuaternaryCarbons) {
    const std::pair<const char*, const char*> cases[] = {
        {"CH3-CH2-O-CH2-CH3", "CCOCC"},                         // ether oxygen
        {"CH3-OOC-CH=CH-COO-CH3", "COC(=O)C=CC(=O)OC"},        // ester from the alcohol's side
        {"CHO-(C6H6)-NH-CO-CH3", "C(=O)c1ccc(NC(=O)C)cc1"},     // amide N-H in the chain
        {"CHO-(C6H6)-(NH)-CO-CH3", "C(=O)c1ccc(NC(=O)C)cc1"},   // the same, as the catalogue wrote it
        {"(C6H6)-N=N-(C6H6)", "c1ccc(N=Nc2ccccc2)cc1"},        // azo group
        {"CH3-CH2-C(CH3)=CH-CH3", "CCC(C)=CC"},                 // one methyl group, no H
        {"CH3-C(CH3)2-CH3", "CC(C)(C)C"},                       // two methyl groups
        {"(Cl)-C(Cl)2-(Cl)", "ClC(Cl)(Cl)Cl"},                  // two chlorine atoms
        {"COOH-CH2-C(OH)(COOH)-CH2-COOH", "C(=O)(O)CC(O)(C(=O)O)CC(=O)O"},  // hydroxyl and carboxyl
        {"CH3-(C6H6)-(NO2)", "Cc1ccc([N+](=O)[O-])cc1"},       // nitro group
        {"COOH-CH(NH2)-CH2-(SH)", "C(=O)(O)C(N)CS"},            // thiol group
        {"CH3-CH(CH3)-CH(C2H5)-CH2-CH3", "CC(C)C(CC)CC"},       // ethyl branch
        {"CH3-(C6H6/2SH)", "Cc1c(S)cccc1"},                     // the same at a ring's corner
    };
    for (const auto& [formula, smiles] : cases) {
        const Reading reading = ReadFormula(formula);
        ASSERT_FALSE(reading.fault) << formula;
        EXPECT_EQ(WriteSmiles(reading.molecule), smiles) << formula;
    }
    // Their bonds must add up like any group's.
    for (const char* faulty : {"CH3-O=CH2", "CH3-C(CH3)-CH3", "CH3-C(CH3)2=CH2", "CH3-C(Cl)2=CH2", "CH3-C(OH)(COOH)=CH2", "CH3-CH(C2H5)=CH2", "CH3-N-CH3", "OOC-CH3", "CH3-NO2"})
        EXPECT_TRUE(ReadFormula(faulty).fault) << faulty;
}

// Each atom's bonds and hydrogens fill its valence; a ring carbon's
// aromatic bonds count three.
void ExpectValencesFilled(const Molecule& m, const std::string& formula) {
    std::vector<int> used(m.atoms.size(), 0);
    for (const Bond& bond : m.bonds) {
        const int order = bond.order == BondOrder::kAromatic ? 0 : static_cast<int>(bond.order);
        used[bond.first] += order;
        used[bond.second] += order;
    }
    for (size_t a = 0; a < m.atoms.size(); ++a) {
        const Atom& atom = m.atoms[a];
        const int ring = atom.aromatic ? 3 : 0;
        EXPECT_EQ(used[a] + atom.hydrogens + ring, Valence(atom.element, atom.charge)) << formula << " atom " << a;
    }
}

TEST(ReadFormula, NeverFailsOnArbitraryBytesAndFillsEveryValence) {
    // Groups of the notation and some that are not, joined by bonds, so
    // that many of the strings read.
    const std::string groups[] = {"CH3", "CH2", "CH", "C", "CH4", "CHO", "CO", "COO", "COOH", "CN", "(OH)",
                                  "(NH2)", "(NH)", "(NN)", "(Br)", "(Cl)", "(F)", "(I)", "H", "CH(OH)",
                                  "CH(CH3)", "(C6H6)", "((C6H6)", "(CH2", "CH2)", "OH", "X", "\xFF", "",
                                  "O", "OOC", "NH", "N", "C(CH3)", "C(CH3)2", "(NO2)", "C(Cl)2", "C(OH)(COOH)", "(SH)", "CH(C2H5)",
                                  "(C6H6/2OH)", "(C6H6/3OCOCH3/5NH2)"};
    const std::string bonds[] = {"-", "-", "-", "=", "\xF0", "#"};
    uint32_t state = 2024;
    const auto next = [&state](uint32_t n) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % n;
    };
    int read = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string formula = groups[next(std::size(groups))];
        for (uint32_t k = next(8); k > 0; --k)
            formula += bonds[next(std::size(bonds))] + groups[next(std::size(groups))];
        const Reading reading = ReadFormula(formula);
        if (reading.fault) continue;
        ++read;
        ExpectValencesFilled(reading.molecule, formula);
        EXPECT_FALSE(CanonicalForm(reading.molecule).starts_with("?")) << formula;
    }
    EXPECT_GT(read, 200);  // the property was checked on real molecules
}

TEST(ReadFormula, HandlesVeryLongChainsWithoutRecursion) {
    std::string formula = "CH3";
    for (int i = 0; i < 200000; ++i) formula += "-CH2";
    formula += "-(C6H6)-CH3";
    const Reading reading = ReadFormula(formula);
    ASSERT_FALSE(reading.fault);
    EXPECT_EQ(reading.molecule.atoms.size(), 1 + 200000u + 6 + 1);
    EXPECT_FALSE(CanonicalForm(reading.molecule).empty());
    EXPECT_FALSE(WriteSmiles(reading.molecule).empty());
}

}  // namespace
}  // namespace molvana::chem
