#include "export/messages.h"

#include <QString>
#include <QTranslator>

#include <cstdlib>

namespace molvana {

namespace {

// The German texts, built into the program from translations/*.ts.
QTranslator* German() {
    static QTranslator* translator = [] {
        auto* loaded = new QTranslator;
        if (!loaded->load(QStringLiteral("molvana-draw_de"), QStringLiteral(":/i18n"))) {
            delete loaded;
            return static_cast<QTranslator*>(nullptr);
        }
        return loaded;
    }();
    return translator;
}

const QTranslator* chosen = nullptr;

}  // namespace

void ChooseMessageLanguage(std::string_view localeName) {
    const bool german = localeName.substr(0, 2) == "de" &&
                        (localeName.size() == 2 || localeName[2] == '_' || localeName[2] == '.' || localeName[2] == '@');
    chosen = german ? German() : nullptr;
}

std::string MessageLocaleFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return value;
    }
    return "C";
}

std::string Tr(const char* context, const char* source) {
    if (chosen != nullptr) {
        const QString translated = chosen->translate(context, source);
        if (!translated.isEmpty()) return translated.toStdString();
    }
    return source;
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args) {
    // In one pass, so that a %1 inside an argument (say, a name a user
    // typed) stays as it is.
    std::string result;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const size_t number = i + 1 < pattern.size() ? static_cast<size_t>(pattern[i + 1] - '0') : 0;
        if (pattern[i] == '%' && number >= 1 && number <= args.size() && number <= 9) {
            result += args.begin()[number - 1];
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

}  // namespace molvana
