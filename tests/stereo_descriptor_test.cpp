// The stereodescriptor each catalogue row's name gives, and the relations
// that follow from them.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/catalogue/catalogue.h"
#include "core/catalogue/pair_facts.h"
#include "core/catalogue/stereo_descriptor.h"
#include "core/chem/facts_text.h"
#include "cp1252_text.h"

namespace molvana::test {
namespace {

// The map is keyed by the row's index in Compounds(), and the two maps are compared whole. A
// descriptor missing from an expected row fails, and so does one found on a row not listed. A row
// put in ahead of others shifts their keys, so the numbers here must move with it.
TEST(StereoDescriptor, EachRowCarriesTheDescriptorItsNameGives) {
    const std::map<size_t, std::string> expected = {
        {194, "(Z)"},    // Maleinsäuredimethylester: maleic acid is the (Z) acid
        {231, "DL"},     // Traubensäure: racemic tartaric acid
        {245, "L"},      {352, "D-(+)"}, {353, "D-(+)"}, {354, "D-(-)"}, {355, "D-(-)"},
        {386, "meso"},
        {420, "(Z)"},    {421, "(E)"},   {424, "D"},     {425, "D"},     // Traubenzucker: D-glucose
        {426, "D"},      {427, "D"},                                     // Fruchtzucker: D-fructose
        {428, "(E)"},    {429, "(E)"},   {430, "(Z)"},   {431, "(Z)"},
        {441, "(Z)"},    {442, "(Z)"},   // Ölsäure: the (Z) acid
    };
    std::map<size_t, std::string> found;
    const auto compounds = Compounds();
    // Rows without a descriptor are left out rather than entered as empty strings; otherwise every
    // plain name would need an entry in the expected map.
    for (size_t row = 0; row < compounds.size(); ++row)
        if (const std::string_view d = StereoDescriptorOf(compounds[row].name); !d.empty()) found[row] = d;
    EXPECT_EQ(found, expected);
}

// Names go in as Windows-1252 bytes, hence \xE4. A descriptor is read from a prefix or, for
// Fumarsäure, from the trivial name itself. A leading D counts only as "D-" with a name behind it:
// neither "Dimethylketon" nor the bare "D-" gives one.
TEST(StereoDescriptor, NamesAndTheSteckbriefLine) {
    EXPECT_EQ(StereoDescriptorOf("(E)-2-Buten"), "(E)");
    EXPECT_EQ(StereoDescriptorOf("cis-2-Buten"), "cis");
    EXPECT_EQ(StereoDescriptorOf("Fumars\xE4ure"), "(E)");
    EXPECT_EQ(StereoDescriptorOf("Dimethylketon"), "");
    EXPECT_EQ(StereoDescriptorOf("D-"), "");
    EXPECT_EQ(StereoLine("(Z)"), "(Z)-Isomer; die Zeichnung zeigt die Konstitution");
    EXPECT_EQ(StereoLine(""), "");
}

// Throws on an unknown name, so that a misspelt case reports the name instead of dereferencing
// null. The caller gets a copy of the row.
Compound Named(std::string_view utf8Name) {
    const Compound* compound = FindCompound(Cp(utf8Name));
    if (compound == nullptr) throw std::invalid_argument("not in the catalogue: " + std::string(utf8Name));
    return *compound;
}

// Two different descriptors on one constitution make stereoisomers, as DL against meso; with a
// descriptor on one side only, no more than the same constitution is claimed. The pairs with
// "verschiedene Summenformeln" differ by one or two CH2 and still must not count as homologues:
// Brombenzol is C6H5Br, Brommethylbenzol C7H7Br.
TEST(StereoDescriptor, RelationsOfCatalogueRowsAsATeacherWouldSignThem) {
    const struct {
        const char* upper;
        const char* lower;
        const char* relation;
    } cases[] = {
        {"Traubens\u00e4ure", "meso-Weins\u00e4ure", "Stereoisomere (gleiche Konstitution)"},
        {"D-(+)-Glycerinaldehyd", "Glycerinaldehyd", "gleiche Konstitution"},
        {"Traubens\u00e4ure", "2,3-Dihydroxybutandis\u00e4ure", "gleiche Konstitution"},
        {"Maleins\u00e4uredimethylester", "Maleins\u00e4uredimethylester", "dieselbe Verbindung"},
        {"(Z)-But-2-en", "(E)-But-2-en", "Stereoisomere (gleiche Konstitution)"},
        {"Fumars\u00e4ure", "Maleins\u00e4ure", "Stereoisomere (gleiche Konstitution)"},
        {"Maleins\u00e4ure", "(Z)-Butendis\u00e4ure", "dieselbe Verbindung"},
        {"\u00d6ls\u00e4ure", "(Z)-Octadec-9-ens\u00e4ure", "dieselbe Verbindung"},
        {"Traubenzucker", "D-Glucose", "dieselbe Verbindung"},
        {"D-Glucose", "D-Fructose", "Isomere: beide C\u2086H\u2081\u2082O\u2086"},
        {"Ethanol", "Dimethylether", "Isomere: beide C\u2082H\u2086O"},
        {"Propylbenzoat", "Benzoes\u00e4urepropylester", "dieselbe Verbindung"},
        {"Brombenzol", "Brommethylbenzol", "verschiedene Summenformeln"},
        {"Anilin", "2-Phenylethanamin", "verschiedene Summenformeln"},
        {"p-Aminobenzoes\u00e4ure", "Phenylalanin", "verschiedene Summenformeln"},
        {"Benzoes\u00e4ureethylester", "4-Methylphenylpropanoat", "verschiedene Summenformeln"},
        {"Benzoes\u00e4ureethylester", "Benzoes\u00e4urepropylester", "Homologe (unterscheiden sich um CH\u2082)"},
    };
    for (const auto& c : cases) {
        const PairFacts facts = FactsOfPair({Named(c.upper), Named(c.lower)});
        EXPECT_EQ(RelationLine(facts), c.relation) << c.upper << " / " << c.lower;
    }
    const PairFacts meso = FactsOfPair({Named("meso-Weins\u00e4ure"), Named("Ethanol")});
    const std::vector<std::string> mesoLines = FactsBlockLines(meso.upper, meso.upperStereo);
    // Stops here on a wrong count, since back() on an empty vector is undefined.
    ASSERT_EQ(mesoLines.size(), 3u);
    EXPECT_EQ(mesoLines.back(), "Alkohol, Carbons\u00e4ure; meso-Form; die Zeichnung zeigt die Konstitution");
    // Ethanol has no descriptor, and passing the empty one must give the same lines as passing
    // none.
    EXPECT_EQ(FactsBlockLines(meso.lower, meso.lowerStereo), FactsBlockLines(meso.lower));
}

}  // namespace
}  // namespace molvana::test
