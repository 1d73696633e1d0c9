// The name parser and the formula writer: every catalogue name read to its
// row's molecule, every catalogue molecule written and read back, both
// locant styles, the faults with their part and position, and what the
// notation cannot write.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "core/catalogue/catalogue.h"
#include "core/chem/canonical_form.h"
#include "core/chem/reader.h"
#include "core/names/formula_writer.h"
#include "core/names/fragment_smiles.h"
#include "core/names/name_parser.h"
#include "core/names/trivial_names.h"
#include "core/text/cp1252.h"

namespace {

using namespace molvana;

// Test names are written in UTF-8 here, while the parser and the formula reader take Windows-1252.
// A text without a Windows-1252 form makes value() throw, which fails the test instead of passing
// on altered letters.
std::string Cp1252(const std::string& utf8) { return Utf8ToCp1252(utf8).value(); }

// Gives a form that is equal for two writings of one molecule, so tests can compare molecules and
// not strings. It takes the formula in Windows-1252. An unreadable formula fails the test, but the
// function still returns, since EXPECT does not stop it.
std::string FormOfFormula(std::string_view formula) {
    const chem::Reading reading = chem::ReadFormula(formula);
    EXPECT_FALSE(reading.fault) << formula;
    return chem::CanonicalForm(reading.molecule);
}

// The counterpart of FormOfFormula for names, which it takes in UTF-8 and converts itself. Bytes
// already in Windows-1252 must go to ParseName directly.
std::string FormOfName(const std::string& utf8Name) {
    const names::NameReading reading = names::ParseName(Cp1252(utf8Name));
    EXPECT_FALSE(reading.fault) << utf8Name << ": " << (reading.fault ? Cp1252ToUtf8(reading.fault->message) : "");
    return chem::CanonicalForm(reading.molecule);
}

// The catalogue names the parser does not read, and why.
struct Unread {
    // Must match the catalogue name letter for letter once that is converted to UTF-8; IsUnread
    // knows no other spellings.
    const char* name;
    // For the reader only; no test compares it.
    const char* reason;
};

// "Unread" covers two outcomes: the parser reports a fault, or it reads the name as another
// molecule than the row's. The first entry with a methyl ester is of the second kind if the parser
// takes the name at its word: one methyl where the row has two.
const Unread kUnread[] = {
    {"4,4'-Dihydroxybenzophenon", "primed locants of two rings"},
    {"Acetylendicarbonsäuremethylester", "the row is the dimethyl ester, the name gives one methyl"},
    {"Diphenylethandion", "locants left out where two phenyls and two -on share a two-carbon chain"},
    {"Phenylmethylchlormethanoat", "a substituted ester alkyl without parentheses: Benzylchlorformiat"},
    {"Propan-1,3-diol-2-on", "two suffixes; the current name is 1,3-Dihydroxypropan-2-on"},
    {"Propeandiol-(1,3)-on-(2)", "misspelt stem and bracketed locants of a pre-1979 style"},
    {"L-2-Aminobutandisäuremonamid", "the mono-amide of a diacid"},
    {"3-Brompropanol", "the place of -ol left open"},
    {"Butanamin", "the place of -amin left open"},
};

// Compares std::string with the C string by content, so upper and lower case and umlauts count.
bool IsUnread(const std::string& utf8Name) {
    return std::any_of(std::begin(kUnread), std::end(kUnread), [&](const Unread& u) { return utf8Name == u.name; });
}

// Holds the list to the parser both ways: an unlisted name must read to its row's molecule, and a
// listed one must not. A parser that learns one of the listed names therefore fails here until the
// entry is removed.
TEST(NameParserCatalogue, ReadsEveryNameToItsRowsMoleculeButTheListedOnes) {
    size_t rows = 0;
    for (const Compound& compound : Compounds()) {
        ++rows;
        const std::string utf8Name = Cp1252ToUtf8(compound.name);
        const names::NameReading reading = names::ParseName(compound.name);
        // The row's formula is the measure. The fault is tested first, so a refused name counts as
        // unread without its empty molecule being compared.
        const bool read = !reading.fault && chem::CanonicalForm(reading.molecule) == FormOfFormula(compound.formula);
        EXPECT_EQ(read, !IsUnread(utf8Name))
            << utf8Name << (reading.fault ? ": " + Cp1252ToUtf8(reading.fault->message) : "");
    }
    // Keeps the list from growing into an excuse: each entry needs 20 rows. Nine entries need at
    // least 180 rows, a tenth would need 200.
    EXPECT_LE(std::size(kUnread) * 20, rows) << "more than 5 % of the names unread";
}

// Compares by reading the written formula back, because one molecule has several formula strings.
// The writer need not reproduce the catalogue's own string, only its molecule.
TEST(FormulaWriterCatalogue, WritesEveryMoleculeSoThatItReadsBackTheSame) {
    for (const Compound& compound : Compounds()) {
        const chem::Reading reading = chem::ReadFormula(compound.formula);
        const names::FormulaWriting writing = names::WriteFormula(reading.molecule);
        // The writer signals a refusal by an empty formula with the reason in refusal. No
        // catalogue molecule may be refused, and the first one that is ends the test.
        ASSERT_FALSE(writing.formula.empty()) << compound.formula << ": " << Cp1252ToUtf8(writing.refusal);
        EXPECT_EQ(FormOfFormula(writing.formula), chem::CanonicalForm(reading.molecule))
            << compound.formula << " written as " << writing.formula;
    }
}

// Checks that each entry can be read as a fragment, not that it is the right molecule for its
// name; the catalogue and the name cases compare molecules.
TEST(TrivialNames, EverySmilesOfTheTableReads) {
    // Without a lower bound an empty or truncated table would pass, as the loop would have little
    // or nothing to check.
    EXPECT_GE(names::TrivialNames().size(), 120u);
    for (const names::TrivialName& entry : names::TrivialNames())
        EXPECT_TRUE(names::ReadFragmentSmiles(entry.smiles)) << entry.name;
}

struct NameCase {
    const char* name;
    // May be any spelling the reader takes, not necessarily the one WriteFormula would choose,
    // since only canonical forms are compared.
    const char* formula;  // a formula string of the same molecule
};

class NameReadsAs : public testing::TestWithParam<NameCase> {};

// Both sides go through Windows-1252 and end as canonical forms. The name is added to the message
// because the test's own name carries just the index of the case.
TEST_P(NameReadsAs, TheMoleculeOfTheFormula) {
    EXPECT_EQ(FormOfName(GetParam().name), FormOfFormula(Cp1252(GetParam().formula))) << GetParam().name;
}

// Cases that share a formula show that two spellings mean one molecule: "Butan-2-ol" and
// "2-Butanol" for the place of the locant, "Essigsäureethylester", "essigsaeure ethylester" and
// "ESSIGSAURE-ETHYLESTER" for umlauts, case and separators. In the formulas a group before the
// ring sits at position 1 and one after it at position 4, so "COOH-(C6H6)-(NH2)" is
// 4-Aminobenzoesäure.
INSTANTIATE_TEST_SUITE_P(
    BothLocantStylesAndTheSpellings, NameReadsAs,
    testing::Values(NameCase{"Butan-2-ol", "CH3-CH(OH)-CH2-CH3"}, NameCase{"2-Butanol", "CH3-CH(OH)-CH2-CH3"},
                    NameCase{"Buta-1,3-dien", "CH2=CH-CH=CH2"}, NameCase{"1,3-Butadien", "CH2=CH-CH=CH2"},
                    NameCase{"Pent-3-en-2-on", "CH3-CO-CH=CH-CH3"}, NameCase{"3-Penten-2-on", "CH3-CO-CH=CH-CH3"},
                    NameCase{"But-2-en", "CH3-CH=CH-CH3"}, NameCase{"Propan-2-on", "CH3-CO-CH3"},
                    NameCase{"Ethan-1,2-diol", "(OH)-CH2-CH2-(OH)"},
                    NameCase{"Propan-1,2,3-triol", "(OH)-CH2-CH(OH)-CH2-(OH)"},
                    NameCase{"2-Methylpropan", "CH3-CH(CH3)-CH3"}, NameCase{"2-Methylpropan-2-ol", "CH3-C(CH3)2-(OH)"},
                    NameCase{"Ethylethanoat", "CH3-COO-CH2-CH3"}, NameCase{"Ethansäureethylester", "CH3-COO-CH2-CH3"},
                    NameCase{"Essigsäureethylester", "CH3-COO-CH2-CH3"}, NameCase{"essigsaeure ethylester", "CH3-COO-CH2-CH3"},
                    NameCase{"ESSIGSAURE-ETHYLESTER", "CH3-COO-CH2-CH3"}, NameCase{"Butandisäure", "COOH-CH2-CH2-COOH"},
                    NameCase{"Ethandial", "CHO-CHO"}, NameCase{"Hexan-2,5-dion", "CH3-CO-CH2-CH2-CO-CH3"},
                    NameCase{"Propannitril", "CH3-CH2-CN"}, NameCase{"Ethanamid", "CH3-CO-(NH2)"},
                    NameCase{"Propan-1-amin", "CH3-CH2-CH2-(NH2)"}, NameCase{"But-2-in", "CH3-C#C-CH3"},
                    NameCase{"Hexa-1,5-diin", "CH#C-CH2-CH2-C#CH"}, NameCase{"Eicosan", "CH3-(CH2)-CH2-CH2-CH2-CH2-CH2-CH2-CH2-CH2-CH2-CH2-CH2-CH2-CH2-CH2-CH2-CH2-CH2-CH3"},
                    NameCase{"4-Aminobenzoesäure", "COOH-(C6H6)-(NH2)"}, NameCase{"p-Aminobenzoesäure", "COOH-(C6H6)-(NH2)"},
                    NameCase{"2-Hydroxybenzoesäure", "COOH-(C6H6/2OH)"}, NameCase{"o-Kresol", "CH3-(C6H6/2OH)"},
                    NameCase{"3-Methylphenol", "CH3-(C6H6/3OH)"}, NameCase{"m-Xylol", "CH3-(C6H6/3CH3)"},
                    NameCase{"1,2-Dichlorbenzol", "(Cl)-(C6H6/2Cl)"}, NameCase{"p-Dichlorbenzol", "(Cl)-(C6H6)-(Cl)"},
                    NameCase{"tert-Butylbenzol", "(C6H6)-C(CH3)2-CH3"}, NameCase{"Isopropylbenzol", "(C6H6)-CH(CH3)-CH3"},
                    NameCase{"Nitrobenzol", "(C6H6)-(NO2)"}, NameCase{"Benzylalkohol", "(C6H6)-CH2-(OH)"},
                    NameCase{"Diethylether", "CH3-CH2-O-CH2-CH3"}, NameCase{"Ethoxyethan", "CH3-CH2-O-CH2-CH3"},
                    NameCase{"Ethylmethylketon", "CH3-CO-CH2-CH3"}, NameCase{"Methylamin", "CH3-(NH2)"},
                    NameCase{"Glycerin", "(OH)-CH2-CH(OH)-CH2-(OH)"}, NameCase{"Alanin", "CH3-CH(NH2)-COOH"},
                    NameCase{"Ethansäureanhydrid", "CH3-COO-CO-CH3"}, NameCase{"Essigsäureamid", "CH3-CO-(NH2)"},
                    NameCase{"Dimethylbutindioat", "CH3-OOC-C#C-COO-CH3"}, NameCase{"Ölsäure", "CH3-CH2-CH2-CH2-CH2-CH2-CH2-CH2-CH=CH-CH2-CH2-CH2-CH2-CH2-CH2-CH2-COOH"},
                    NameCase{"Oelsaeure", "CH3-CH2-CH2-CH2-CH2-CH2-CH2-CH2-CH=CH-CH2-CH2-CH2-CH2-CH2-CH2-CH2-COOH"},
                    NameCase{"Ethylacetat", "CH3-COO-CH2-CH3"}, NameCase{"Methylbenzoat", "(C6H6)-COO-CH3"},
                    NameCase{"2-Acetoxybenzoesäure", "COOH-(C6H6/2OCOCH3)"},
                    NameCase{"2-Acetyloxybenzoesäure", "COOH-(C6H6/2OCOCH3)"},
                    NameCase{"2-Hydroxypropan-1,2,3-tricarbonsäure", "COOH-CH2-C(OH)(COOH)-CH2-COOH"},
                    NameCase{"Ethan-1,2-dicarbonsäure", "COOH-CH2-CH2-COOH"},
                    NameCase{"2-Amino-3-sulfanylpropansäure", "COOH-CH(NH2)-CH2-(SH)"},
                    NameCase{"Cystein", "COOH-CH(NH2)-CH2-(SH)"}));

// Prefixes that are substituted groups, in parentheses, and prefixes on an
// amide's nitrogen, as the namer writes them.
INSTANTIATE_TEST_SUITE_P(
    CompoundAndNitrogenPrefixes, NameReadsAs,
    testing::Values(NameCase{"4-(Hydroxymethyl)phenol", "(OH)-(C6H6)-CH2-(OH)"},
                    NameCase{"(1-Methylethyl)benzol", "(C6H6)-CH(CH3)-CH3"},
                    NameCase{"(Phenylmethyl)benzol", "(C6H6)-CH2-(C6H6)"},
                    NameCase{"1-(4-Bromphenyl)ethan-1-on", "CH3-CO-(C6H6)-(Br)"},
                    NameCase{"1-(2-Chlorphenyl)ethan-1-on", "CH3-CO-(C6H6/2Cl)"},
                    NameCase{"(2-Chlorethyl)benzol", "(C6H6)-CH2-CH2-(Cl)"},
                    NameCase{"Bis(4-hydroxyphenyl)methanon", "(OH)-(C6H6)-CO-(C6H6)-(OH)"},
                    NameCase{"Propansäure(2-methylpropyl)ester", "CH3-CH2-COO-CH2-CH(CH3)-CH3"},
                    NameCase{"2-Amino-3-carbamoylpropansäure", "COOH-CH(NH2)-CH2-CO-(NH2)"},
                    NameCase{"N-Methylethanamid", "CH3-CO-NH-CH3"},
                    NameCase{"N-(4-Hydroxyphenyl)ethanamid", "CH3-CO-NH-(C6H6)-(OH)"},
                    NameCase{"2-Chlor-N-methylethanamid", "(Cl)-CH2-CO-NH-CH3"},
                    NameCase{"Nitrobenzol", "(C6H6)-(NO2)"}, NameCase{"Nonan-1-ol", "CH3-CH2-CH2-CH2-CH2-CH2-CH2-CH2-CH2-(OH)"}));

// The descriptor is kept as text without the hyphen that joins it to the name, while hyphens
// inside it stay: "D-(+)-Glucose" gives "D-(+)".
TEST(NameParser, KeepsTheStereodescriptorAsWritten) {
    EXPECT_EQ(names::ParseName("(Z)-But-2-en").stereo, "(Z)");
    EXPECT_EQ(names::ParseName("D-(+)-Glucose").stereo, "D-(+)");
    EXPECT_EQ(names::ParseName("meso-Weins\xe4ure").stereo, "meso");
    EXPECT_EQ(names::ParseName("Butan-2-ol").stereo, "");
    // The canonical form does not tell stereoisomers apart: (E)-But-2-en equals plain But-2-en.
    // Whoever needs the difference has to carry the stereo text along with the molecule.
    EXPECT_EQ(FormOfName("(E)-But-2-en"), FormOfName("But-2-en"));
}

struct FaultCase {
    const char* name;
    // Counted from 1 in the Windows-1252 text, where an umlaut is one byte. In "Butan-5-ol" the
    // five letters and the hyphen take 1 to 6, so the 5 is at 7.
    size_t position;
    // The text found at that position, with the capitals of the input. It can be one locant, an
    // ending, or all the rest of the name, as in "Chlorethyl)benzol".
    const char* part;
    // In UTF-8 and in German, the language ParseName uses when none is given. Being only a piece,
    // it leaves the rest of the sentence free to change.
    const char* reason;  // a piece of the message
};

class NameFault : public testing::TestWithParam<FaultCase> {};

// Checks the fault as a whole: where it is, what text it points at and why it arose, so that a
// message cannot be right while its position points elsewhere.
TEST_P(NameFault, NamesThePartItsPositionAndTheReason) {
    const names::NameReading reading = names::ParseName(Cp1252(GetParam().name));
    // Must stop the test, since the lines below dereference the fault.
    ASSERT_TRUE(reading.fault) << GetParam().name;
    // A fault comes with an empty molecule, never with the part read so far, so a caller cannot
    // take half a name for a result.
    EXPECT_TRUE(reading.molecule.atoms.empty());
    EXPECT_EQ(reading.fault->position, GetParam().position);
    EXPECT_EQ(Cp1252ToUtf8(reading.fault->part), GetParam().part);
    EXPECT_NE(Cp1252ToUtf8(reading.fault->message).find(GetParam().reason), std::string::npos)
        << Cp1252ToUtf8(reading.fault->message);
}

// The reasons come from chemistry as well as from spelling. "2,2,2-Trimethylpropan" would give
// carbon 2 three methyls besides its two chain neighbours, five bonds in all. Where a locant is
// missing, as in "Butanol", there is no number to point at, so the position is that of the ending,
// 6.
INSTANTIATE_TEST_SUITE_P(
    Faults, NameFault,
    testing::Values(FaultCase{"Butan-5-ol", 7, "5", "die Stelle 5 gibt es in einer Kette aus 4 Kohlenstoffatomen nicht"},
                    FaultCase{"Propan-1-on", 8, "1", "Aldehyd"},
                    FaultCase{"Butan-2-al", 7, "2", "am Kettenende"},
                    FaultCase{"2,3-Methylbutan", 1, "2", "Zahlwort"},
                    FaultCase{"Butanxyz", 6, "xyz", "unbekannter Namensteil"},
                    FaultCase{"7-Chlorbenzol", 1, "7", "am Benzolring"},
                    FaultCase{"Pentan-2-en", 10, "en", "nach der Stellenangabe fehlt die Endung"},
                    FaultCase{"2,2,2-Trimethylpropan", 1, "2", "mehr Bindungen"},
                    FaultCase{"Schwefel", 1, "Schwefel", "unbekannter Namensteil"},
                    FaultCase{"Butanol", 6, "ol", "die Stelle der Endung -ol fehlt"},
                    FaultCase{"N-Methylpropan", 1, "N", "die Stelle N- braucht ein Amid"},
                    FaultCase{"(2-Chlor)benzol", 9, ")benzol", "unbekannter Namensteil"},
                    FaultCase{"(Chlorethyl)benzol", 2, "Chlorethyl)benzol", "die Stelle von chlor- fehlt"},
                    FaultCase{"4-(5-Chlorpropyl)phenol", 4, "5", "die Stelle 5 gibt es in einer Kette aus 3"}));

// Names cut off after a hyphen, a locant, a multiplier or a bracket, where a parser could look
// past the end of its input. Each must come back as a fault with a message.
TEST(NameParser, RefusesAnEmptyNameAndEndsOfNamesWithoutThrowing) {
    // Goes to ParseName without the Cp1252 helper, which takes UTF-8 and could reject the raw
    // bytes before the parser saw them.
    for (std::string_view name : {"", "   ", "-", "2-", "Butan-2-", "Di", "(", "\xff\xfe", "1,,2-Dibrombenzol"}) {
        const names::NameReading reading = names::ParseName(name);
        ASSERT_TRUE(reading.fault) << name;
        EXPECT_FALSE(reading.fault->message.empty());
    }
}

// Names put together from the grammar's pieces at random, and random bytes:
// each is read or refused, and what is read is written or refused, without
// a crash (the sanitized build checks the memory too).
TEST(NameParser, ReadsOrRefusesAnyPiecesWithoutCrashing) {
    // Already in Windows-1252, since the joined names go straight to ParseName. The lone bytes and
    // brackets make input no name would contain. Adding or removing a piece changes which names
    // the seed yields.
    const std::vector<std::string> pieces = {
        "1", "2", "3", "4", "5", "9", "12", ",", "-", " ", "(", ")", "'", "di", "tri", "tetra", "mono", "o-", "p-",
        "meth", "eth", "prop", "but", "hex", "eicos", "a", "an", "en", "in", "dien", "diin", "ol", "al", "on",
        "s\xe4ure", "saeure", "amin", "amid", "nitril", "oat", "ester", "anhydrid", "ether", "keton", "chlorid",
        "methyl", "ethyl", "isopropyl", "tert-butyl", "phenyl", "benzyl", "vinyl", "chlor", "brom", "hydroxy",
        "amino", "oxo", "nitro", "cyano", "carboxy", "methoxy", "benzol", "phenol", "toluol", "benzoes\xe4ure",
        "essigs\xe4ure", "acetat", "glycin", "(Z)-", "D-", "\xff", "\x84"};
    // The fixed seed makes a failure repeatable. The standard fixes the numbers mt19937 gives, and
    // taking them with % instead of a library distribution keeps them independent of the library.
    std::mt19937 random(27);
    for (int round = 0; round < 3000; ++round) {
        std::string name;
        // random() % 8 is 0 to 7, so a name has one to eight pieces and is never empty.
        const int count = 1 + static_cast<int>(random() % 8);
        for (int i = 0; i < count; ++i) name += pieces[random() % pieces.size()];
        const names::NameReading reading = names::ParseName(name);
        // Most random names may well be refused; that is a valid outcome as long as the fault has
        // a message and a position within the name.
        if (reading.fault) {
            EXPECT_FALSE(reading.fault->message.empty()) << name;
            // Positions count from 1, so the last byte's position equals size() and is still
            // allowed.
            EXPECT_LE(reading.fault->position, name.size()) << name;
            continue;
        }
        const names::FormulaWriting writing = names::WriteFormula(reading.molecule);
        // The writer may refuse a molecule, but a formula it does give must be readable and mean
        // the same molecule. FormOfFormula checks the first, the comparison the second.
        if (!writing.formula.empty())
            EXPECT_EQ(FormOfFormula(writing.formula), chem::CanonicalForm(reading.molecule)) << name;
    }
}

// Goes from name to molecule to formula and back, without fixing which of several possible strings
// the writer picks.
TEST(FormulaWriter, WritesParsedMoleculesTheNotationHasGroupsFor) {
    for (const char* name : {"3-Methylhexan", "2,3-Dimethylbutan", "Pent-3-en-2-on", "Ethylethanoat",
                             "2-Hydroxybenzoes\xc3\xa4ure", "Methanal", "Ameisens\xc3\xa4ure", "Glycin"}) {
        // A fault is not tested separately: it would leave the molecule empty, which the writer
        // refuses, so the assertion on the formula below would fail.
        const names::NameReading reading = names::ParseName(Cp1252(name));
        const names::FormulaWriting writing = names::WriteFormula(reading.molecule);
        ASSERT_FALSE(writing.formula.empty()) << name << ": " << Cp1252ToUtf8(writing.refusal);
        EXPECT_EQ(FormOfFormula(writing.formula), chem::CanonicalForm(reading.molecule)) << name;
    }
}

struct WritingCase {
    const char* name;
    // The exact string expected, compared without conversion. A change in the chain or group the
    // writer prefers shows here even when the molecule stays the same.
    const char* formula;  // as the notation writes the molecule
};

class FormulaWriterWrites : public testing::TestWithParam<WritingCase> {};

// Two checks: the writer gives exactly the expected string, and that string reads as the named
// molecule. The second catches a mistake in the expectation itself, which the writer could share.
TEST_P(FormulaWriterWrites, TheNamedMoleculeWithTheNotationsGroups) {
    const names::NameReading reading = names::ParseName(Cp1252(GetParam().name));
    ASSERT_FALSE(reading.fault) << GetParam().name;
    EXPECT_EQ(names::WriteFormula(reading.molecule).formula, GetParam().formula) << GetParam().name;
    EXPECT_EQ(FormOfFormula(GetParam().formula), chem::CanonicalForm(reading.molecule)) << GetParam().name;
}

// Shows the writer's choices. Tetrachlormethan puts two chlorines at the ends and two in the side
// group "C(Cl)2". 2-Acetoxybenzoesäure starts from the ester, so the carboxyl group becomes
// "/6COOH"; position 6 is as near to position 1 as 2 is, and the reader takes
// "COOH-(C6H6/2OCOCH3)" for the same molecule.
INSTANTIATE_TEST_SUITE_P(
    GroupsOfManyAtoms, FormulaWriterWrites,
    testing::Values(WritingCase{"Tetrachlormethan", "(Cl)-C(Cl)2-(Cl)"},
                    WritingCase{"2-Hydroxypropan-1,2,3-tricarbonsäure", "COOH-CH2-C(OH)(COOH)-CH2-COOH"},
                    WritingCase{"2-Acetoxybenzoesäure", "CH3-COO-(C6H6/6COOH)"},
                    WritingCase{"2-Acetoxy-4-methylbenzoesäure", "COOH-(C6H6/2OCOCH3)-CH3"},
                    WritingCase{"Cystein", "(SH)-CH2-CH(NH2)-COOH"},
                    WritingCase{"3-Ethyl-2-methylhexan", "CH3-CH(CH3)-CH(C2H5)-CH2-CH2-CH3"},
                    WritingCase{"3-Ethylpentan", "CH3-CH2-CH(C2H5)-CH2-CH3"},
                    WritingCase{"2-Ethylbutan-1-ol", "CH3-CH2-CH(C2H5)-CH2-(OH)"},
                    WritingCase{"4-Sulfanylphenol", "(OH)-(C6H6)-(SH)"}));

// A refusal is an empty formula together with a sentence saying what is missing. Only the telling
// words of that sentence are compared here.
TEST(FormulaWriter, RefusesInGermanNamingWhatTheNotationLacks) {
    // Carbon 4 carries three propyl groups: every chain through it leaves
    // one as a side chain, longer than the notation's methyl and ethyl.
    const names::FormulaWriting branched = names::WriteFormula(names::ParseName("4-Propylheptan").molecule);
    EXPECT_TRUE(branched.formula.empty());
    EXPECT_NE(branched.refusal.find("Seitenkette aus mehreren Atomen"), std::string::npos);
    // Prolin has a ring that is not the benzene ring, the one ring these formulas write.
    const names::FormulaWriting ring = names::WriteFormula(names::ParseName("Prolin").molecule);
    EXPECT_NE(ring.refusal.find("keine Ringe"), std::string::npos);
    // A molecule without atoms is refused with a reason too, so an empty formula never comes
    // without an explanation.
    EXPECT_FALSE(names::WriteFormula({}).refusal.empty());
}

// Compares whole English sentences, where the German fault cases match pieces. The typographic
// quotes are stored in Windows-1252 and need the conversion before they equal the UTF-8 literal.
TEST(NameParser, WordsItsFaultInTheLanguageAskedFor) {
    const names::NameReading reading = names::ParseName("Butan-5-ol", Language::kEnglish);
    ASSERT_TRUE(reading.fault);
    EXPECT_EQ(Cp1252ToUtf8(reading.fault->message),
              "The name cannot be read: \u201C5\u201D at position 7: there is no position 5 in a chain of 4 carbon atoms");
    // An empty name has no part to quote, so the sentence leaves out the position and the
    // quotation.
    EXPECT_EQ(names::ParseName("", Language::kEnglish).fault->message, "The name cannot be read: it is empty");
}

TEST(FormulaWriter, RefusesInTheLanguageAskedFor) {
    // The name is parsed without a language: the language words the messages and has no bearing on
    // the molecule passed on.
    const chem::Molecule branched = names::ParseName("4-Propylheptan").molecule;
    EXPECT_EQ(names::WriteFormula(branched, Language::kEnglish).refusal,
              "The formula notation cannot write this molecule: it lacks a side chain of several atoms on a chain "
              "atom.");
    // The empty molecule gets a sentence of its own, because nothing is lacking in the notation.
    EXPECT_EQ(names::WriteFormula({}, Language::kEnglish).refusal, "The molecule is empty.");
}

}  // namespace
