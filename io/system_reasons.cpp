#include "io/system_reasons.h"

#include <locale.h>
#include <string.h>

#include <cstdlib>
#include <string_view>

#include "core/words/german_reasons.h"
#include "core/words/messages.h"

namespace molvana {

namespace {

// Made once and kept for the life of the program, as strerror_l needs its
// locale for as long as its text is read.
locale_t EnglishLocale() {
    static const locale_t english = ::newlocale(LC_ALL_MASK, "C", nullptr);
    return english;
}

// A German locale in UTF-8, whichever is installed; none when none is. Its
// text is German whatever the user's own locale is called (de_DE without
// .UTF-8, de_AT.UTF-8), as long as one German locale exists.
locale_t GermanLocale() {
    static const locale_t german = [] {
        for (const char* name : {"de_DE.UTF-8", "de_AT.UTF-8", "de_CH.UTF-8", "de_LU.UTF-8", "de_BE.UTF-8",
                                 "de_LI.UTF-8", "de_IT.UTF-8"})
            if (const locale_t found = ::newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, name, nullptr))
                return found;
        return static_cast<locale_t>(nullptr);
    }();
    return german;
}

// The C library's catalogues follow LANGUAGE before the locale: with
// LANGUAGE=fr a German locale still gives French texts.
bool LanguageAllowsGerman() {
    const char* language = std::getenv("LANGUAGE");
    if (language == nullptr || *language == '\0') return true;
    const std::string_view first(language);
    return first.starts_with("de") && (first.size() == 2 || first.find_first_of("_.@:") == 2);
}

std::string TextIn(int systemError, locale_t locale) {
    if (locale == nullptr) return Message(MessageId::kSystemErrorNumber, Language::kEnglish, {std::to_string(systemError)});
    return ::strerror_l(systemError, locale);
}

}  // namespace

std::string SystemReasonInEnglish(int systemError) { return TextIn(systemError, EnglishLocale()); }

std::string SystemReasonInGerman(int systemError) {
    const std::string english = SystemReasonInEnglish(systemError);
    if (LanguageAllowsGerman() && GermanLocale() != nullptr) {
        // Without the C library's German catalogue the text stays English.
        std::string german = TextIn(systemError, GermanLocale());
        if (german != english) return german;
    }
    if (const std::string_view own = GermanReasonOf(systemError); !own.empty()) return std::string(own);
    return Message(MessageId::kSystemErrorNumber, Language::kGerman, {std::to_string(systemError)});
}

std::string SystemReasonInPlainGerman(int systemError) {
    if (const std::string_view own = GermanReasonOf(systemError); !own.empty()) return std::string(own);
    return SystemReasonInGerman(systemError);
}

}  // namespace molvana
