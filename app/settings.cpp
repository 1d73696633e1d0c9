#include "app/settings.h"

#include <QSettings>

namespace molvana {

namespace {

const QString kFactsShownKey = QStringLiteral("window/showFacts");

// Named here rather than taken from the application: its name is the
// window's title, and it sets no organisation.
QSettings OpenSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("molvana"), QStringLiteral("molvana"));
}

}  // namespace

QString SettingsFilePath() { return OpenSettings().fileName(); }

bool StoredFactsShown() {
    const QSettings settings = OpenSettings();
    if (settings.status() != QSettings::NoError) return false;
    return settings.value(kFactsShownKey).toString().compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
}

bool StoreFactsShown(bool shown) {
    QSettings settings = OpenSettings();
    settings.setValue(kFactsShownKey, shown);
    settings.sync();
    // A format error is the old file's, which the new one has replaced.
    if (settings.status() != QSettings::AccessError) return true;
    qWarning("molvana: the setting could not be saved in %s; it lasts until the window closes",
             qUtf8Printable(settings.fileName()));
    return false;
}

}  // namespace molvana
