// The tables the messages are looked up in, one per part of the program.
// A new message is an id in messages.h and an entry in its part's table.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "core/words/messages.h"

namespace molvana {

struct MessageEntry {
    MessageId id;
    std::string_view english;
    std::string_view german;
};

// One language's text of an entry.
struct MessageInLanguage {
    MessageId id;
    std::string_view text;
};

// Each part's table, every entry in both languages (messages_*.cpp).
std::span<const MessageEntry> ClassMessages();
std::span<const MessageEntry> ChemMessages();
std::span<const MessageEntry> NameMessages();
std::span<const MessageEntry> FaultMessages();
std::span<const MessageEntry> PairMessages();
std::span<const MessageEntry> SearchMessages();
std::span<const MessageEntry> ExporterMessages();
std::span<const MessageEntry> UsageMessages();
std::span<const MessageEntry> WindowMessages();
std::span<const MessageEntry> PageMessages();
std::span<const MessageEntry> PageLabelMessages();
std::span<const MessageEntry> QuizMessages();

// Each part's texts in one language, as arrays of their own that
// kTextsInLanguage makes from the table at compile time: a build that looks
// up German alone (the page) links no English text.
std::span<const MessageInLanguage> ClassMessagesGerman();
std::span<const MessageInLanguage> ChemMessagesGerman();
std::span<const MessageInLanguage> NameMessagesGerman();
std::span<const MessageInLanguage> FaultMessagesGerman();
std::span<const MessageInLanguage> PairMessagesGerman();
std::span<const MessageInLanguage> SearchMessagesGerman();
std::span<const MessageInLanguage> ExporterMessagesGerman();
std::span<const MessageInLanguage> UsageMessagesGerman();
std::span<const MessageInLanguage> WindowMessagesGerman();
std::span<const MessageInLanguage> PageMessagesGerman();
std::span<const MessageInLanguage> PageLabelMessagesGerman();
std::span<const MessageInLanguage> QuizMessagesGerman();
std::span<const MessageInLanguage> ClassMessagesEnglish();
std::span<const MessageInLanguage> ChemMessagesEnglish();
std::span<const MessageInLanguage> NameMessagesEnglish();
std::span<const MessageInLanguage> FaultMessagesEnglish();
std::span<const MessageInLanguage> PairMessagesEnglish();
std::span<const MessageInLanguage> SearchMessagesEnglish();
std::span<const MessageInLanguage> ExporterMessagesEnglish();
std::span<const MessageInLanguage> UsageMessagesEnglish();
std::span<const MessageInLanguage> WindowMessagesEnglish();
std::span<const MessageInLanguage> PageMessagesEnglish();
std::span<const MessageInLanguage> PageLabelMessagesEnglish();
std::span<const MessageInLanguage> QuizMessagesEnglish();

template <const auto& entries, Language language>
inline constexpr auto kTextsInLanguage = [] {
    std::array<MessageInLanguage, std::size(entries)> texts{};
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i] = {entries[i].id, language == Language::kGerman ? entries[i].german : entries[i].english};
    return texts;
}();

// A compound class's name (messages_classes.cpp), looked up in that table
// alone: class names are read back in either language (the quiz's topic
// "klasse:alcohol"), and this takes no other part's English with it into a
// build that shows German alone.
std::string_view ClassNameText(MessageId id, Language language);

// Every table: both languages for checking that each id has one entry, and
// each language for the look-up. The page's module has no exporter's,
// help's, window's or page labels' table and looks up its own list
// (texts_by_id_page.cpp); the page's build reads them all.
inline constexpr std::span<const MessageEntry> (*kMessageTables[])() = {
    ClassMessages,    ChemMessages,  FaultMessages,  NameMessages, PairMessages,      SearchMessages,
    ExporterMessages, UsageMessages, WindowMessages, PageMessages, PageLabelMessages, QuizMessages,
};
inline constexpr std::span<const MessageInLanguage> (*kGermanTexts[])() = {
    ClassMessagesGerman,  ChemMessagesGerman,   FaultMessagesGerman,     NameMessagesGerman,
    PairMessagesGerman,   SearchMessagesGerman, ExporterMessagesGerman,  UsageMessagesGerman,
    WindowMessagesGerman, PageMessagesGerman,   PageLabelMessagesGerman, QuizMessagesGerman,
};
inline constexpr std::span<const MessageInLanguage> (*kEnglishTexts[])() = {
    ClassMessagesEnglish,  ChemMessagesEnglish,   FaultMessagesEnglish,     NameMessagesEnglish,
    PairMessagesEnglish,   SearchMessagesEnglish, ExporterMessagesEnglish,  UsageMessagesEnglish,
    WindowMessagesEnglish, PageMessagesEnglish,   PageLabelMessagesEnglish, QuizMessagesEnglish,
};

}  // namespace molvana
