/*
 * Builds the texts that accompany a picture of two compounds, from the compounds' own strings and
 * the facts worked out from their formulas. Names are converted from Windows-1252 on their way
 * into a text, except in the file name, where the conversion is left to the end. Nothing is kept
 * between calls, so each function that shows facts reads the formulas again.
 */
#include "core/catalogue/pair_texts.h"

#include "core/catalogue/file_name.h"
#include "core/catalogue/pair_facts.h"
#include "core/catalogue/spoken_formula.h"
#include "core/text/cp1252.h"
#include "core/words/messages.h"

namespace molvana {

namespace {

std::string NameAndFormula(const Compound& compound, CaptionStyle formulas) {
    return Cp1252ToUtf8(compound.name) + ": " + FormulaInStyle(compound.formula, formulas);
}

}  // namespace

std::string PairText(const CompoundPair& pair, CaptionStyle formulas) {
    return NameAndFormula(pair.upper, formulas) + "\n" + NameAndFormula(pair.lower, formulas) + "\n";
}

std::string PairTextWithFacts(const CompoundPair& pair, CaptionStyle formulas) {
    // One call serves both lines and the relation, so all three rest on the same reading of the
    // formulas.
    const PairFacts facts = FactsOfPair(pair);
    const std::string dash = " \u2013 ";
    return NameAndFormula(pair.upper, formulas) + dash + FactsInOneLine(facts.upper) + "\n" +
           NameAndFormula(pair.lower, formulas) + dash + FactsInOneLine(facts.lower) + "\n" + RelationLine(facts) +
           "\n";
}

std::string PairHeading(const CompoundPair& pair) {
    return Message(MessageId::kPairHeading, Language::kGerman,
                   {Cp1252ToUtf8(pair.upper.name), Cp1252ToUtf8(pair.lower.name)});
}

std::string PairHeadingWithFacts(const CompoundPair& pair) {
    const PairFacts facts = FactsOfPair(pair);
    return Message(MessageId::kPairHeadingWithFacts, Language::kGerman,
                   {Cp1252ToUtf8(pair.upper.name), FactsInOneLine(facts.upper), Cp1252ToUtf8(pair.lower.name),
                    FactsInOneLine(facts.lower), RelationLine(facts)});
}

std::string PairFileName(const CompoundPair& pair, std::string_view extension) {
    // Well within the 255 bytes of a file name, with room for the extension
    // and the temporary file's suffix.
    constexpr size_t kMaxBytes = 200;
    // The names stay Windows-1252 here, as FileNameSafe takes them.
    const std::string both = Message(MessageId::kPairFileName, Language::kGerman, {pair.upper.name, pair.lower.name});
    // The limit is for the names alone. The extension is added afterwards, so shortening long
    // names cannot cut it off.
    return FileNameSafe(both, kMaxBytes) + "." + std::string(extension);
}

std::string PaneDescription(std::string_view pane, const Compound* compound) {
    std::string text = std::string(pane) + ": ";
    if (compound == nullptr) return text + std::string(MessageText(MessageId::kNoCompoundChosen, Language::kGerman));
    text += Cp1252ToUtf8(compound->name);
    // An empty formula ends the description here, before any facts are asked for.
    if (compound->formula.empty()) return text;
    return text + ", " + SpokenFormula(compound->formula) + ", " + SpokenFacts(chem::FactsOf(compound->formula));
}

std::string DrawingDescription(const Compound* upper, const Compound* lower) {
    const std::string text = PaneDescription(MessageText(MessageId::kUpperPane, Language::kGerman), upper) + "; " +
                             PaneDescription(MessageText(MessageId::kLowerPane, Language::kGerman), lower);
    // The relation needs two formulas. The null tests have to come first: || stops at the first
    // true operand, and the later ones dereference the pointers.
    if (upper == nullptr || lower == nullptr || upper->formula.empty() || lower->formula.empty()) return text;
    // The pair is built from copies, and its facts are read anew because PaneDescription hands
    // back only text.
    return Message(MessageId::kComparison, Language::kGerman, {text, SpokenRelation(FactsOfPair({*upper, *lower}))});
}

}  // namespace molvana
