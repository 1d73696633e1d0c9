// Molecular formula, molar mass and compound classes of single compounds.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/chem/compound_class.h"
#include "core/chem/facts.h"
#include "core/chem/molecular_formula.h"

namespace molvana::chem {
namespace {

// An empty list gives an empty set, the expected result for "(NH2)-(NH2)", which belongs to no
// class.
ClassSet Classes(std::initializer_list<CompoundClass> list) {
    ClassSet set;
    for (CompoundClass c : list) set.Add(c);
    return set;
}

// Masses are whole hundredths of g/mol, so they compare exactly. Ethanol: 2 × 12.011 + 6 × 1.008 +
// 15.999 = 46.069, rounded to 4607.
TEST(Facts, HillFormulaAndMolarMass) {
    struct Case {
        const char* formula;
        const char* hill;
        int64_t massHundredths;
    };
    // With carbon present, C comes first, then H, then the rest alphabetically, as in C8H7ClO2.
    // The ethyne literal is split after \xF0 because a hex escape takes in every hex digit that
    // follows, and the next letter, C, is one.
    const Case cases[] = {
        {"CH3-CH2-(OH)", "C2H6O", 4607},
        {"CH4", "CH4", 1604},
        {"(Br)-CH(Br)-(Br)", "CHBr3", 25273},
        {"(Cl)-CH(Cl)-(Cl)", "CHCl3", 11937},   // 119.369: Cl at 35.45, not 35.453
        {"CH3-(I)", "CH3I", 14194},
        {"CH3-CH2-(F)", "C2H5F", 4806},
        {"(C6H6)-(NN)-(C6H6)", "C12H10N2", 18223},
        {"(NH2)-CH2-CH2-CH2-CH2-CH(NH2)-COOH", "C6H14N2O2", 14619},
        {"(Cl)-COO-CH2-(C6H6)", "C8H7ClO2", 17059},
        {"(C6H6)", "C6H6", 7811},
        {"CH3-CH(CH3)-CH(C2H5)-CH2-CH2-CH3", "C9H20", 12826},  // the ethyl branch
        {"H-C\xF0" "C-H", "C2H2", 2604},
        // without carbon every element goes alphabetically, hydrogen too
        {"H-H", "H2", 202},
        {"(OH)-(OH)", "H2O2", 3401},
        {"(NH2)-(NH2)", "H4N2", 3205},
        {"(Br)-(Br)", "Br2", 15981},
    };
    for (const Case& c : cases) {
        const Facts facts = FactsOf(c.formula);
        // A fault would leave mass and elements at zero, so the test stops here and does not
        // report misleading mismatches.
        ASSERT_FALSE(facts.fault) << c.formula;
        EXPECT_EQ(HillFormula(facts.elements), c.hill) << c.formula;
        EXPECT_EQ(facts.massHundredths, c.massHundredths) << c.formula;
    }
}

TEST(Facts, MolarMassRoundsHalfUp) {
    // The counts are filled by hand, without a formula, to hit an exact tie: 12.011 + 3 × 1.008 +
    // 35.45 = 50.485. Rounding the half to even, or cutting it off, would give 5048.
    ElementCounts counts;
    counts[Element::kC] = 1;
    counts[Element::kH] = 3;
    counts[Element::kCl] = 1;
    EXPECT_EQ(MolarMassHundredths(counts), 5049);  // 50.485
    counts[Element::kH] = 4;
    counts[Element::kCl] = 0;
    EXPECT_EQ(MolarMassHundredths(counts), 1604);  // 16.043
}

TEST(Facts, CompoundClassesAtTheirBorders) {
    using enum CompoundClass;
    struct Case {
        const char* formula;
        ClassSet classes;
    };
    // Whole sets are compared, so a class too many fails like one too few. A ring is neither
    // alkene nor alkane, an amide's nitrogen makes no amine, and a ring bound to an ester's oxygen
    // is no phenol.
    const Case cases[] = {
        {"CH3-CH(CH3)-CH3", Classes({kAlkane})},
        {"CH2=C=CH2", Classes({kAlkene})},
        {"(C6H6)-CH3", Classes({kAromatic})},
        {"(OH)-(CH2)-(C6H6)-(OH)", Classes({kAromatic, kAlcohol, kPhenol})},
        // methanal is an aldehyde; formic acid and its esters and amide are not
        {"H-CHO", Classes({kAldehyde})},
        {"H-COOH", Classes({kCarboxylicAcid})},
        {"H-COO-CH3", Classes({kEster})},
        {"H-CO-(NH2)", Classes({kAmide})},
        {"CHO-CO-CH3", Classes({kAldehyde, kKetone})},
        // an acid chloride: a halogen on carbon, no ketone
        {"CH3-CO-(Cl)", Classes({kHalide})},
        {"CH3-COO-CO-CH3", Classes({kAnhydride})},
        {"CH3-COO-(OH)", Classes({kPeroxyAcid})},
        {"CH3-COO-CH=CH2", Classes({kAlkene, kEster})},
        {"CH3-CH2-COO-(C6H6)-CH3", Classes({kAromatic, kEster})},
        {"(Cl)-COO-CH2-(C6H6)", Classes({kAromatic, kHalide, kEster})},
        {"(NH2)-CO-(NH2)", Classes({kAmide})},
        {"CHO-(C6H6)-(NH)-CO-CH3", Classes({kAromatic, kAldehyde, kAmide})},
        {"(C6H6)-(NH2)", Classes({kAromatic, kAmine})},
        {"(NH2)-CH2-COOH", Classes({kCarboxylicAcid, kAmine, kAminoAcid})},
        {"COOH-CH(NH2)-CH2-(SH)", Classes({kThiol, kCarboxylicAcid, kAmine, kAminoAcid})},
        {"CH3-CH(NH2)-C\xF0" "CH", Classes({kAlkyne, kAmine})},
        {"CH2=CH-CN", Classes({kAlkene, kNitrile})},
        {"(C6H6)-(NN)-(C6H6)", Classes({kAromatic, kAzoCompound})},
        {"(NH2)-(NH2)", Classes({})},
    };
    for (const Case& c : cases) {
        const Facts facts = FactsOf(c.formula);
        ASSERT_FALSE(facts.fault) << c.formula;
        EXPECT_EQ(facts.classes, c.classes) << c.formula;
    }
}

// The notation has no ether oxygen; the class still follows its pattern.
TEST(Facts, EtherOnAMoleculeBuiltByHand) {
    // Each atom is given with its number of hydrogens, each bond with the indices of its two
    // atoms. ClassesOf works on this molecule directly, without the reader.
    Molecule dimethylEther{{{Element::kC, 3}, {Element::kO, 0}, {Element::kC, 3}},
                           {{0, 1, BondOrder::kSingle}, {1, 2, BondOrder::kSingle}}};
    EXPECT_EQ(ClassesOf(dimethylEther), Classes({CompoundClass::kEther}));
}

// CH(CH3) has two valences left after its hydrogen and methyl group, but the double and the single
// bond need three. Callers must look at the fault itself: an empty class set also occurs for a
// readable formula.
TEST(Facts, AFaultLeavesEverythingElseUnknown) {
    const Facts facts = FactsOf("CH3-CH2-CH2-CH=CH(CH3)-CH2-CH3");
    ASSERT_TRUE(facts.fault);
    EXPECT_EQ(facts.fault->id, FaultId::kValence);
    EXPECT_TRUE(facts.molecule.atoms.empty());
    EXPECT_EQ(facts.elements, ElementCounts{});
    EXPECT_EQ(facts.massHundredths, 0);
    EXPECT_TRUE(facts.classes.Empty());
}

}  // namespace
}  // namespace molvana::chem
