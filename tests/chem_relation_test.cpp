// The relation of two compounds, decided on their molecules.
#include <gtest/gtest.h>

#include "core/chem/facts.h"
#include "core/chem/relation.h"

namespace molvana::chem {
namespace {

struct RelationCase {
    const char* first;
    const char* second;
    Relation relation;
    int64_t ch2Steps = 0;
};

TEST(Compare, RelatesTwoCompounds) {
    using enum Relation;
    const RelationCase cases[] = {
        // one molecule: a synonym, a chain the other way round, ring
        // substituents in either order, hydrogens written as groups
        {"CH3-CH2-(OH)", "CH3-CH2-(OH)", kSame},
        {"CH2=CH-CH2-(Cl)", "(Cl)-CH2-CH=CH2", kSame},
        {"CH3-CH2-CH(OH)-CH3", "CH3-CH(OH)-CH2-CH3", kSame},
        {"COOH-CH(NH2)-CH2-CO-(NH2)", "(NH2)-CO-CH2-CH(NH2)-COOH", kSame},
        {"(Cl)-(C6H6)-(OH)", "(OH)-(C6H6)-(Cl)", kSame},
        {"CH2=CH-(C6H6)", "(C6H6)-CH=CH2", kSame},
        {"H-C\xF0" "C-H", "CH\xF0" "CH", kSame},
        {"(OH)-(CH2-CO-CH2-(OH)", "(OH)-(CH2-CO-CH2)-(OH)", kSame},
        // one formula, two molecules
        {"CH3-CH2-CH2-CH2-(OH)", "CH3-CH2-CH(OH)-CH3", kIsomers},
        {"CH3-CH2-CH2-CH2-(OH)", "CH3-CH(CH3)-CH2-(OH)", kIsomers},
        {"CH3-CH(CH3)-CH2-CH2-CH3", "CH3-CH2-CH(CH3)-CH2-CH3", kIsomers},
        {"CH2=CH-CH=CH2", "CH2=C=CH-CH3", kIsomers},
        {"CH3-COO-CH2-CH3", "CH3-CH2-COO-CH3", kIsomers},  // the ester group has a direction
        {"CH3-CHO", "CH2=CH-(OH)", kIsomers},
        {"(Cl)-(C6H6)-CH2-(OH)", "(OH)-(C6H6)-CH2-(Cl)", kIsomers},
        // the same classes, n times CH2 apart
        {"CH3-(OH)", "CH3-CH2-(OH)", kHomologues, 1},
        {"CH3-CH2-CH2-CH2-(OH)", "CH3-(OH)", kHomologues, 3},
        {"CH4", "CH3-CH3", kHomologues, 1},
        {"(C6H6)", "(C6H6)-CH3", kHomologues, 1},
        {"H-COOH", "CH3-CH2-COOH", kHomologues, 2},
        // different
        {"CH3-CH2-(OH)", "CH3-COOH", kDifferent},
        {"CH3-CHO", "CH3-CO-CH3", kDifferent},  // a CH2 apart, but aldehyde and ketone
        {"CH2=CH2", "CH3-CH3", kDifferent},
        // a string with a fault
        {"CH3-CH2-CH2-CH=CH(CH3)-CH2-CH3", "CH3-CH3", kUndetermined},
        {"CH3-CH3", "CH3-S-CH3", kUndetermined},
    };
    for (const RelationCase& c : cases) {
        const Facts first = FactsOf(c.first), second = FactsOf(c.second);
        for (const auto& [a, b] : {std::pair(&first, &second), std::pair(&second, &first)}) {
            const Comparison comparison = Compare(*a, *b);
            EXPECT_EQ(comparison.relation, c.relation) << c.first << " / " << c.second;
            EXPECT_EQ(comparison.ch2Steps, c.ch2Steps) << c.first << " / " << c.second;
        }
    }
}

}  // namespace
}  // namespace molvana::chem
