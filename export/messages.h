// The exporter's messages in the user's language: German when the locale
// names German, English (the texts as written in the code) otherwise.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace molvana {

// Chooses the language by a locale name such as "de_DE.UTF-8", "de" or "C".
void ChooseMessageLanguage(std::string_view localeName);

// The locale that decides the messages' language, as the C library reads it
// for messages: LC_ALL, else LC_MESSAGES, else LANG (the first that is set
// and not empty); "C" when none is.
std::string MessageLocaleFromEnvironment();

// The text `source` of the context in the chosen language, as UTF-8. The
// texts are collected from the calls of Tr into export/translations by
// lupdate.
std::string Tr(const char* context, const char* source);

// The pattern with %1, %2, ... (up to %9) replaced by args in order.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace molvana
