// The built-in compound catalogue: its shape, its synonyms, its notation and
// its chemistry, and the two ways the program looks names up in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/catalogue.h"
#include "core/catalogue/former_names.h"
#include "core/chem/facts.h"
#include "core/chem/fault_text.h"
#include "core/chem/molecular_formula.h"
#include "core/chem/notation.h"
#include "core/chem/reader.h"
#include "core/text/cp1252.h"
#include "cp1252_text.h"

namespace molvana::test {
namespace {

// The number of rows, so valid rows run from 0 to 465. The loops below index by it and the full
// ranking asks for this many names. Adding or removing a compound means changing it together with
// the row numbers, group counts and synonym lists further down.
constexpr size_t kPairs = 466;
// The single byte that stands for a triple bond in a stored formula. The reader takes '#' for one
// as well, but the catalogue's strings use this byte alone.
constexpr char kTripleBond = '\xF0';

const std::string& FormulaAt(size_t row) { return Compounds()[row].formula; }
const std::string& NameAt(size_t row) { return Compounds()[row].name; }

// --- The embedded catalogue -------------------------------------------------

TEST(Catalogue, HoldsItsPairsAsWindows1252Strings) {
    // An assertion, not an expectation: the loop below indexes every row up to kPairs, so a
    // catalogue of another size must end the test here.
    ASSERT_EQ(Compounds().size(), kPairs);

    // Sets keep one copy of each string, so their sizes count distinct names and distinct
    // formulas, to be compared with the number of rows.
    std::set<std::string> names, formulas;
    size_t tripleBonds = 0, umlauts = 0, namesWithUmlaut = 0;
    // Every byte a stored formula may contain. '#' is missing from it, so a triple bond written
    // that way would fail here even though the reader accepts it.
    const std::string_view formulaBytes = "CHONSBrlFI2346()-=/\xF0";
    for (size_t row = 0; row < kPairs; ++row) {
        const std::string& formula = FormulaAt(row);
        const std::string& name = NameAt(row);
        SCOPED_TRACE("row " + std::to_string(row));
        // Both lower bounds are reached: "CH4" has 3 bytes and "Ethan" has 5. The upper bound for
        // names is reached by "Ethyl-2-methyl-3-oxo-3-phenylpropanoat" in row 169, with 38.
        EXPECT_GE(formula.size(), 3u);
        EXPECT_LE(formula.size(), 72u);  // the fatty acids
        EXPECT_GE(name.size(), 5u);
        EXPECT_LE(name.size(), 38u);
        EXPECT_EQ(formula.find_first_not_of(formulaBytes), std::string::npos) << formula;
        // The loop variable is unsigned because isalnum is undefined for negative values, and
        // because a signed char would never equal 0xE4 (ä) or 0xD6 (Ö), the two bytes above ASCII
        // that a name may hold.
        for (unsigned char c : name)
            EXPECT_TRUE(std::isalnum(c) || c == 0xE4 || c == 0xD6 ||
                        std::string_view(",-()+'").find(c) != std::string_view::npos)
                << name;
        tripleBonds += std::count(formula.begin(), formula.end(), kTripleBond);
        // Only ä is counted; the capital Ö that the check above allows does not enter the two
        // umlaut totals.
        const auto nameUmlauts = std::count(name.begin(), name.end(), '\xE4');
        umlauts += nameUmlauts;
        // The comparison adds 1 for a name with at least one ä, however many it has. Totals of 107
        // umlauts in 106 names therefore mean that exactly one name has two.
        namesWithUmlaut += nameUmlauts > 0;
        names.insert(name);
        formulas.insert(formula);
    }
    // No name occurs twice, which is what lets a lookup by name lead to one definite row. Formulas
    // do repeat: 466 rows with 320 distinct strings leave 146 rows that reuse an earlier formula.
    EXPECT_EQ(names.size(), kPairs);
    EXPECT_EQ(formulas.size(), 320u);
    EXPECT_EQ(tripleBonds, 18u);
    EXPECT_EQ(umlauts, 107u);
    EXPECT_EQ(namesWithUmlaut, 106u);
}

// Spot checks spread over the table, so that a shift shows up. A row inserted at 100 would move
// "Methan" from 294 to 295, and the samples from row 169 on would fail. The other tests here name
// compounds by row and depend on the same order.
TEST(Catalogue, KeepsTheStoredOrder) {
    struct Pair {
        size_t row;
        const char* formula;
        const char* name;
    };
    const Pair pairs[] = {
        {0, "(OH)-(C6H6)-CH2-(OH)", "4-Hydroxymethyl-phenol"},
        {5, "COOH-(C6H6)-COOH", "1,4-Benzoldicarbonsäure"},
        {37, "CH3-CðC-COOH", "2-Butinsäure"},
        {169, "(C6H6)-CO-CH(CH3)-COO-CH2-CH3", "Ethyl-2-methyl-3-oxo-3-phenylpropanoat"},
        {220, "(OH)-(CH2-CO-CH2-(OH)", "Propeandiol-(1,3)-on-(2)"},
        {245, "COOH-CH(NH2)-CH2-CO-(NH2)", "L-2-Aminobutandisäuremonamid"},
        {294, "CH4", "Methan"},
        {352, "CHO-CH(OH)-CH(OH)-CH(OH)-CH(OH)-CH2-(OH)", "D-(+)-Allose"},
        {386, "COOH-CH(OH)-CH(OH)-COOH", "meso-Weinsäure"},
    };
    for (const Pair& p : pairs) {
        EXPECT_EQ(FormulaAt(p.row), Cp(p.formula)) << "row " << p.row;
        EXPECT_EQ(NameAt(p.row), Cp(p.name)) << "row " << p.row;
    }
}

// Synonyms are found by comparing formula strings byte for byte, not molecules. Two spellings of
// one molecule, such as one with a stray parenthesis and one without, would count as different
// formulas here.
TEST(Catalogue, SynonymsShareOneFormulaString) {
    // Rows inside a group must ascend, because the groups built below do: {5, 7, 380} matches, {7,
    // 5, 380} would not. The order of the groups themselves is free, since they are compared as a
    // set; {4, 152, 215, 220} stands between 151 and 154.
    const std::vector<std::vector<size_t>> synonymRows = {
        {0, 2}, {5, 7, 380}, {8, 240}, {9, 191}, {11, 190}, {17, 149, 193}, {18, 229},
        {19, 162, 333, 334, 372}, {22, 231, 386}, {23, 187, 353}, {25, 111}, {41, 129}, {43, 216},
        {45, 160}, {46, 299}, {53, 228}, {57, 265}, {60, 219}, {73, 117, 263}, {81, 159},
        {88, 95}, {89, 237}, {94, 241}, {99, 227}, {105, 280}, {106, 157}, {107, 164}, {108, 173},
        {109, 197}, {110, 357}, {113, 153}, {114, 221}, {115, 198, 202}, {116, 292}, {119, 297},
        {125, 155}, {126, 209}, {127, 176}, {128, 377}, {130, 338, 340}, {131, 341}, {132, 343}, {133, 150},
        {134, 376}, {135, 272}, {138, 232}, {143, 350}, {144, 158}, {148, 382}, {151, 262}, {4, 152, 215, 220},
        {154, 255, 309}, {156, 283}, {161, 189}, {165, 254, 359, 379}, {166, 234}, {168, 180}, {172, 183},
        {175, 284}, {177, 204, 274}, {178, 286}, {179, 277}, {181, 349}, {186, 207}, {188, 363}, {195, 308},
        {199, 369}, {200, 205, 275}, {201, 278}, {203, 260}, {206, 281}, {208, 210}, {217, 225}, {222, 335},
        {223, 251}, {236, 330}, {252, 295}, {253, 312}, {305, 337}, {317, 368}, {318, 378}, {319, 383},
        {320, 374}, {321, 364}, {322, 362}, {323, 336}, {328, 367}, {344, 356}, {345, 375}, {370, 381},
        {146, 395}, {267, 403}, {268, 404}, {269, 419}, {273, 428, 429, 430, 431}, {306, 400}, {307, 401, 402},
        {325, 420, 421}, {352, 424, 425}, {396, 397}, {398, 399}, {405, 406}, {407, 408}, {409, 410}, {413, 414},
        {422, 423}, {426, 427}, {433, 434}, {435, 436}, {437, 438}, {439, 440}, {441, 442},
        {443, 444}, {445, 446}, {447, 448}, {449, 450}, {451, 452}, {453, 454}, {456, 457}, {458, 459},
        {460, 461}, {462, 463}, {464, 465},
    };
    // Rows are visited in ascending order, so each formula's list comes out sorted without a
    // separate step.
    std::map<std::string, std::vector<size_t>> rowsByFormula;
    for (size_t row = 0; row < kPairs; ++row) rowsByFormula[FormulaAt(row)].push_back(row);

    // Formulas that belong to a single row are dropped, leaving only the real synonym groups.
    std::set<std::vector<size_t>> shared;
    for (const auto& [formula, rows] : rowsByFormula)
        if (rows.size() > 1) shared.insert(rows);
    // Comparing whole sets catches both directions: a listed group that has come apart, and a new
    // pair of synonyms that nobody listed.
    EXPECT_EQ(shared, std::set<std::vector<size_t>>(synonymRows.begin(), synonymRows.end()));
}

// --- The notation -----------------------------------------------------------

TEST(Notation, EachGroupOccursAsOftenAsExpected) {
    // How often each group occurs in the whole catalogue.
    const std::map<std::string, int> expected = {
        {"CH2", 544},  {"CH3", 383},     {"(C6H6)", 108}, {"COOH", 123},   {"CO", 94},      {"CH", 108},
        {"(OH)", 77},  {"COO", 49},      {"CH(OH)", 69},  {"CH(CH3)", 50}, {"CHO", 43},     {"(NH2)", 36},
        {"(Cl)", 38},  {"(Br)", 31},     {"C", 28},       {"CH(NH2)", 28}, {"CN", 19},      {"H", 16},
        {"CH(Br)", 12}, {"((C6H6)", 8},  {"(CH2", 8},     {"CH(Cl)", 7},   {"(I)", 4},      {"(F)", 3},
        {"OOC", 4},    {"N", 2},         {"NH", 4},       {"C(CH3)", 3},   {"(OH))", 1},    {"CH4", 1},
        {"O", 10},     {"C(CH3)2", 5},   {"(NO2)", 1},
        // A ring with groups at its corners.
        {"(C6H6/2OH)", 6}, {"(C6H6/3OH)", 4}, {"(C6H6/2CH3)", 2}, {"(C6H6/3CH3)", 2}, {"(C6H6/2OCOCH3)", 2},
        {"C(Cl)2", 2},     {"C(OH)(COOH)", 2}, {"(SH)", 2},
    };
    std::map<std::string, int> counted;
    // Groups are counted by their text as written, stray parentheses included, so "(C6H6)" and
    // "((C6H6)" are separate keys. A ring with side groups is one group too: "(C6H6/2OH)" adds
    // nothing to the count of "(OH)".
    for (size_t row = 0; row < kPairs; ++row)
        for (const chem::WrittenGroup& group : chem::SplitFormula(FormulaAt(row)).groups)
            ++counted[std::string(group.text)];
    // The maps must agree in their keys as well as their counts, so a group that is new to the
    // catalogue fails even if all the others are unchanged.
    EXPECT_EQ(counted, expected);
}

// The rows agree with the group counts above: sixteen rows with one opening parenthesis too many
// match the eight "((C6H6)" and eight "(CH2", and row 6, with one closing too many, matches the
// single "(OH))".
TEST(Notation, OnlyTheKnownRowsHaveUnbalancedParentheses) {
    // Opening minus closing parentheses, for every row where they differ.
    const std::map<size_t, int> expected = {
        {4, 1},   {6, -1},  {9, 1},   {36, 1},  {39, 1},  {75, 1},  {87, 1},  {89, 1},  {94, 1},
        {96, 1},  {152, 1}, {191, 1}, {215, 1}, {220, 1}, {237, 1}, {241, 1}, {242, 1},
    };
    std::map<size_t, int> unbalanced;
    for (size_t row = 0; row < kPairs; ++row) {
        const std::string& f = FormulaAt(row);
        // std::count returns a signed number, so a surplus of closing parentheses gives a negative
        // excess. Row 220, "(OH)-(CH2-CO-CH2-(OH)", has three opening and two closing, hence 1.
        // Only totals are compared: one stray parenthesis of each kind would cancel out to 0.
        const auto excess = std::count(f.begin(), f.end(), '(') - std::count(f.begin(), f.end(), ')');
        if (excess != 0) unbalanced[row] = static_cast<int>(excess);
    }
    EXPECT_EQ(unbalanced, expected);
}

// --- The chemistry ----------------------------------------------------------

TEST(Chemistry, EveryGroupHasAsManyBondsAsFreeValences) {
    // Any fault fails the row, not just a valence fault, so the rows with unbalanced parentheses
    // have to be readable too. ADD_FAILURE does not end the loop, and one run lists every faulty
    // row.
    for (size_t row = 0; row < kPairs; ++row) {
        const chem::Reading reading = chem::ReadFormula(FormulaAt(row));
        if (reading.fault)
            ADD_FAILURE() << "row " << row << " " << FormulaAt(row) << ": "
                          << chem::FaultText(*reading.fault, chem::Language::kEnglish);
    }
}

TEST(Chemistry, FormulaStringsGiveTheCompoundsMolecularFormulas) {
    // Inside this test the name Compound means this struct and hides the catalogue's own type.
    struct Compound {
        size_t row;
        const char* name;
        const char* molecularFormula;
    };
    const Compound compounds[] = {
        // alkanes
        {294, "Methan", "CH4"},
        {300, "Nonan", "C9H20"},
        {366, "Isobutan", "C4H10"},
        {50, "2-Methylhexan", "C7H16"},
        // alkenes, dienes and alkynes
        {178, "Ethylen", "C2H4"},
        {305, "Propadien", "C3H4"},
        {3, "1,3,5-Hexatrien", "C6H8"},
        {112, "Acetylen", "C2H2"},
        {70, "3-Hexin", "C6H10"},
        {270, "1-Butin", "C4H6"},
        // halides
        {138, "Bromoform", "CHBr3"},
        {371, "Methylfluorid", "CH3F"},
        {192, "Iodbutan", "C4H9I"},
        {10, "1,6-Dibrom-2,4-hexadien", "C6H8Br2"},
        {39, "2-Chlorethanol", "C2H5ClO"},
        // alcohols
        {282, "Ethanol", "C2H6O"},
        {363, "Glycerin", "C3H8O3"},
        {36, "2-Butin-1,4-diol", "C4H6O2"},
        // aldehydes
        {252, "Formaldehyd", "CH2O"},
        {161, "Ethandial", "C2H2O2"},
        {224, "Propinal", "C3H2O"},
        {384, "Zimtaldehyd", "C9H8O"},
        // ketones
        {255, "Aceton", "C3H6O"},
        {152, "Dihydroxyaceton", "C3H6O3"},
        {4, "1,3-Dihydroxy-2-propanon", "C3H6O3"},
        {145, "Capillin", "C12H8O"},
        // acids and peracids
        {119, "Ameisensäure", "CH2O2"},
        {206, "Oxalsäure", "C2H2O4"},
        {37, "2-Butinsäure", "C4H4O2"},
        {386, "meso-Weinsäure", "C4H6O6"},
        {208, "Peressigsäure", "C2H4O3"},
        // esters and anhydrides
        {284, "Ethansäureethylester", "C4H8O2"},
        {107, "Acetanhydrid", "C4H6O3"},
        {113, "Acetylendicarbonsäuremethylester", "C6H6O4"},
        {213, "Phenylmethylchlormethanoat", "C8H7ClO2"},
        // amines, amides, nitriles and the azo group
        {199, "Methylamin", "CH5N"},
        {190, "Hexamethylendiamin", "C6H16N2"},
        {365, "Harnstoff", "CH4N2O"},
        {361, "Formamid", "CH3NO"},
        {88, "4-Acetamidobenzaldehyd", "C9H9NO2"},
        {29, "2-Aminopropannitril", "C3H6N2"},
        {124, "Azobenzol", "C12H10N2"},
        // amino acids
        {364, "Glycin", "C2H5NO2"},
        {374, "Phenylalanin", "C9H11NO2"},
        {247, "Tyrosin", "C9H11NO3"},
        {368, "Lysin", "C6H14N2O2"},
        {185, "Glutamin", "C5H10N2O3"},
        // sugars
        {352, "D-(+)-Allose", "C6H12O6"},
        {355, "D-(-)-Ribose", "C5H10O5"},
        // benzene and its derivatives
        {342, "Benzen", "C6H6"},
        {345, "Biphenyl", "C12H10"},
        {379, "Styrol", "C8H8"},
        {102, "4-Phenylbut-3-en-2-on", "C10H10O"},
        {129, "Benzoin", "C14H12O2"},
        {17, "1-Methylethylbenzol", "C9H12"},
        {9, "1,4-Dihydroxybenzol", "C6H6O2"},
        {87, "4,4'-Dihydroxybenzophenon", "C13H10O3"},
        {5, "1,4-Benzoldicarbonsäure", "C8H6O4"},
        {126, "Benzoepersäure", "C7H6O3"},
    };
    // The name is asserted first, so a shifted table is reported as a wrong row and not as wrong
    // chemistry. The formula is then added up from its groups: row 37 has CH3, two bare C and
    // COOH, which makes 4 C, 4 H and 2 O, or C4H4O2.
    for (const Compound& c : compounds) {
        ASSERT_EQ(NameAt(c.row), Cp(c.name)) << "row " << c.row;
        EXPECT_EQ(chem::HillFormula(chem::FactsOf(FormulaAt(c.row)).elements), c.molecularFormula)
            << "row " << c.row << " " << c.name << " " << FormulaAt(c.row);
    }
}

// --- Looking up a name ------------------------------------------------------

TEST(FindCompound, FindsExactlyTheNameGiven) {
    const Compound* aceton = FindCompound(Cp("Aceton"));
    // A lookup without a match returns a null pointer, so this must hold before the formula is
    // read through it.
    ASSERT_NE(aceton, nullptr);
    EXPECT_EQ(aceton->formula, Cp("CH3-CO-CH3"));
    EXPECT_EQ(FindCompound(Cp("2-Butinsäure"))->formula, Cp("CH3-CðC-COOH"));
    // Case, a trailing space, a mere prefix and an empty name all count as no match. There is no
    // fallback, unlike FindFormula, which answers with the last pair.
    for (const char* missing : {"aceton", "Aceton ", "Acet", ""}) EXPECT_EQ(FindCompound(missing), nullptr) << missing;
    // Addresses are compared, not contents: the lookup has to return the catalogue's own entry.
    // This can hold for every row only because no name occurs twice.
    for (size_t row = 0; row < kPairs; ++row) EXPECT_EQ(FindCompound(NameAt(row)), &Compounds()[row]) << "row " << row;
}

// --- Names spelt differently before ------------------------------------------

TEST(FormerNames, EachLeadsToACompoundByItsNameNow) {
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Ethylflourid", "Ethylfluorid"},
        {"Methylflourid", "Methylfluorid"},
        {"Propanal-Cyanhdrin", "Propanal-Cyanhydrin"},
        {Cp("Terephtalsäure"), Cp("Terephthalsäure")},
    };
    std::vector<std::pair<std::string, std::string>> table;
    // Each entry must point to a name that exists now, and its former spelling must be gone from
    // the catalogue; otherwise one spelling would be both current and former.
    for (const FormerName& entry : FormerNames()) {
        table.emplace_back(entry.former, entry.name);
        EXPECT_NE(FindCompound(entry.name), nullptr) << entry.name;
        EXPECT_EQ(FindCompound(entry.former), nullptr) << entry.former;
    }
    EXPECT_EQ(table, expected);
    // This lookup runs one way, from the present name to its former ones. Given a former spelling
    // it returns an empty list.
    EXPECT_EQ(FormerNamesOf("Ethylfluorid"), std::vector<std::string_view>{"Ethylflourid"});
    EXPECT_TRUE(FormerNamesOf("Ethylflourid").empty());
}

// --- Suggesting names for a misspelling -------------------------------------

TEST(CloseNames, PutsTheIntendedNameFirst) {
    struct Case {
        const char* typed;
        const char* intended;
    };
    const Case cases[] = {
        {"Acteon", "Aceton"},            {"etanol", "Ethanol"},      {"2-Butinsaure", "2-Butinsäure"},
        {"2-BUTINSÄURE", "2-Butinsäure"}, {"Phenylalanine", "Phenylalanin"}, {"Tolol", "Toluol"},
    };
    // Without a count, five names come back; the size is asserted because front() on an empty
    // vector is undefined. Only the first place is checked. "2-BUTINSÄURE" is at distance 0 since
    // case is ignored, "Tolol" is one insertion away from "Toluol".
    for (const Case& c : cases) {
        const std::vector<std::string> names = CloseNames(Cp(c.typed));
        ASSERT_EQ(names.size(), 5u) << c.typed;
        EXPECT_EQ(names.front(), Cp(c.intended)) << c.typed;
    }
}

TEST(CloseNames, BreaksTiesInStoredOrder) {
    // "Heptan" and "Pentanal" (row 394) are 2 edits away; "Butan" (row 266)
    // and "Ethan" (279) are 3 away, as are later rows.
    EXPECT_EQ(CloseNames("Pentan"),
              (std::vector<std::string>{"Pentan", "Heptan", "Pentanal", "Butan", "Ethan"}));
}

// The plain edit distance, one full table, ignoring case as the catalogue's
// suggestions do, to rank the whole catalogue against.
std::vector<std::string> RankedByPlainEditDistance(std::string_view typed) {
    // Maps capitals to small letters in Windows-1252, where both ranges lie 32 apart: 0xC4 (Ä)
    // becomes 0xE4 (ä). 0xD7 is the multiplication sign, not a letter, and must stay as it is. The
    // unsigned parameter keeps the range tests right for bytes above 0x7F.
    const auto fold = [](unsigned char c) -> unsigned char {
        if (c >= 'A' && c <= 'Z') return c + 32;
        if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
        return c;
    };
    std::vector<std::pair<size_t, size_t>> ranked;  // distance, row
    for (size_t row = 0; row < kPairs; ++row) {
        const std::string& name = NameAt(row);
        // d[i][j] is the distance between the first i bytes of the typed text and the first j
        // bytes of the name. The extra row and column stand for empty prefixes, so an empty input
        // needs no special case.
        std::vector<std::vector<size_t>> d(typed.size() + 1, std::vector<size_t>(name.size() + 1));
        for (size_t i = 0; i <= typed.size(); ++i) d[i][0] = i;
        for (size_t j = 0; j <= name.size(); ++j) d[0][j] = j;
        // Each cell takes the cheapest of dropping a typed byte, inserting a byte of the name, or
        // replacing one, which is free when the folded bytes agree. Swapping neighbours is no step
        // of its own, so "Acteon" is 2 away from "Aceton".
        for (size_t i = 1; i <= typed.size(); ++i)
            for (size_t j = 1; j <= name.size(); ++j)
                d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1,
                                    d[i - 1][j - 1] + (fold(typed[i - 1]) == fold(name[j - 1]) ? 0 : 1)});
        ranked.emplace_back(d[typed.size()][name.size()], row);
    }
    // Only distances are compared, and rows were added in ascending order, so the stable sort
    // leaves names of equal distance in stored order.
    std::stable_sort(ranked.begin(), ranked.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    for (const auto& [distance, row] : ranked) names.push_back(NameAt(row));
    return names;
}

TEST(CloseNames, RanksTheWholeCatalogueByEditDistance) {
    // The seed is fixed, so every run tests the same 300 bytes. The unsigned state wraps around by
    // definition, and the cast keeps bits 16 to 23 of it.
    std::string noise;
    uint32_t state = 12345;
    for (int i = 0; i < 300; ++i) {
        state = state * 1103515245 + 12345;
        noise += static_cast<char>(state >> 16);
    }
    // Edge cases for length and bytes: for empty text the distance is just the name's length, and
    // 1000 bytes exceed every name. The explicit length 4 keeps the leading zero byte, at which
    // the string would otherwise end.
    const std::string typed[] = {"", "x", "ETHANSÄURE", Cp("2-BUTINSÄURE"), std::string(1000, 'C'),
                                 std::string("\0\xFF\xDF\xE4", 4), noise, NameAt(352) + NameAt(169)};
    // Asking for kPairs names compares the complete order, ties included, and not just the first
    // five.
    for (const std::string& t : typed) EXPECT_EQ(CloseNames(t, kPairs), RankedByPlainEditDistance(t)) << t.size();
}

// The count is an upper limit: 0 gives an empty list, and 1000 gives no more than the 466 names
// there are.
TEST(CloseNames, ReturnsAtMostTheNumberAskedFor) {
    EXPECT_EQ(CloseNames("Ethan", 3), (std::vector<std::string>{"Ethan", "Ethen", "Ethin"}));
    EXPECT_TRUE(CloseNames("Ethan", 0).empty());
    EXPECT_EQ(CloseNames("Ethan", 1000).size(), kPairs);
}

}  // namespace
}  // namespace molvana::test
