// The namer: molecules written in the notation and the German IUPAC names
// school books print for them.
#include <gtest/gtest.h>

#include <string>

#include "core/chem/reader.h"
#include "core/names/namer.h"
#include "cp1252_text.h"

namespace molvana::names {
namespace {

using test::Cp;

std::optional<std::string> NameOf(std::string_view formula) {
    const chem::Reading reading = chem::ReadFormula(formula);
    if (reading.fault) throw std::invalid_argument("unreadable formula " + std::string(formula));
    return IupacName(reading.molecule);
}

struct Case {
    const char* formula;
    const char* name;  // UTF-8
};

// Each row shows one rule; the comment says which.
const Case kCases[] = {
    // Chains: stems, branches, the longest chain, the lowest locants.
    {"CH4", "Methan"},
    {"CH3-CH3", "Ethan"},
    {"CH3-CH2-CH2-CH2-CH2-CH2-CH2-CH2-CH2-CH3", "Decan"},
    {"CH3-CH(CH3)-CH3", "2-Methylpropan"},
    {"CH3-C(CH3)2-CH3", "2,2-Dimethylpropan"},
    {"CH3-CH2-CH(CH3)-CH2-CH3", "3-Methylpentan"},
    {"CH3-CH(CH3)-CH(CH3)-CH2-CH3", "2,3-Dimethylpentan"},
    {"CH3-CH(CH3)-CH2-CH2-CH(CH3)-CH3", "2,5-Dimethylhexan"},
    {"CH3-CH(CH3)-C(CH3)2-CH3", "2,2,3-Trimethylbutan"},  // lowest locants from either end
    {"CH3-CH2-CH(CH3)-CH2-(Br)", "1-Brom-2-methylbutan"},
    {"CH3-C(CH3)2-CH2-CH(CH3)-CH3", "2,2,4-Trimethylpentan"},
    {"CH3-C(CH3)2-C(CH3)2-C(CH3)2-C(CH3)2-C(CH3)2-C(CH3)2-CH3", "2,2,3,3,4,4,5,5,6,6,7,7-Dodecamethyloctan"},
    // Multiple bonds: locants, the most multiple bonds, "a" before di.
    {"CH2=CH2", "Ethen"},
    {"CH2=CH-CH3", "Propen"},
    {"CH3-CH=CH-CH3", "But-2-en"},
    {"CH2=CH-CH=CH2", "Buta-1,3-dien"},
    {"CH2=CH-CH=CH-CH=CH2", "Hexa-1,3,5-trien"},
    {"CH3-CðCH", "Propin"},
    {"CH3-CðC-CH3", "But-2-in"},
    {"CH2=CH-CðCH", "But-1-en-3-in"},
    {"CH2=C(CH3)-CH3", "2-Methylprop-1-en"},
    {"CH2=C(CH3)-CH=CH2", "2-Methylbuta-1,3-dien"},
    {"CH2=CH-CH(CH3)-CH2-CH2-CH2-CH3", "3-Methylhept-1-en"},
    {"CH2=CH-C(CH3)2-CH2-CH2-CH3", "3,3-Dimethylhex-1-en"},
    // Halogens and nitro: prefixes, multipliers, locants left out on C2.
    {"CH3-CH2-(Cl)", "Chlorethan"},
    {"(Cl)-CH2-CH2-(Cl)", "1,2-Dichlorethan"},
    {"CH3-CH(Cl)-(Cl)", "1,1-Dichlorethan"},
    {"(Cl)-CH2-(Cl)", "Dichlormethan"},
    {"(Br)-CH2-CH2-CH(Cl)-CH3", "1-Brom-3-chlorbutan"},
    {"CH3-CH(Br)-CH2-(Cl)", "2-Brom-1-chlorpropan"},
    {"(Cl)-CH2-CH2-CH2-(Br)", "1-Brom-3-chlorpropan"},  // a tie: the first prefix in the alphabet gets 1
    {"CH2=CH-(Cl)", "Chlorethen"},
    {"CH3-CH2-CH2-(NO2)", "1-Nitropropan"},
    // Suffixes: -ol, -diol, -triol, -amin, -al, -on, -säure, -nitril, -amid.
    {"CH3-CH2-(OH)", "Ethanol"},
    {"CH3-CH(OH)-CH2-CH3", "Butan-2-ol"},
    {"CH3-C(CH3)2-(OH)", "2-Methylpropan-2-ol"},
    {"(OH)-CH2-CH2-(OH)", "Ethan-1,2-diol"},
    {"(OH)-CH2-CH(OH)-CH2-(OH)", "Propan-1,2,3-triol"},
    {"CH2=CH-CH2-(OH)", "Prop-2-en-1-ol"},
    {"CH3-CH2-(NH2)", "Ethanamin"},
    {"CH3-CH(NH2)-CH3", "Propan-2-amin"},
    {"(NH2)-CH2-CH2-CH2-CH2-CH2-CH2-(NH2)", "Hexan-1,6-diamin"},
    {"CH3-CHO", "Ethanal"},
    {"H-CHO", "Methanal"},
    {"CHO-CH2-CH2-CH2-CHO", "Pentandial"},
    {"CH3-CH(CH3)-CHO", "2-Methylpropanal"},
    {"CH3-CO-CH3", "Propan-2-on"},
    {"CH3-CH=CH-CO-CH3", "Pent-3-en-2-on"},
    {"CH3-CO-CO-CH3", "Butan-2,3-dion"},
    {"CH3-COOH", "Ethans\u00e4ure"},
    {"H-COOH", "Methans\u00e4ure"},
    {"COOH-COOH", "Ethandis\u00e4ure"},
    {"CH2=CH-COOH", "Prop-2-ens\u00e4ure"},
    {"CH3-CN", "Ethannitril"},
    {"CH3-CH2-CO-(NH2)", "Propanamid"},
    {"CH3-CO-NH-(C6H6)", "N-Phenylethanamid"},  // N-substituted amide: the N locant is always cited
    {"CH3-CO-NH-(C6H6)-(OH)", "N-(4-Hydroxyphenyl)ethanamid"},
    {"(Cl)-CH2-CO-NH-CH3", "2-Chlor-N-methylethanamid"},
    // Suffix priority: the senior group is the suffix, the others prefixes.
    // More than two carboxyl groups on a chain: all as -carbonsäure.
    {"COOH-CH2-C(OH)(COOH)-CH2-COOH", "2-Hydroxypropan-1,2,3-tricarbons\u00e4ure"},
    {"COOH-CH2-CH2-COOH", "Butandis\u00e4ure"},  // two stay -dis\u00e4ure
    {"CH3-CH(OH)-COOH", "2-Hydroxypropans\u00e4ure"},
    {"CH3-CH(NH2)-COOH", "2-Aminopropans\u00e4ure"},
    {"(Cl)-CH2-COOH", "Chlorethans\u00e4ure"},
    {"CH3-CO-CH2-CH2-COOH", "4-Oxopentans\u00e4ure"},
    {"(OH)-CH2-CH2-(NH2)", "2-Aminoethan-1-ol"},
    {"(OH)-CH2-CO-CH2-(OH)", "1,3-Dihydroxypropan-2-on"},
    {"CN-CH2-COOH", "Cyanoethans\u00e4ure"},
    {"COOH-CH(NH2)-CH2-(SH)", "2-Amino-3-sulfanylpropans\u00e4ure"},
    {"(SH)-CH2-CH2-(NH2)", "2-Aminoethan-1-thiol"},  // a thiol ranks above an amine, below an alcohol
    {"(OH)-CH2-CH2-(SH)", "2-Sulfanylethan-1-ol"},
    {"CH3-CH2-(SH)", "Ethanthiol"},
    {"(C6H6)-(SH)", "Benzolthiol"},
    // Ethers and esters.
    {"CH3-O-CH2-CH3", "Methoxyethan"},
    {"CH3-CH2-O-CH2-CH3", "Ethoxyethan"},
    {"CH3-COO-CH2-CH3", "Ethans\u00e4ureethylester"},
    {"H-COO-CH3", "Methans\u00e4uremethylester"},
    {"CH3-CH2-OOC-CH2-CH2-CH3", "Butans\u00e4ureethylester"},
    {"CH3-COO-(C6H6)", "Ethans\u00e4urephenylester"},
    {"(C6H6)-COO-CH3", "Benzoes\u00e4uremethylester"},
    // An ester bonded by its alcohol's oxygen is an acyloxy prefix; IUPAC 2013
    // writes "acetyloxy" where older books print "acetoxy".
    {"COOH-(C6H6/2OCOCH3)", "2-(Acetyloxy)benzoes\u00e4ure"},
    {"CH3-CH2-COO-CH2-COOH", "(Propanoyloxy)ethans\u00e4ure"},
    // The benzene ring as parent and as substituent.
    {"(C6H6)", "Benzol"},
    {"(C6H6)-CH3", "Methylbenzol"},
    {"(C6H6)-(NO2)", "Nitrobenzol"},
    {"(C6H6)-(OH)", "Phenol"},
    {"(C6H6)-(NH2)", "Anilin"},
    {"(C6H6)-COOH", "Benzoes\u00e4ure"},
    {"(C6H6)-CHO", "Benzaldehyd"},
    {"(C6H6)-CN", "Benzonitril"},
    {"(OH)-(C6H6/2OH)", "Benzol-1,2-diol"},
    {"(OH)-(C6H6/2CH3)", "2-Methylphenol"},
    {"(NH2)-(C6H6)-COOH", "4-Aminobenzoes\u00e4ure"},
    {"COOH-(C6H6)-COOH", "Benzol-1,4-dicarbons\u00e4ure"},
    {"COOH-(C6H6/2OH)", "2-Hydroxybenzoes\u00e4ure"},
    {"(Br)-(C6H6)-(Br)", "1,4-Dibrombenzol"},
    {"(Cl)-(C6H6/3Br)", "1-Brom-3-chlorbenzol"},
    {"(OH)-(C6H6/2Cl/6Br)", "2-Brom-6-chlorphenol"},
    {"COOH-(C6H6/3Cl)-CH3", "3-Chlor-4-methylbenzoes\u00e4ure"},
    {"CH3-(C6H6/2CH3/6CH3)", "1,2,3-Trimethylbenzol"},
    {"CH3-(C6H6/2NO2/6NO2)-(NO2)", "2-Methyl-1,3,5-trinitrobenzol"},
    {"CH3-O-(C6H6)", "Methoxybenzol"},
    {"(OH)-(C6H6)-CH2-(OH)", "4-(Hydroxymethyl)phenol"},
    {"(C6H6)-CH2-(OH)", "Phenylmethanol"},
    {"(C6H6)-CH2-COOH", "Phenylethans\u00e4ure"},
    {"CH3-CO-(C6H6)", "1-Phenylethan-1-on"},  // 2013: the locant of -on is cited,
    {"(C6H6)-CH2-(C6H6)", "Diphenylmethan"},
    {"(C6H6)-CH=CH2", "Ethenylbenzol"},
    {"CH3-CH2-CH(CH3)-(C6H6)-(Cl)", "1-Chlor-4-(1-methylpropyl)benzol"},  // compound prefix,
    {"COOH-CH2-CH(CH3)-(C6H6)-(Cl)", "3-(4-Chlorphenyl)butans\u00e4ure"},
};

TEST(Namer, NamesEachRuleAsSchoolBooksPrintIt) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.formula);
        EXPECT_EQ(NameOf(Cp(c.formula)).value_or("(none)"), Cp(c.name));
    }
}

// Beyond its rules the namer gives no name rather than a wrong one.
TEST(Namer, GivesNoNameBeyondItsRules) {
    const char* const kBeyond[] = {
        "CH3-N=N-CH3",             // azo compound
        "CH3-CH2-NH-CH2-CH3",      // secondary amine
        "CH3-CO-NH-CO-CH3",        // imide
        "CH3-COO-CH2-CH2-OOC-CH3", // two esters
        "H-H",
        "H-CO-(SH)",               // thioacid
    };
    for (const char* formula : kBeyond) {
        SCOPED_TRACE(formula);
        EXPECT_EQ(NameOf(Cp(formula)), std::nullopt);
    }
    EXPECT_EQ(IupacName(chem::Molecule{}), std::nullopt);
    // Stems go up to 24 carbons.
    std::string chain = "CH3";
    for (int i = 0; i < 22; ++i) chain += "-CH2";
    EXPECT_EQ(NameOf(chain + "-CH3"), Cp("Tetracosan"));
    EXPECT_EQ(NameOf(chain + "-CH2-CH3"), std::nullopt);
}

}  // namespace
}  // namespace molvana::names
