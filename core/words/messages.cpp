#include "core/words/messages.h"

#include <array>

#include "core/words/fill.h"
#include "core/words/message_table.h"

namespace molvana {

namespace {

const MessageEntry& EntryOf(MessageId id) {
    static const auto byId = [] {
        std::array<const MessageEntry*, static_cast<size_t>(MessageId::kCount)> entries{};
        for (auto table : kMessageTables)
            for (const MessageEntry& entry : table()) entries[static_cast<size_t>(entry.id)] = &entry;
        return entries;
    }();
    static constexpr MessageEntry kMissing{MessageId::kCount, {}, {}};
    const size_t index = static_cast<size_t>(id);
    return index < byId.size() && byId[index] != nullptr ? *byId[index] : kMissing;
}

}  // namespace

std::string_view MessageText(MessageId id, Language language) {
    const MessageEntry& entry = EntryOf(id);
    return language == Language::kGerman ? entry.german : entry.english;
}

std::string Message(MessageId id, Language language, std::initializer_list<std::string_view> args) {
    return Fill(MessageText(id, language), args);
}

std::string Message(MessageId id, Language language, std::span<const std::string> args) {
    return Fill(MessageText(id, language), args);
}

}  // namespace molvana
