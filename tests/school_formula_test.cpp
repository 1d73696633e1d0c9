// Formula strings written as a school book writes them: the bonds as en
// dash, "=" and "≡", the ring by its hydrogens left, subscript digits and
// balanced brackets.
#include <gtest/gtest.h>

#include "core/text/school_formula.h"

namespace molvana {
namespace {

struct Case {
    const char* formula;  // Windows-1252, "\xF0" the triple bond
    const char* written;  // UTF-8
};

const Case kCases[] = {
    {"(C6H6)-COOH", "C\u2086H\u2085\u2013COOH"},                             // Benzoesäure
    {"COOH-(C6H6)-COOH", "COOH\u2013C\u2086H\u2084\u2013COOH"},              // two side groups
    {"(C6H6/2OH)-COOH", "C\u2086H\u2084(OH)\u2013COOH"},                     // a corner group
    {"(C6H6/2OH/5CH3)-COOH", "C\u2086H\u2083(OH)(CH\u2083)\u2013COOH"},      // three
    {"(C6H6)", "C\u2086H\u2086"},                                           // the ring alone
    {"CH3-C\xF0" "C-COOH", "CH\u2083\u2013C\u2261C\u2013COOH"},              // 2-Butinsäure
    {"CH2=CH-CH2-(Br)", "CH\u2082=CH\u2013CH\u2082\u2013Br"},                // a whole group's brackets go
    {"CH3-CH(OH)-COOH", "CH\u2083\u2013CH(OH)\u2013COOH"},                   // a side group's stay
    {"(C6H6)-CH(CH3)-CH3", "C\u2086H\u2085\u2013CH(CH\u2083)\u2013CH\u2083"},
    {"CH3-CH(C2H5)-CH3", "CH\u2083\u2013CH(C\u2082H\u2085)\u2013CH\u2083"},  // the ethyl branch
    {"(OH)-CH2-CH3", "HO\u2013CH\u2082\u2013CH\u2083"},                      // written from its bond
    {"(NH2)-CH2-COOH", "H\u2082N\u2013CH\u2082\u2013COOH"},
    {"(OH)-((C6H6)-(OH)", "HO\u2013C\u2086H\u2084\u2013OH"},                 // unbalanced: an extra "("
    {"(OH))-(C6H6)-(OH)", "HO\u2013C\u2086H\u2084\u2013OH"},                 // and an extra ")"
    {"CH(C6H6)-CH3", "CH(C\u2086H\u2085)\u2013CH\u2083"},                    // a ring in a side group
    {"CH3-CH2-CH\xE4", "CH\u2083\u2013CH\u2082\u2013CH\u00E4"},              // other bytes as Windows-1252
    {"", ""},
    {"))((", ""},
};

TEST(SchoolBookFormula, WritesTheFormulaAsASchoolBook) {
    for (const Case& c : kCases) EXPECT_EQ(SchoolBookFormula(c.formula), c.written) << c.formula;
}

}  // namespace
}  // namespace molvana
