/*
 * Holds one language choice for the whole program, English until ChooseMessageLanguage sets it,
 * and words messages and errors by it. The choice is read at each call, so texts already made keep
 * their language.
 */
#include "export/messages.h"

#include <cstdlib>
#include <vector>

#include "io/system_reasons.h"

namespace molvana {

namespace {

Language chosen = Language::kEnglish;

}  // namespace

void ChooseMessageLanguage(std::string_view localeName) {
    // "de", "de_AT" and "de.UTF-8" count as German, "den" does not. The size is tested first so
    // that index 2 is read only where it exists.
    const bool german = localeName.substr(0, 2) == "de" &&
                        (localeName.size() == 2 || localeName[2] == '_' || localeName[2] == '.' || localeName[2] == '@');
    chosen = german ? Language::kGerman : Language::kEnglish;
}

Language MessageLanguage() { return chosen; }

std::string MessageLocaleFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return value;
    }
    return "C";
}

std::string UserMessage(MessageId id, std::initializer_list<std::string_view> args) {
    return Message(id, chosen, args);
}

std::string ErrorText(const Error& error) { return chosen == Language::kGerman ? GermanErrorText(error) : error.what(); }

std::string GermanErrorText(const Error& error) {
    std::vector<std::string> args = error.Args();
    // The system's reason is the last argument; it is replaced in this local copy, and the error
    // itself stays unchanged.
    if (error.SystemError() != 0 && !args.empty()) args.back() = SystemReasonInGerman(error.SystemError());
    return Message(error.Message(), Language::kGerman, args);
}

}  // namespace molvana
