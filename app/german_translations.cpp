#include "app/german_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <mutex>

namespace molvana {

namespace {

// Stands in for Qt's German translator until a text is asked of it: nothing
// before the first paint needs one, so the start-up does not wait for the
// file. Texts may be asked from any thread, hence the once flag. It counts
// as empty when installed, so Qt sends no language change then (there is no
// widget yet to change, and German runs left to right like the default).
class GermanQtTranslator final : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override {
        std::call_once(loaded_, [this] {
            // The program speaks German whatever the system's language is.
            available_ = german_.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                                      QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        });
        return available_ ? german_.translate(context, sourceText, disambiguation, n) : QString();
    }

private:
    mutable std::once_flag loaded_;
    mutable QTranslator german_;
    mutable bool available_ = false;
};

}  // namespace

QTranslator* InstallGermanQtTranslations(QCoreApplication& application) {
    auto* translator = new GermanQtTranslator(&application);
    QCoreApplication::installTranslator(translator);
    return translator;
}

}  // namespace molvana
