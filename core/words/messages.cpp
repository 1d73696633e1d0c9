/*
 * Turns a message id and a language into text: Message gets the raw text from MessageText, which
 * indexes one language's list, and hands it to Fill for the arguments, while ClassNameText
 * searches the class table alone.
 */
#include "core/words/messages.h"

#include "core/words/fill.h"
#include "core/words/message_table.h"
#include "core/words/texts_by_id.h"

namespace molvana {

namespace {

std::string_view Lookup(const TextsById& texts, MessageId id) {
    const size_t index = static_cast<size_t>(id);
    // An id past the end of the list yields an empty text instead of a read out of bounds.
    return index < texts.size() ? texts[index] : std::string_view();
}

}  // namespace

std::string_view MessageText(MessageId id, Language language) {
    return Lookup(language == Language::kGerman ? GermanTextsById() : EnglishTextsById(), id);
}

std::string_view ClassNameText(MessageId id, Language language) {
    const auto table = language == Language::kGerman ? ClassMessagesGerman() : ClassMessagesEnglish();
    for (const MessageInLanguage& entry : table)
        if (entry.id == id) return entry.text;
    return {};
}

std::string Message(MessageId id, Language language, std::initializer_list<std::string_view> args) {
    return Fill(MessageText(id, language), args);
}

std::string Message(MessageId id, Language language, std::span<const std::string> args) {
    return Fill(MessageText(id, language), args);
}

}  // namespace molvana
