// The tables the messages are looked up in, one per part of the program.
// A new message is an id in messages.h and an entry in its part's table.
#pragma once

#include <span>
#include <string_view>

#include "core/words/messages.h"

namespace molvana {

struct MessageEntry {
    MessageId id;
    std::string_view english;
    std::string_view german;
};

std::span<const MessageEntry> ChemMessages();
std::span<const MessageEntry> NameMessages();
std::span<const MessageEntry> FaultMessages();
std::span<const MessageEntry> PairMessages();
std::span<const MessageEntry> ExporterMessages();
std::span<const MessageEntry> UsageMessages();
std::span<const MessageEntry> WindowMessages();
std::span<const MessageEntry> PageMessages();
std::span<const MessageEntry> QuizMessages();

// Every table, for the lookup and for checking that each id has one entry.
inline constexpr std::span<const MessageEntry> (*kMessageTables[])() = {
    ChemMessages,  FaultMessages,  NameMessages, PairMessages, ExporterMessages,
    UsageMessages, WindowMessages, PageMessages, QuizMessages,
};

}  // namespace molvana
