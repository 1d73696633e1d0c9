#include "app/settings.h"

#include <QFile>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>

#include <sys/stat.h>

namespace molvana {

namespace {

const QString kFactsShownKey = QStringLiteral("window/showFacts");

// Whether the file may be read and replaced: a regular file, links
// followed, or nothing yet. QSettings would wait in open() for a writer to
// a FIFO, and replace a device by a regular file of its own.
bool IsRegularOrAbsent(const QString& path) {
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return true;
    return S_ISREG(info.st_mode);
}

// Said once for each file, however often the window reads or keeps the
// choice.
void WarnNotARegularFile(const QString& path) {
    static QSet<QString> named;
    if (named.contains(path)) return;
    named.insert(path);
    qWarning("molvana: %s is not a regular file; the settings are neither read from it nor kept in it",
             qUtf8Printable(path));
}

// The one file alone, without the organisation's file beside it or the
// system's fallbacks, which QSettings would read unchecked.
QSettings OpenSettings() { return QSettings(SettingsFilePath(), QSettings::IniFormat); }

}  // namespace

QString SettingsFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/molvana/molvana.conf");
}

bool StoredFactsShown() {
    return StoredSetting(kFactsShownKey).toString().compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
}

bool StoreFactsShown(bool shown) { return StoreSetting(kFactsShownKey, shown); }

QVariant StoredSetting(const QString& key) {
    if (!IsRegularOrAbsent(SettingsFilePath())) {
        WarnNotARegularFile(SettingsFilePath());
        return {};
    }
    const QSettings settings = OpenSettings();
    if (settings.status() != QSettings::NoError) return {};
    return settings.value(key);
}

bool StoreSetting(const QString& key, const QVariant& value) {
    if (!IsRegularOrAbsent(SettingsFilePath())) {
        WarnNotARegularFile(SettingsFilePath());
        return false;
    }
    QSettings settings = OpenSettings();
    settings.setValue(key, value);
    settings.sync();
    // A format error is the old file's, which the new one has replaced.
    if (settings.status() != QSettings::AccessError) return true;
    qWarning("molvana: the setting could not be saved in %s; it lasts until the window closes",
             qUtf8Printable(settings.fileName()));
    return false;
}

}  // namespace molvana
