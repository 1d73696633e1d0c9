// The namer names every catalogue molecule but those of a few classes
// beyond its rules, each listed here with the reason.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/catalogue/catalogue.h"
#include "core/chem/reader.h"
#include "core/names/namer.h"
#include "core/text/cp1252.h"

namespace molvana::names {
namespace {

// Catalogue name (UTF-8) -> why the namer gives none.
const std::map<std::string, std::string> kRefused = {
    {"Harnstoff", "two amide nitrogens on one carbon"},
    {"Acetanhydrid", "anhydride"},
    {"Butansäureanhydrid", "anhydride"},
    {"Ethansäure-Propansäure-Anhydrid", "anhydride"},
    {"Ethansäureanhydrid", "anhydride"},
    {"Propansäureanhydrid", "anhydride"},
    {"Benzoepersäure", "peroxy acid"},
    {"Peressigsäure", "peroxy acid"},
    {"Peroxybenzoesäure", "peroxy acid"},
    {"Peroxyethansäure", "peroxy acid"},
    {"Acetylchlorid", "acid halide"},
    {"Azobenzol", "azo compound"},
    {"Acetylendicarbonsäuremethylester", "two ester groups"},
    {"Dimethylbutindioat", "two ester groups"},
    {"Maleinsäuredimethylester", "two ester groups"},
    {"Biphenyl", "two rings bonded directly (ring assembly)"},
    {"Phenylbenzol", "two rings bonded directly (ring assembly)"},
};

// Keeps kRefused exact in both directions. A row outside the map must get a name, and a row inside
// it must get none, so teaching the namer a new class means deleting that class's entries here
// too.
TEST(NamerCatalogue, NamesEveryRowButTheListedClasses) {
    size_t named = 0, rows = 0;
    for (const Compound& compound : Compounds()) {
        ++rows;
        const std::string name = Cp1252ToUtf8(compound.name);
        SCOPED_TRACE(name);
        const chem::Reading reading = chem::ReadFormula(compound.formula);
        // Ends the test at the first formula that does not read, before the counts at the end are
        // compared.
        ASSERT_FALSE(reading.fault);
        const auto iupac = IupacName(reading.molecule);
        // The key is the catalogue name in UTF-8, hence the conversion above. For "Harnstoff"
        // contains() is true, so has_value() must be false.
        EXPECT_EQ(iupac.has_value(), !kRefused.contains(name)) << iupac.value_or("");
        named += iupac.has_value();
    }
    // Finds what the loop cannot: an entry whose name no row carries is never looked up. With 17
    // entries, exactly 17 rows must stay unnamed.
    EXPECT_EQ(rows - named, kRefused.size());
}

}  // namespace
}  // namespace molvana::names
