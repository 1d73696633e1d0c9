// The texts made of a pair of compounds: headings, the file name a picture
// is offered under, and what a screen reader says of the drawing.
#include "core/words/message_table.h"

namespace molvana {

namespace {

using enum MessageId;

constexpr MessageEntry kEntries[] = {
    {kPairHeading, "%1 (upper), %2 (lower)", "%1 (oben), %2 (unten)"},
    {kPairHeadingWithFacts, "%1 (upper): %2; %3 (lower): %4; %5", "%1 (oben): %2; %3 (unten): %4; %5"},
    {kPairFileName, "%1 and %2", "%1 und %2"},
    {kUpperPane, "upper", "oben"},
    {kLowerPane, "lower", "unten"},
    {kNoCompoundChosen, "no compound chosen", "keine Verbindung gew\u00E4hlt"},
    {kComparison, "%1; comparison: %2", "%1; Vergleich: %2"},
    {kSpokenFacts, "molecular formula %1, molar mass %2 grams per mole, %3",
     "Summenformel %1, molare Masse %2 Gramm pro Mol, %3"},
    {kSpokenOneClass, "compound class %1", "Stoffklasse %1"},
    {kSpokenClasses, "compound classes %1", "Stoffklassen %1"},
    {kSpokenDoubleBond, "double bond", "Doppelbindung"},
    {kSpokenTripleBond, "triple bond", "Dreifachbindung"},
    {kFactsIupacName, "IUPAC name: %1", "IUPAC-Name: %1"},
};

}  // namespace

std::span<const MessageEntry> PairMessages() { return kEntries; }
std::span<const MessageInLanguage> PairMessagesGerman() { return kTextsInLanguage<kEntries, Language::kGerman>; }
std::span<const MessageInLanguage> PairMessagesEnglish() { return kTextsInLanguage<kEntries, Language::kEnglish>; }

}  // namespace molvana
