// A message of core/words in Windows-1252, the encoding names are read and
// formulas written in.
#pragma once

#include <string>
#include <vector>

#include "core/words/messages.h"

namespace molvana::names {

// A message id with its arguments, worded once the language is known.
struct NameMessage {
    MessageId id{};
    std::vector<std::string> args;  // Windows-1252
};

// The message in `language`, as Windows-1252.
std::string Cp1252Message(MessageId id, Language language, const std::vector<std::string>& args = {});
inline std::string Cp1252Message(const NameMessage& message, Language language) {
    return Cp1252Message(message.id, language, message.args);
}

}  // namespace molvana::names
