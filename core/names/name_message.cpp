#include "core/names/name_message.h"

#include <optional>

#include "core/text/cp1252.h"

namespace molvana::names {

std::string Cp1252Message(MessageId id, Language language, const std::vector<std::string>& args) {
    std::vector<std::string> utf8Args;
    utf8Args.reserve(args.size());
    for (const std::string& arg : args) utf8Args.push_back(Cp1252ToUtf8(arg));
    const std::string utf8 = Message(id, language, utf8Args);
    // The texts and the arguments came from Windows-1252, so they go back.
    std::optional<std::string> bytes = Utf8ToCp1252(utf8);
    return bytes ? std::move(*bytes) : utf8;
}

}  // namespace molvana::names
