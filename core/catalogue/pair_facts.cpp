/*
 * Puts the facts of one or two compounds into German text for the window, for a single line and
 * for speech. FactsOfPair reads both formulas and compares them; the text functions take its
 * result, or the Facts of one compound, and arrange the wording. A fault in a formula is carried
 * along in the Facts, and the functions for one compound then give the reason and leave out IUPAC
 * name and stereodescriptor.
 */
#include "core/catalogue/pair_facts.h"

#include "core/catalogue/stereo_descriptor.h"
#include "core/chem/facts_text.h"
#include "core/chem/fault_text.h"
#include "core/names/namer.h"
#include "core/text/cp1252.h"
#include "core/text/decimal.h"
#include "core/words/messages.h"

namespace molvana {

namespace {

using chem::Language;

constexpr Language kGerman = Language::kGerman;

// "C 2 H 6 O": each element and each count a word of its own.
std::string SpokenHillFormula(const chem::ElementCounts& counts) {
    std::string spoken;
    chem::ForEachInHillOrder(counts, [&spoken](chem::Element element, int64_t n) {
        if (!spoken.empty()) spoken += ' ';
        spoken += chem::Symbol(element);
        // A count of 1 stays unsaid: C 2, H 6, O 1 gives "C 2 H 6 O".
        if (n > 1) spoken += ' ' + std::to_string(n);
    });
    return spoken;
}

}  // namespace

std::optional<std::string> IupacNameUtf8(const chem::Facts& facts) {
    if (facts.fault) return std::nullopt;
    const auto name = names::IupacName(facts.molecule);
    if (!name) return std::nullopt;
    return Cp1252ToUtf8(*name);
}

PairFacts FactsOfPair(const CompoundPair& pair) {
    // The comparison starts out empty because Compare needs the other four members, which this
    // initialiser fills.
    PairFacts facts{chem::FactsOf(pair.upper.formula), chem::FactsOf(pair.lower.formula), {},
                    std::string(StereoDescriptorOf(pair.upper.name)), std::string(StereoDescriptorOf(pair.lower.name))};
    facts.comparison = chem::Compare(facts.upper, facts.lower, facts.upperStereo, facts.lowerStereo);
    return facts;
}

std::vector<std::string> FactsBlockLines(const chem::Facts& facts, std::string_view stereo) {
    std::vector<std::string> lines = chem::FactLines(facts, kGerman);
    // Both additions extend lines that exist, so the number of lines does not change. For a fault
    // neither is made, as IupacNameUtf8 gives nullopt then.
    if (!stereo.empty() && !facts.fault && !lines.empty()) lines.back() += "; " + StereoLine(stereo);
    if (const auto name = IupacNameUtf8(facts); name && !lines.empty()) lines.front() += "; " + Message(MessageId::kFactsIupacName, Language::kGerman, {*name});
    return lines;
}

std::string RelationLine(const PairFacts& facts) { return chem::RelationText(facts.comparison, facts.upper, kGerman); }

std::string FactsInOneLine(const chem::Facts& facts) {
    // The block's lines without the IUPAC name: a line of text stays short.
    const std::vector<std::string> lines = chem::FactLines(facts, kGerman);
    std::string text;
    for (const std::string& line : lines) {
        // With a fault the lines are a statement and its reason, hence the colon.
        if (!text.empty()) text += facts.fault ? ": " : ", ";
        text += line;
    }
    return text;
}

std::string SpokenFacts(const chem::Facts& facts) {
    if (facts.fault) return std::string(chem::UndeterminedText(kGerman)) + ", " + chem::FaultText(*facts.fault, kGerman);
    std::string classes = chem::ClassesText(facts.classes, kGerman);
    if (!facts.classes.Empty()) {
        // Counts the classes to choose between singular and plural; with no class, the wording of
        // ClassesText goes in without either label.
        int count = 0;
        facts.classes.ForEach([&count](chem::CompoundClass) { ++count; });
        classes = Message(count == 1 ? MessageId::kSpokenOneClass : MessageId::kSpokenClasses, kGerman, {classes});
    }
    return Message(MessageId::kSpokenFacts, kGerman,
                   {SpokenHillFormula(facts.elements), TwoDecimals(facts.massHundredths, ','), classes});
}

// Differs from RelationLine only in passing SpokenHillFormula to write the formulas.
std::string SpokenRelation(const PairFacts& facts) {
    return chem::RelationText(facts.comparison, facts.upper, kGerman, SpokenHillFormula);
}

}  // namespace molvana
