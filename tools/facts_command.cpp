/*
 * Builds one or two subjects from the options, each with its formula string and the facts computed
 * from it, and renders them as text or JSON. A subject comes from a name lookup or from a formula
 * string; only the latter is checked here for strings outside the notation. Both output forms read
 * the same facts, and a fault left in them is reported as part of the answer instead of ending the
 * command.
 */
#include "tools/facts_command.h"

#include <optional>
#include <string_view>

#include "core/catalogue/facts_json.h"
#include "core/catalogue/pair_facts.h"
#include "core/catalogue/stereo_descriptor.h"
#include "core/chem/facts.h"
#include "core/chem/facts_text.h"
#include "core/chem/relation.h"
#include "core/text/cp1252.h"
#include "core/text/notation.h"
#include "export/messages.h"
#include "tools/formula_check.h"
#include "tools/inputs.h"

namespace molvana {

namespace {

// A compound as the command line names it: a catalogue row, or a formula
// string without a name. Both strings are Windows-1252.
struct Subject {
    // Empty for a formula string; Heading and Json then leave the name out.
    std::optional<std::string> name;
    std::string formula;
    chem::Facts facts;
};

// Takes the name from the compound found, so the heading shows the catalogue's spelling when the
// catalogue has the compound, whatever letter case was typed.
Subject OfName(const std::string& utf8Name) {
    const Compound compound = CompoundOfName(utf8Name);
    return {compound.name, compound.formula, chem::FactsOf(compound.formula)};
}

Subject OfFormula(const std::string& utf8) {
    std::string formula = FormulaFromArgument(utf8);
    chem::Facts facts = chem::FactsOf(formula);
    // Only a fault of an unreadable string throws; other faults stay in the facts for the report
    // to show.
    RefuseUnreadable(facts.fault, MessageId::kFormulaUnreadable);
    return {std::nullopt, std::move(formula), std::move(facts)};
}

std::string Json(const Subject& subject) {
    // The view points into subject.name, which outlives the call.
    return CompoundJson(subject.name ? std::optional<std::string_view>(*subject.name) : std::nullopt,
                        subject.formula, subject.facts);
}

// "Ethanol (CH3-CH2-(OH))", or the formula string alone.
std::string Heading(const Subject& subject) {
    const std::string formula = Cp1252ToUtf8(TripleBondsAsHash(subject.formula));
    return subject.name ? Cp1252ToUtf8(*subject.name) + " (" + formula + ")" : formula;
}

// "molecular formula cannot be determined: " and the reason.
std::string Undetermined(const chem::ReadFault& fault) {
    return std::string(chem::UndeterminedText(MessageLanguage())) + ": " + FaultInWords(fault);
}

std::string FactsText(const Subject& subject) {
    const chem::Language language = MessageLanguage();
    const chem::Facts& facts = subject.facts;
    std::string text = Heading(subject) + "\n";
    // With a fault the report is just the heading and the reason, without the lines for formula,
    // mass and classes.
    if (facts.fault) return text + Undetermined(*facts.fault) + "\n";
    if (const auto iupac = IupacNameUtf8(facts)) text += UserMessage(MessageId::kFactsIupacName, {*iupac}) + "\n";
    text += UserMessage(MessageId::kFactsMolecularFormula, {chem::SubscriptFormula(facts.elements)}) + "\n";
    text += UserMessage(MessageId::kFactsMolarMass, {chem::MassText(facts.massHundredths, language)}) + "\n";
    text += UserMessage(MessageId::kFactsClasses, {chem::ClassesText(facts.classes, language)}) + "\n";
    return text;
}

// One line a compound, "Ethanol (CH3-CH2-(OH)): C₂H₆O", then the relation.
std::string ComparisonText(const Subject& first, const Subject& second, const chem::Comparison& comparison) {
    std::string text;
    // Each compound is tested for its own fault, so one that cannot be determined still leaves the
    // other's formula in the output.
    for (const Subject* subject : {&first, &second}) {
        const chem::Facts& facts = subject->facts;
        text += Heading(*subject) + ": " +
                (facts.fault ? Undetermined(*facts.fault) : chem::SubscriptFormula(facts.elements)) + "\n";
    }
    return text + chem::RelationText(comparison, first.facts, MessageLanguage()) + "\n";
}

}  // namespace

std::string FactsReport(const Options& opts) {
    if (opts.compare) {
        // OfName fills the name every time, which the dereferences in the Compare call rely on; a
        // subject from OfFormula has none.
        const Subject first = OfName((*opts.compare)[0]);
        const Subject second = OfName((*opts.compare)[1]);
        const chem::Comparison comparison = chem::Compare(first.facts, second.facts, StereoDescriptorOf(*first.name),
                                                          StereoDescriptorOf(*second.name));
        return WantsJson(opts) ? ComparisonJson(comparison, Json(first), Json(second))
                               : ComparisonText(first, second, comparison);
    }
    const Subject subject = opts.facts ? OfName(*opts.facts) : OfFormula(opts.factsFormula.value_or(""));
    return WantsJson(opts) ? Json(subject) + "\n" : FactsText(subject);
}

}  // namespace molvana
