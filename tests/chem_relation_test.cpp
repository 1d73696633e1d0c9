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
    const char* firstStereo = "";
    const char* secondStereo = "";
};

TEST(Compare, RelatesTwoCompounds) {
    using enum Relation;
    const RelationCase cases[] = {
        // one molecule: a synonym, a chain the other way round, ring
        // substituents in either order, hydrogens written as groups
        {"CH3-CH2-(OH)", "CH3-CH2-(OH)", kSame},
        {"CH2=CH-CH2-(Cl)", "(Cl)-CH2-CH=CH2", kSame},
        {"CH3-CH2-CH(OH)-CH3", "CH3-CH(OH)-CH2-CH3", kSame},
        {"CH3-CH2-CH2-OOC-(C6H6)", "(C6H6)-COO-CH2-CH2-CH3", kSame},  // the ester from either side
        {"COOH-CH(NH2)-CH2-CO-(NH2)", "(NH2)-CO-CH2-CH(NH2)-COOH", kSame},
        {"(Cl)-(C6H6)-(OH)", "(OH)-(C6H6)-(Cl)", kSame},
        {"CH2=CH-(C6H6)", "(C6H6)-CH=CH2", kSame},
        {"CH3-(C6H6/2OH)", "CH3-(C6H6/6OH)", kSame},  // a ring's two ortho corners
        {"CH3-(C6H6/5OH)", "(OH)-(C6H6/3CH3)", kSame},
        {"CH3-(C6H6)-(OH)", "(OH)-(C6H6)-CH3", kSame},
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
        {"CH3-(C6H6/2OH)", "CH3-(C6H6/3OH)", kIsomers},  // o-, m- and p-cresol
        {"CH3-(C6H6/3OH)", "CH3-(C6H6)-(OH)", kIsomers},
        {"CH3-(C6H6/2OH)", "CH3-(C6H6)-(OH)", kIsomers},
        // the same classes, n times CH2 apart
        {"CH3-(OH)", "CH3-CH2-(OH)", kHomologues, 1},
        {"CH3-CH2-CH2-CH2-(OH)", "CH3-(OH)", kHomologues, 3},
        {"CH4", "CH3-CH3", kHomologues, 1},
        {"(C6H6)", "(C6H6)-CH3", kHomologues, 1},
        {"H-COOH", "CH3-CH2-COOH", kHomologues, 2},
        {"H-CHO", "CH3-CH2-CHO", kHomologues, 2},                   // methanal's second H counts as the chain
        {"CH3-CH2-CH(OH)-CH3", "CH3-CH(OH)-CH3", kHomologues, 1},  // both secondary alcohols
        {"CH3-CO-CH3", "CH3-CO-CH2-CH3", kHomologues, 1},          // both ketones on chain carbons
        {"(C6H6)-COO-CH3", "(C6H6)-COO-CH2-CH3", kHomologues, 1},  // benzoates: the acid's C on the ring
        {"(C6H6)-(OH)", "CH3-(C6H6)-(OH)", kHomologues, 1},        // OH on the ring both times
        {"CH3-(NH2)", "CH3-CH2-CH2-(NH2)", kHomologues, 2},        // NH2 on a chain carbon
        // a CH2 or more apart with the same classes, but the group sits on
        // another kind of carbon: not homologues
        {"(C6H6)-(Br)", "(C6H6)-CH2-(Br)", kDifferent},             // Br on the ring, on the chain
        {"(C6H6)-(NH2)", "(C6H6)-CH2-CH2-(NH2)", kDifferent},       // NH2 on the ring, on the chain
        {"(NH2)-(C6H6)-COOH", "(C6H6)-CH2-CH(NH2)-COOH", kDifferent},  // both groups on the ring, on the chain
        {"(C6H6)-COO-CH2-CH3", "CH3-CH2-COO-(C6H6)-CH3", kDifferent},  // benzoate, phenyl ester
        {"CH3-CH2-(OH)", "CH3-CH(OH)-CH3", kDifferent},             // primary, secondary alcohol
        {"(C6H6)-(OH)", "(C6H6)-CH2-(OH)", kDifferent},             // phenol, benzyl alcohol
        {"CH3-CH2-CH3", "(C6H6)-CH3", kDifferent},                  // a ring more
        {"CH2=CH2", "CH2=CH-CH=CH2", kDifferent},                   // a double bond more
        // different
        {"CH3-CH2-(OH)", "CH3-COOH", kDifferent},
        {"CH3-CHO", "CH3-CO-CH3", kDifferent},  // a CH2 apart, but aldehyde and ketone
        {"CH2=CH2", "CH3-CH3", kDifferent},
        // one constitution; the names' stereodescriptors decide
        {"COOH-CH(OH)-CH(OH)-COOH", "COOH-CH(OH)-CH(OH)-COOH", kStereoisomers, 0, "DL", "meso"},  // Traubensäure
        {"CH3-OOC-CH=CH-COO-CH3", "CH3-OOC-CH=CH-COO-CH3", kStereoisomers, 0, "(Z)", "(E)"},
        {"CH3-OOC-CH=CH-COO-CH3", "CH3-OOC-CH=CH-COO-CH3", kStereoisomers, 0, "cis", "trans"},
        {"CHO-CH(OH)-CH2-(OH)", "CHO-CH(OH)-CH2-(OH)", kStereoisomers, 0, "D-(+)", "L-(-)"},
        {"CHO-CH(OH)-CH2-(OH)", "CHO-CH(OH)-CH2-(OH)", kSameConstitution, 0, "D-(+)", ""},  // one left open
        {"COOH-CH(OH)-CH(OH)-COOH", "COOH-CH(OH)-CH(OH)-COOH", kSameConstitution, 0, "", "meso"},
        {"CHO-CH(OH)-CH2-(OH)", "CHO-CH(OH)-CH2-(OH)", kSame, 0, "D-(+)", "D"},  // nothing contradicts
        {"CH3-OOC-CH=CH-COO-CH3", "CH3-OOC-CH=CH-COO-CH3", kSame, 0, "cis", "(Z)"},
        {"CH3-CH(OH)-COOH", "CH3-CH(OH)-COOH", kSame, 0, "(+)", "(+)"},
        // a string with a fault
        {"CH3-CH2-CH2-CH=CH(CH3)-CH2-CH3", "CH3-CH3", kUndetermined},
        {"CH3-CH3", "CH3-S-CH3", kUndetermined},
    };
    for (const RelationCase& c : cases) {
        const Facts first = FactsOf(c.first), second = FactsOf(c.second);
        for (const Comparison& comparison : {Compare(first, second, c.firstStereo, c.secondStereo),
                                             Compare(second, first, c.secondStereo, c.firstStereo)}) {
            EXPECT_EQ(comparison.relation, c.relation) << c.first << " " << c.firstStereo << " / " << c.second;
            EXPECT_EQ(comparison.ch2Steps, c.ch2Steps) << c.first << " / " << c.second;
        }
    }
}

}  // namespace
}  // namespace molvana::chem
