// Why a formula string cannot be read, or cannot be read as a molecule.
#include "core/words/message_table.h"

namespace molvana {

namespace {

using enum MessageId;

constexpr MessageEntry kEntries[] = {
    // A group or a character as a fault quotes it.
    {kQuoted, "\"%1\"", "\u201E%1\u201C"},
    // Follows the fault's subject: %1 is the position.
    {kAtPosition, " at position %1", " an Position %1"},
    {kBondsOne, "%1 bond", "%1 Bindung"},
    {kBondsMany, "%1 bonds", "%1 Bindungen"},
    {kFreeValencesOne, "%1 free valence", "%1 freie Valenz"},
    {kFreeValencesMany, "%1 free valences", "%1 freie Valenzen"},
    // %1 the byte as 0xNN, %2 " at position N".
    {kUnknownByte, "unknown byte %1%2", "unbekanntes Byte %1%2"},
    // %1 the quoted character, %2 its byte as 0xNN, %3 " at position N".
    {kUnknownCharacter, "unknown character %1 (byte %2)%3", "unbekanntes Zeichen %1 (Byte %2)%3"},
    {kFaultEmptyFormula, "the formula is empty", "die Formel ist leer"},
    // In the rest, %1 is the quoted bond, group or ring, %2 " at position N".
    {kFaultBondWithoutGroup, "the bond %1%2 does not join two groups", "die Bindung %1%2 verbindet keine zwei Gruppen"},
    {kFaultUnknownGroup, "unknown group %1%2", "unbekannte Gruppe %1%2"},
    // %3: the group in parentheses, "(OH)".
    {kFaultNeedsParentheses, "the group %1%2 belongs in parentheses: %3",
     "die Gruppe %1%2 geh\u00F6rt in Klammern: %3"},
    {kFaultEndOfChainOnly, "the group %1%2 can only stand at an end of the chain",
     "die Gruppe %1%2 kann nur am Ende der Kette stehen"},
    {kFaultStandsAlone, "the group %1%2 can only stand alone", "die Gruppe %1%2 kann nur allein stehen"},
    {kFaultBondOnEachSide, "the group %1%2 needs one single bond on each side",
     "die Gruppe %1%2 braucht auf jeder Seite eine Einfachbindung"},
    {kFaultRingSingleBonds, "the ring %1%2 takes single bonds only", "der Ring %1%2 tr\u00E4gt nur Einfachbindungen"},
    // %3: "2 bonds", %4: "1 free valence".
    {kFaultValence, "the group %1%2 has %3 but %4", "die Gruppe %1%2 hat %3, aber %4"},
};

}  // namespace

std::span<const MessageEntry> FaultMessages() { return kEntries; }
std::span<const MessageInLanguage> FaultMessagesGerman() { return kTextsInLanguage<kEntries, Language::kGerman>; }
std::span<const MessageInLanguage> FaultMessagesEnglish() { return kTextsInLanguage<kEntries, Language::kEnglish>; }

}  // namespace molvana
