// Finding compounds by part of a name or a formula string, the best match
// first; looking one up by a name as a user gives it; reading a formula
// string aloud.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/catalogue/compound_search.h"
#include "core/catalogue/name_lookup.h"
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
        {"Benzol", {"1,4-Dibrombenzol", "Benzen"}, {"Benzoesäure"}},  // Benzen: another name of Benzol's molecule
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

// The acids known by their names ("...säure"), not by their formulas: the
// carboxyl group finds every one of them but the peroxy acids, whose group
// is written "COO-(OH)", and none of the esters, whose "COO" goes on to a
// carbon.
TEST(CompoundSearch, CoohFindsEveryCarboxylicAcidAndNoEster) {
    const std::vector<std::string> found = MatchedNames("COOH");
    size_t acids = 0;
    for (const Compound& compound : Compounds()) {
        const std::string name = Cp1252ToUtf8(compound.name);
        if (name.ends_with("säure")) {
            ++acids;
            const bool peroxy = name.starts_with("Per") || name.ends_with("persäure");
            EXPECT_EQ(Has(found, name), !peroxy) << name;
        } else if (name.ends_with("ester")) {
            EXPECT_FALSE(Has(found, name)) << name;
        }
    }
    EXPECT_GE(acids, 60u);
}

TEST(CompoundSearch, EmptyQueriesAndUnknownTextsFindNothing) {
    for (const char* query : {"", "   ", "Kryptonit", "xyz#"}) EXPECT_TRUE(MatchedNames(query).empty()) << query;
}

TEST(CompoundSearch, EqualMatchesKeepTheOrderGiven) {
    const std::vector<Compound> compounds = {{"CH4", "Methan"}, {"CH3-OH", "Methanol"}, {"CH3-CH3", "Ethan"}};
    EXPECT_EQ(MatchingCompounds("than", compounds), (std::vector<size_t>{0, 1, 2}));
    EXPECT_EQ(MatchingCompounds("OH", compounds), (std::vector<size_t>{1}));
    EXPECT_EQ(MatchingCompounds("CH3", compounds), (std::vector<size_t>{1, 2}));
}

TEST(CompoundSearch, RanksTheWholeNameThenItsStartThenAPartThenAnywhereThenTheFormula) {
    const std::vector<Compound> compounds = {
        {"CH3-an", "Bromid"},      // in the formula only
        {"-", "Methan"},           // anywhere in the name
        {"-", "4-Iod-anilin"},     // a word of the name begins with it
        {"-", "Anilin"},           // the name begins with it
        {"-", "An"},               // the whole name
        {"-", "Ethan"},            // anywhere, after the equal "Methan"
        {"-", "1,2-Dianilin"},     // no word begins with it: anywhere
    };
    EXPECT_EQ(MatchingCompounds("an", compounds), (std::vector<size_t>{4, 3, 2, 1, 5, 6, 0}));
    // Locants are parts of their own: "2" begins one in "1,2-Dianilin".
    EXPECT_EQ(MatchingCompounds("2-dian", compounds), (std::vector<size_t>{6}));
    const CompoundQuery query("2-Dianilin");
    EXPECT_EQ(query.Rank(compounds[6]), MatchRank::PartStart);
    EXPECT_EQ(query.Rank(compounds[0]), std::nullopt);
}

// The catalogue's names are folded once and searched as one text; a
// compound the catalogue does not hold is folded when asked. Both must rank
// every row alike, and a copy of the catalogue in another order (as the
// window's list hands it over) must find the same rows.
TEST(CompoundSearch, FoldedOnceRanksAsFoldingEachNameDoes) {
    const std::string queries[] = {Cp("e"), Cp("Essigsäure"), Cp("essigsaeure"), Cp("ESSIG SÄURE"), Cp("2-but"),
                                   Cp("14dibrom"), Cp("säure"), Cp("Terephtalsäure"), Cp("ß"), Cp("-,"),
                                   Cp("2-Methylpropan"), Cp("CH3"), std::string("e\0e", 3), Cp("Tyrosinx")};
    const std::span<const Compound> catalogue = Compounds();
    std::vector<Compound> reversed(catalogue.rbegin(), catalogue.rend());
    for (const std::string& text : queries) {
        const CompoundQuery query(text);
        for (size_t row = 0; row < catalogue.size(); ++row)
            ASSERT_EQ(query.Rank(catalogue[row], row), query.Rank(catalogue[row], std::nullopt))
                << Cp1252ToUtf8(text) << " in " << Cp1252ToUtf8(catalogue[row].name);
        std::vector<size_t> fromCopy;
        for (size_t i : MatchingCompounds(text, reversed)) fromCopy.push_back(catalogue.size() - 1 - i);
        std::vector<size_t> fromCatalogue = MatchingCompounds(text, catalogue);
        std::sort(fromCopy.begin(), fromCopy.end());
        std::sort(fromCatalogue.begin(), fromCatalogue.end());
        EXPECT_EQ(fromCopy, fromCatalogue) << Cp1252ToUtf8(text);
    }
}

// A user types letter by letter, deletes and types again; each search
// narrows the places of the one before when the query goes on from it.
// Whatever came before, every row ranks as folding its names would rank
// it, and a part of the catalogue finds what a copy of that part finds.
TEST(CompoundSearch, TypingLetterByLetterRanksAsOneSearchDoes) {
    const char* const typed[] = {"E",     "Es",    "Ess",   "Essx",  "Ess",   "Essig", "Essigsäure", "e",
                                 "ethan", "2",     "2-",    "2-M",   "2-Methylpropan", "2-Methylpropanx",
                                 "C",     "CH",    "CH3",   "CH3-",  "CH2",   "C#",    "Tyrosinx", "Tyrosin"};
    const std::span<const Compound> catalogue = Compounds();
    const std::span<const Compound> part = catalogue.subspan(100, 150);
    const std::vector<Compound> partCopy(part.begin(), part.end());
    for (const char* utf8 : typed) {
        const std::string text = Cp(utf8);
        const CompoundQuery query(text);
        for (size_t row = 0; row < catalogue.size(); ++row)
            ASSERT_EQ(query.Rank(catalogue[row], row), query.Rank(catalogue[row], std::nullopt))
                << utf8 << " in " << Cp1252ToUtf8(catalogue[row].name);
        EXPECT_EQ(MatchingCompounds(text, part), MatchingCompounds(text, partCopy)) << utf8;
    }
}

// A list whose catalogue rows are looked up once, as the window's search
// field keeps its lists, ranks as the same list searched as it is: rows in
// another order, a row whose formula string differs from the catalogue's
// and a compound the catalogue does not hold.
TEST(CompoundSearch, AListMappedToRowsOnceFindsWhatTheListFinds) {
    const std::span<const Compound> catalogue = Compounds();
    std::vector<Compound> listed(catalogue.rbegin(), catalogue.rend());
    const auto methane = std::find_if(listed.begin(), listed.end(), [](const Compound& c) { return c.name == "Methan"; });
    ASSERT_NE(methane, listed.end());
    methane->formula = "CH3-CH2-CH2-(OH)";
    const auto changedRow = static_cast<size_t>(methane - listed.begin());
    listed.push_back({"CH3-CH2-(OH)", Cp("Mein Alkohol")});
    const SearchableCompounds mapped(listed);
    ASSERT_EQ(mapped.Compounds().size(), listed.size());

    const char* const queries[] = {"Methan", "meth", "Propan-1-ol", "Ethanol", "mein", "CH2-(OH)", "C#C",
                                   "säure",  "2-Methylpropan", "e", "", "Tyrosinx"};
    for (const char* utf8 : queries) {
        const std::string text = Cp(utf8);
        EXPECT_EQ(MatchingCompounds(text, mapped), MatchingCompounds(text, listed)) << utf8;
    }
    // The changed row ranks by its own formula string, not its row's.
    const std::vector<size_t> propanol = MatchingCompounds(Cp("Propan-1-ol"), mapped);
    EXPECT_NE(std::find(propanol.begin(), propanol.end(), changedRow), propanol.end());
    const std::vector<size_t> ethanol = MatchingCompounds(Cp("Ethanol"), mapped);
    EXPECT_NE(std::find(ethanol.begin(), ethanol.end(), listed.size() - 1), ethanol.end());
}

// The first match in the catalogue's order for what a user types.
TEST(CompoundSearch, PutsTheBestMatchFirst) {
    const std::pair<const char*, const char*> cases[] = {
        {"2-butanol", "2-Butanol"},                 // not "1-Amino-2-butanol"
        {"essigsaure", "Essigsäure"},               // not "Acetessigsäuremethylester"
        {"essigsäure", "Essigsäure"},
        {"ethan", "Ethan"},                         // not "Aminoethan" or "1,2-Dibromethan"
        {"amino", "Aminoethan"},                    // before "1-Amino-2-butanol"
        {"butanol", "1-Amino-2-butanol"},           // words of equal rank, in the catalogue's order
        {"dibrom", "1,4-Dibrombenzol"},
        {"benzol", "Benzen"},                       // the molecule the name gives, before "Benzolamin"
        {"phenol", "Phenol"},
        {"COOH", "1,4-Benzoldicarbonsäure"},        // the first formula with "COOH"
        {"Methylflourid", "Methylfluorid"},         // a former spelling
        {"terephtal", "Terephthalsäure"},
        {"cyanhdrin", "Propanal-Cyanhydrin"},
    };
    for (const auto& [query, first] : cases) {
        const std::vector<std::string> names = MatchedNames(query);
        ASSERT_FALSE(names.empty()) << query;
        EXPECT_EQ(names.front(), first) << query;
    }
}

TEST(CompoundSearch, FormerSpellingsFindTheCompounds) {
    const std::vector<std::string> flourid = MatchedNames("flourid");
    EXPECT_EQ(flourid, (std::vector<std::string>{"Ethylfluorid", "Methylfluorid"}));
    EXPECT_TRUE(Has(MatchedNames("fluorid"), "Ethylfluorid"));
    EXPECT_EQ(MatchedNames("Terephtalsäure"), std::vector<std::string>{"Terephthalsäure"});
    EXPECT_EQ(MatchedNames("Propanal-Cyanhdrin"), std::vector<std::string>{"Propanal-Cyanhydrin"});
}

// --- Looking a compound up by its name --------------------------------------

std::string LookedUp(std::string_view utf8Name) {
    const NameLookup found = LookUpName(Cp(utf8Name));
    return found.compound ? Cp1252ToUtf8(found.compound->name) : "";
}

std::vector<std::string> Candidates(const NameLookup& lookup) {
    std::vector<std::string> names;
    for (const Compound* c : lookup.candidates) names.push_back(Cp1252ToUtf8(c->name));
    return names;
}

TEST(NameLookup, FindsTheNameWhateverItsLetterCaseAndBlanksAround) {
    const std::pair<const char*, const char*> cases[] = {
        {"Aceton", "Aceton"},
        {"aceton", "Aceton"},
        {" \tACETON \xC2\xA0", "Aceton"},  // a no-break space after it
        {"2-BUTINSÄURE", "2-Butinsäure"},
        {"2-butanol", "2-Butanol"},
        {"methylflourid", "Methylfluorid"},  // a former spelling
        {"Terephtalsäure", "Terephthalsäure"},
        {"Ethylfluorid", "Ethylfluorid"},
    };
    for (const auto& [given, name] : cases) {
        EXPECT_EQ(LookedUp(given), name) << given;
        EXPECT_TRUE(LookUpName(Cp(given)).candidates.empty()) << given;
    }
}

TEST(NameLookup, NamesTheCandidatesOfAPartOfANameBestFirst) {
    const NameLookup butanol = LookUpName("butanol");
    EXPECT_EQ(butanol.compound, nullptr);
    const std::vector<std::string> candidates = Candidates(butanol);
    ASSERT_GE(candidates.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(candidates.begin(), candidates.begin() + 3),
              (std::vector<std::string>{"1-Amino-2-butanol", "1-Butanol", "2-Butanol"}));
    // A part of one name only is still not the name, nor is the name with
    // its umlaut spelt out; either is the one candidate.
    EXPECT_EQ(LookUpName("Tyros").compound, nullptr);
    EXPECT_EQ(Candidates(LookUpName("Tyros")), std::vector<std::string>{"Tyrosin"});
    // A name the parser reads is the compound of its molecule.
    ASSERT_NE(LookUpName("essigsaeure").compound, nullptr);
    EXPECT_EQ(LookUpName("essigsaeure").compound->name, "Essigs\xe4ure");
    for (const char* nothing : {"Kryptonit", "", "   ", "CH3"}) {
        const NameLookup lookup = LookUpName(nothing);
        EXPECT_EQ(lookup.compound, nullptr) << nothing;
        EXPECT_TRUE(lookup.candidates.empty()) << nothing;
    }
}

TEST(NameLookup, NamesEqualButForLetterCaseAreCandidates) {
    const std::vector<Compound> compounds = {{"CH3-CH2-OH", "Ethanol"}, {"CH4", "Methan"}, {"CH3-OH", "ETHANOL"}};
    EXPECT_EQ(LookUpName("Ethanol", compounds).compound, &compounds[0]);
    EXPECT_EQ(LookUpName("ETHANOL", compounds).compound, &compounds[2]);
    const NameLookup ethanol = LookUpName("ethanol", compounds);
    EXPECT_EQ(ethanol.compound, nullptr);
    EXPECT_EQ(ethanol.candidates, (std::vector<const Compound*>{&compounds[0], &compounds[2]}));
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

namespace molvana::test {
namespace {

// Any name the parser reads finds the rows of its molecule first, however
// the catalogue spells them.
TEST(CompoundSearch, PutsTheRowsOfTheNamedMoleculeFirst) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"Butan-2-ol", {"Butan-2-ol", "2-Butanol"}},
        {"2-Methylpropan", {"Isobutan"}},
        {"Propan-2-on", {"Aceton", "Dimethylketon", "Propanon"}},
        {"Ethan-1,2-diol", {"1,2-Ethandiol"}},
        {"Essigsäureethylester", {"Ethansäureethylester", "Ethylacetat"}},
    };
    for (const auto& [query, first] : cases) {
        const std::vector<std::string> names = MatchedNames(query);
        ASSERT_GE(names.size(), first.size()) << query;
        std::vector<std::string> head(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(first.size()));
        std::sort(head.begin(), head.end());
        std::vector<std::string> expected = first;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(head, expected) << query;
    }
}

TEST(NameLookup, FindsTheCompoundOfAnyNameOfItsMolecule) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"2-Methylpropan", "Isobutan"},
        {"Propan-1,2,3-triol", "Glycerol"},
        {"(E)-But-2-en", "(E)-But-2-en"},
        {"(Z)-2-Buten", "(Z)-But-2-en"},
        {"But-2-en", "2-Buten"},
    };
    for (const auto& [name, found] : cases) {
        const NameLookup lookup = LookUpName(Utf8ToCp1252(name).value());
        ASSERT_NE(lookup.compound, nullptr) << name;
        EXPECT_EQ(Cp1252ToUtf8(lookup.compound->name), found) << name;
    }
}

}  // namespace
}  // namespace molvana::test
