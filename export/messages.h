// Messages in the user's language: German when the locale names German,
// English otherwise. The texts are those of core/words; the window always
// speaks German.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/error/error.h"
#include "core/words/messages.h"

namespace molvana {

// Chooses the language by a locale name such as "de_DE.UTF-8", "de" or "C".
void ChooseMessageLanguage(std::string_view localeName);

// The chosen language, for the texts the core words itself (the compound
// facts): German exactly when the messages are German.
Language MessageLanguage();

// The locale that decides the messages' language, as the C library reads it
// for messages: LC_ALL, else LC_MESSAGES, else LANG (the first that is set
// and not empty); "C" when none is.
std::string MessageLocaleFromEnvironment();

// The message in the chosen language, its arguments filled in.
std::string UserMessage(MessageId id, std::initializer_list<std::string_view> args = {});

// An error's message in the chosen language, its arguments filled in; the
// system's reason, when it has one, in the same language.
std::string ErrorText(const Error& error);

// An error's message in German, whatever language is chosen, the system's
// reason too.
std::string GermanErrorText(const Error& error);

}  // namespace molvana
