#include "export/messages.h"

#include <QString>
#include <QTranslator>

#include <cstdlib>
#include <vector>

#include "io/system_reasons.h"

namespace molvana {

namespace {

// Every message of the program is in this context of the translations.
constexpr const char* kContext = "molvana-draw";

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

std::string Translated(const QTranslator* translator, const char* context, const char* source) {
    if (translator != nullptr) {
        const QString translated = translator->translate(context, source);
        if (!translated.isEmpty()) return translated.toStdString();
    }
    return source;
}

}  // namespace

void ChooseMessageLanguage(std::string_view localeName) {
    const bool german = localeName.substr(0, 2) == "de" &&
                        (localeName.size() == 2 || localeName[2] == '_' || localeName[2] == '.' || localeName[2] == '@');
    chosen = german ? German() : nullptr;
}

chem::Language MessageLanguage() { return chosen != nullptr ? chem::Language::kGerman : chem::Language::kEnglish; }

std::string MessageLocaleFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return value;
    }
    return "C";
}

std::string Tr(const char* context, const char* source) { return Translated(chosen, context, source); }

std::string ErrorText(const Error& error) { return chosen != nullptr ? GermanErrorText(error) : error.what(); }

std::string GermanErrorText(const Error& error) {
    std::vector<std::string> args = error.Args();
    if (error.SystemError() != 0 && !args.empty()) args.back() = SystemReasonInGerman(error.SystemError());
    return Fill(Translated(German(), kContext, error.Message().c_str()), args);
}

}  // namespace molvana
