// The namer and the parser agree: the name the namer gives a molecule reads
// back as that molecule, for every catalogue molecule the namer names (its
// stereodescriptor kept) and for every acyclic molecule of up to seven
// carbons with at most one multiple bond and one group that the notation
// can write.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "acyclic_isomers.h"
#include "core/catalogue/catalogue.h"
#include "core/catalogue/stereo_descriptor.h"
#include "core/chem/canonical_form.h"
#include "core/chem/reader.h"
#include "core/names/formula_writer.h"
#include "core/names/name_parser.h"
#include "core/names/namer.h"
#include "core/text/cp1252.h"

namespace molvana::names {
namespace {

// Why a name does not read back as its molecule, or "" when it does.
std::string RoundTripFault(const chem::Molecule& molecule, const std::string& name, std::string_view stereo = {}) {
    const std::string written = stereo.empty() ? name : std::string(stereo) + "-" + name;
    const NameReading reading = ParseName(written);
    if (reading.fault) return "unread: " + Cp1252ToUtf8(reading.fault->message);
    if (chem::CanonicalForm(reading.molecule) != chem::CanonicalForm(molecule))
        return "reads as another molecule, written " + WriteFormula(reading.molecule).formula;
    if (reading.stereo != stereo) return "stereodescriptor read as \"" + reading.stereo + "\"";
    return {};
}

TEST(NamesRoundTrip, EveryCatalogueMoleculeTheNamerNamesReadsBackWithItsStereodescriptor) {
    size_t named = 0;
    for (const Compound& compound : Compounds()) {
        const chem::Molecule molecule = chem::ReadFormula(compound.formula).molecule;
        const auto name = IupacName(molecule);
        if (!name) continue;
        ++named;
        EXPECT_EQ(RoundTripFault(molecule, *name, StereoDescriptorOf(compound.name)), "")
            << Cp1252ToUtf8(compound.name) << " named " << Cp1252ToUtf8(*name);
    }
    EXPECT_GT(named, 400u);
}

// Names the namer gives read as molecules it names alike: the current
// forms, such as all carboxyl groups as -carbonsäure where a chain carries
// more than two.
TEST(NamesRoundTrip, CurrentNamesAreTheNamersOwn) {
    for (const char* name : {"2-Hydroxypropan-1,2,3-tricarbonsäure", "Propan-1,2,3-tricarbonsäure",
                             "Pentan-1,3,5-tricarbonsäure", "Butan-1,1,4-tricarbonsäure", "Butandisäure",
                             "3-Ethyl-2-methylhexan", "4-(Hydroxymethyl)phenol", "N-(4-Hydroxyphenyl)ethanamid"}) {
        const NameReading reading = ParseName(Utf8ToCp1252(name).value());
        ASSERT_FALSE(reading.fault) << name << ": " << Cp1252ToUtf8(reading.fault->message);
        EXPECT_EQ(Cp1252ToUtf8(IupacName(reading.molecule).value_or("(none)")), name);
    }
}

// The generator makes each constitution once: as many hydrocarbons as
// there are acyclic isomers of C1 to C7 (alkanes 1+1+1+2+3+5+9, alkenes
// 1+1+3+5+13+27, alkynes 1+1+2+3+7+14).
TEST(AcyclicIsomers, AreTheKnownNumbersOfHydrocarbons) {
    std::map<chem::BondOrder, int> hydrocarbons;
    for (const test::Isomer& isomer : test::AcyclicIsomers(7)) {
        bool carbonOnly = true;
        for (const chem::Atom& atom : isomer.molecule.atoms) carbonOnly = carbonOnly && atom.element == chem::Element::kC;
        if (!carbonOnly) continue;
        chem::BondOrder highest = chem::BondOrder::kSingle;
        for (const chem::Bond& bond : isomer.molecule.bonds) highest = std::max(highest, bond.order);
        ++hydrocarbons[highest];
    }
    EXPECT_EQ(hydrocarbons[chem::BondOrder::kSingle], 22);
    EXPECT_EQ(hydrocarbons[chem::BondOrder::kDouble], 50);
    EXPECT_EQ(hydrocarbons[chem::BondOrder::kTriple], 28);
}

TEST(NamesRoundTrip, EveryAcyclicMoleculeUpToSevenCarbonsThatTheNotationWritesReadsBack) {
    const std::vector<test::Isomer> isomers = test::AcyclicIsomers(7);
    size_t written = 0, named = 0, readBack = 0;
    for (const test::Isomer& isomer : isomers) {
        const FormulaWriting writing = WriteFormula(isomer.molecule);
        if (writing.formula.empty()) continue;
        ++written;
        SCOPED_TRACE(Cp1252ToUtf8(writing.formula) + " (" + isomer.made + ")");
        const auto name = IupacName(isomer.molecule);
        EXPECT_TRUE(name) << "no name";
        if (!name) continue;
        ++named;
        const std::string fault = RoundTripFault(isomer.molecule, *name);
        EXPECT_EQ(fault, "") << "named " << Cp1252ToUtf8(*name);
        readBack += fault.empty();
    }
    std::printf("acyclic molecules C1 to C7: %zu made, %zu written by the notation, %zu named, %zu read back\n",
                isomers.size(), written, named, readBack);
    EXPECT_GT(written, isomers.size() / 2);
}

}  // namespace
}  // namespace molvana::names
