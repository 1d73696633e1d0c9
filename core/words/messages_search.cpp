// The search field's words, which the window and the page show alike.
#include "core/words/message_table.h"

namespace molvana {

namespace {

using enum MessageId;

constexpr MessageEntry kEntries[] = {
    {kNoMatches, "No matches", "Keine Treffer"},
    {kOneMatch, "1 match", "1 Treffer"},
    {kMatches, "%1 matches", "%1 Treffer"},
    {kSearchHint, "Type part of the name or of the formula.", "Tippen Sie einen Teil des Namens oder der Formel."},
};

}  // namespace

std::span<const MessageEntry> SearchMessages() { return kEntries; }
std::span<const MessageInLanguage> SearchMessagesGerman() { return kTextsInLanguage<kEntries, Language::kGerman>; }
std::span<const MessageInLanguage> SearchMessagesEnglish() { return kTextsInLanguage<kEntries, Language::kEnglish>; }

}  // namespace molvana
