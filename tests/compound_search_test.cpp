// Finding compounds by part of a name or a formula string, and reading a
// formula string aloud.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/catalogue/compound_search.h"
#include "core/catalogue/spoken_formula.h"
#include "core/text/cp1252.h"
#include "cp1252_text.h"

namespace molvana::test {
namespace {

std::vector<std::string> MatchedNames(std::string_view utf8Query) {
    std::vector<std::string> names;
    for (size_t i : MatchingCompounds(Cp(utf8Query), Compounds())) names.push_back(Cp1252ToUtf8(Compounds()[i].name));
    return names;
}

bool Has(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(CompoundSearch, NameKeysIgnoreCaseSeparatorsAndSpellUmlautsOut) {
    const std::pair<const char*, const char*> cases[] = {
        {"1,4-Benzoldisäure", "14benzoldisaure"},
        {"14 benzoldisaeure", "14benzoldisaure"},
        {"ESSIGSÄURE", "essigsaure"},
        {"Öl Über Straße", "oluberstrasse"},
        {"Oel Ueber Strasse", "oluberstrasse"},
        {"Ethen", "ethen"},
        {"p-Aminophenol", "paminophenol"},
        {" - , ", ""},
    };
    for (const auto& [text, key] : cases) EXPECT_EQ(NameSearchKey(Cp(text)), key) << text;
}

// Each query with names it must find and names it must not.
TEST(CompoundSearch, FindsByAnyPartOfANameOrAFormula) {
    struct Case {
        const char* query;
        std::vector<std::string> found;
        std::vector<std::string> notFound;
    };
    const Case cases[] = {
        {"Aminophenol", {"4-Aminophenol", "p-Aminophenol"}, {"Phenol"}},
        {"essigsaure", {"Essigsäure"}, {}},
        {"essigsaeure", {"Essigsäure", "Essigsäureamid"}, {}},
        {"essigsäure", {"Essigsäure"}, {}},
        {"ESSIG SÄURE", {"Essigsäure"}, {}},
        {"tyrosin", {"Tyrosin"}, {}},
        {"14dibrom", {"1,4-Dibrombenzol"}, {}},
        {"Benzol", {"1,4-Dibrombenzol"}, {"Benzen", "Benzoesäure"}},
        {"C6H6", {"Benzen", "Benzoesäure", "1,4-Dibrombenzol", "Tyrosin"}, {"Essigsäure", "Ethanol"}},
        {"COOH", {"Essigsäure", "Benzoesäure", "2-Butinsäure"}, {"Ethanol", "Benzen"}},
        {"#", {"2-Butinsäure"}, {"Essigsäure", "Benzen"}},
        {"C#C", {"2-Butinsäure"}, {"Benzen"}},
        {"cooh", {}, {"Essigsäure"}},  // formula strings keep their letter case
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        const std::vector<std::string> names = MatchedNames(c.query);
        for (const std::string& name : c.found) EXPECT_TRUE(Has(names, name)) << name;
        for (const std::string& name : c.notFound) EXPECT_FALSE(Has(names, name)) << name;
    }
}

TEST(CompoundSearch, EveryAcidHasCooh) {
    const std::vector<std::string> acids = MatchedNames("COOH");
    EXPECT_GE(acids.size(), 20u);
    for (size_t i : MatchingCompounds("COOH", Compounds()))
        EXPECT_NE(Compounds()[i].formula.find("COOH"), std::string::npos);
}

TEST(CompoundSearch, EmptyQueriesAndUnknownTextsFindNothing) {
    for (const char* query : {"", "   ", "Kryptonit", "xyz#"}) EXPECT_TRUE(MatchedNames(query).empty()) << query;
}

TEST(CompoundSearch, ResultsKeepTheOrderGiven) {
    const std::vector<Compound> compounds = {{"CH4", "Methan"}, {"CH3-OH", "Methanol"}, {"CH3-CH3", "Ethan"}};
    EXPECT_EQ(MatchingCompounds("than", compounds), (std::vector<size_t>{0, 1, 2}));
    EXPECT_EQ(MatchingCompounds("OH", compounds), (std::vector<size_t>{1}));
    EXPECT_EQ(MatchingCompounds("CH3", compounds), (std::vector<size_t>{1, 2}));
}

TEST(SpokenFormula, ReadsGroupsLettersBondsAndBrackets) {
    const std::pair<const char*, const char*> cases[] = {
        {"CH3-CH2-OH", "C H 3, C H 2, O H"},
        {"CH2=CH2", "C H 2, Doppelbindung, C H 2"},
        {"CH3-CðC-COOH", "C H 3, C, Dreifachbindung, C, C O O H"},
        {"CH3-CH2-(OH)", "C H 3, C H 2, O H"},
        {"(C6H6)-CH2-(Br)", "C 6 H 6, C H 2, Br"},
        {"CH3-CH(OH)-CH3", "C H 3, C H, O H, C H 3"},
        {"CH2=C(CH3)-CH3", "C H 2, Doppelbindung, C, C H 3, C H 3"},
        {"CH2Cl2", "C H 2 Cl 2"},
        {"", ""},
    };
    for (const auto& [formula, spoken] : cases) EXPECT_EQ(SpokenFormula(Cp(formula)), spoken) << formula;
}

}  // namespace
}  // namespace molvana::test
