// The compound facts and the relation of two compounds, as a lesson words
// them (the class names in messages_classes.cpp).
#include "core/words/message_table.h"

namespace molvana {

namespace {

using enum MessageId;

constexpr MessageEntry kEntries[] = {
    {kNoClass, "no compound class", "keine Stoffklasse"},
    {kFormulaUndetermined, "molecular formula cannot be determined", "Summenformel nicht bestimmbar"},
    {kRelationSame, "the same compound", "dieselbe Verbindung"},
    {kRelationStereoisomers, "stereoisomers (same constitution)", "Stereoisomere (gleiche Konstitution)"},
    {kRelationSameConstitution, "same constitution", "gleiche Konstitution"},
    // %1: the molecular formula both share.
    {kRelationIsomers, "isomers: both %1", "Isomere: beide %1"},
    // %1: "CH₂", or "2 CH₂" for two steps and more.
    {kRelationHomologues, "homologues (differ by %1)", "Homologe (unterscheiden sich um %1)"},
    {kRelationDifferent, "different molecular formulas", "verschiedene Summenformeln"},
    {kRelationUndetermined, "relation cannot be determined", "Beziehung nicht bestimmbar"},
};

}  // namespace

std::span<const MessageEntry> ChemMessages() { return kEntries; }
std::span<const MessageInLanguage> ChemMessagesGerman() { return kTextsInLanguage<kEntries, Language::kGerman>; }
std::span<const MessageInLanguage> ChemMessagesEnglish() { return kTextsInLanguage<kEntries, Language::kEnglish>; }

}  // namespace molvana
