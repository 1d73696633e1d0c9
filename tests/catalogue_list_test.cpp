// The hidden catalogue list: its items, and a selected name looked up in
// them line by line, with the list's index error for a pair cut short.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/catalogue_list.h"
#include "app/platform/list_index.h"
#include "core/text/cp1252.h"
#include "cp1252_text.h"

namespace molvana::test {
namespace {

TEST(FindFormula, TakesTheFirstPairWithExactlyThatName) {
    const std::vector<std::string> lines = {
        "CH4", "Methan",  //
        "CH3-CH3", "Ethan",  //
        "CH3-CH2-CH3", "Ethan",  //
        "CH3-(OH)", "Methanol",
    };
    struct Case {
        const char* selected;
        const char* formula;
    };
    const Case cases[] = {
        {"Methan", "CH4"},
        {"Methanol", "CH3-(OH)"},
        {"Ethan", "CH3-CH3"},      // the first of two equal names
        {"ethan", "CH3-(OH)"},     // case counts: no match, so the last pair
        {"Methan ", "CH3-(OH)"},   // no trimming
        {"Meth", "CH3-(OH)"},      // no prefix match
        {"", "CH3-(OH)"},
    };
    for (const Case& c : cases) EXPECT_EQ(FindFormula(lines, c.selected), c.formula) << '"' << c.selected << '"';
}

TEST(FindFormula, FailsWithTheListIndexErrorWhenAPairIsCutShort) {
    struct Case {
        std::vector<std::string> lines;
        const char* selected;
        const char* error;
    };
    const Case cases[] = {
        {{}, "Methan", "Listenindex überschreitet das Maximum (0)"},
        {{"CH4"}, "Methan", "Listenindex überschreitet das Maximum (1)"},
        {{"CH4", "Methan", "CH3-CH3"}, "Ethan", "Listenindex überschreitet das Maximum (3)"},
    };
    for (const Case& c : cases) {
        try {
            FindFormula(c.lines, c.selected);
            ADD_FAILURE() << c.lines.size() << " lines: no error";
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
    // A name found before the missing line is found all the same.
    EXPECT_EQ(FindFormula(std::vector<std::string>{"CH4", "Methan", "CH3-CH3"}, "Methan"), "CH4");
}

TEST(FindFormula, ReadsLinesOnlyInsideTheList) {
    const std::vector<std::string> lines = {"CH4", "Methan"};
    EXPECT_EQ(LineAt(lines, 1), "Methan");
    EXPECT_THROW(LineAt(lines, 2), std::out_of_range);
    try {
        LineAt(lines, -1);
        ADD_FAILURE() << "no error for index -1";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Listenindex überschreitet das Maximum (-1)");
    }
}

TEST(FindFormula, FindsSynonymsInTheBuiltInCatalogue) {
    struct Case {
        const char* name;
        const char* formula;
    };
    const Case cases[] = {
        {"Aceton", "CH3-CO-CH3"},
        {"Propanon", "CH3-CO-CH3"},
        {"2-Butinsäure", "CH3-CðC-COOH"},
        {"Ethanal", "CH3-CHO"},
        {"Acetaldehyd", "CH3-CHO"},
    };
    for (const Case& c : cases) EXPECT_EQ(FindFormula(CatalogueListItems(), Cp(c.name)), Cp(c.formula)) << c.name;
    // No such name: the last pair.
    EXPECT_EQ(FindFormula(CatalogueListItems(), "aceton"), Compounds().back().formula);
}

TEST(FindFormula, FindsEveryCatalogueNameAtItsOwnRow) {
    const std::vector<std::string> items = CatalogueListItems();
    ASSERT_EQ(items.size(), 2 * Compounds().size());
    for (const Compound& compound : Compounds())
        EXPECT_EQ(FindFormula(items, compound.name), compound.formula) << Cp1252ToUtf8(compound.name);
}

}  // namespace
}  // namespace molvana::test
